// The window's logging categories: "files" for the clone files and the port
// file it opens and writes (files/ itself stays free of Qt), "ui.radio" for
// the transfers it starts and how they end. Debug messages are off unless
// QT_LOGGING_RULES turns them on ("ui.radio.debug=true").
#pragma once

#include <QLoggingCategory>

namespace tq::ui {

Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcRadio)

// From now on a warning of one of the program's own categories prints as the
// program's other messages on standard error do ("tq380: ..."), without the
// category in front; everything else keeps Qt's own format.
void PrintOwnWarningsAsProgramMessages();

} // namespace tq::ui
