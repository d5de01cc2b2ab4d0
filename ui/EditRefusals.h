// Why an edit of the channel list did not go ahead, in the language of the
// run. core/ and codec/ give their refusals in English, as the source text;
// the window translates the ones it knows here.
#pragma once

#include <QString>
#include <string>

namespace tq::ui {

// The refusal translated; one this file does not know is shown as it stands.
QString RefusalText(const std::string& refusal);

} // namespace tq::ui
