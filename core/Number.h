// The lenient number reading used for the store's texts and the dialog boxes:
// the leading digits with at most one decimal point; anything else ends the
// number, and a text without leading digits is 0.
#pragma once

#include <string_view>

namespace tq {

// Independent of the locale: the decimal separator is always a point.
double LeadingNumber(std::string_view text);

} // namespace tq
