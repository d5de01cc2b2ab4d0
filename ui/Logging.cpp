/*
 * Filters Qt's log messages through PrintMessage, which prints the program's own warnings in short
 * form and hands the others to the handler that was there before.
 */
#include "ui/Logging.h"

#include <cstdio>
#include <cstring>

namespace tq::ui {

Q_LOGGING_CATEGORY(lcFiles, "files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRadio, "ui.radio", QtInfoMsg)

namespace {

QtMessageHandler qtHandler = nullptr;

bool IsOwnCategory(const char* category) {
    // Qt may pass no category, and strcmp must not see null.
    return category != nullptr &&
           (std::strcmp(category, "files") == 0 || std::strncmp(category, "ui.", 3) == 0 ||
            std::strncmp(category, "link.", 5) == 0 || std::strcmp(category, "emulator") == 0);
}

void PrintMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && IsOwnCategory(context.category)) {
        std::fprintf(stderr, "tq380: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    qtHandler(type, context, message);
}

} // namespace

void PrintOwnWarningsAsProgramMessages() {
    // Call this once: a second call would get PrintMessage itself back, and it would then forward
    // to itself without end.
    qtHandler = qInstallMessageHandler(PrintMessage);
}

} // namespace tq::ui
