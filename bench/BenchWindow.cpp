/*
 * Builds a working main window over one folder so that benchmarks can press its buttons as a user
 * would: the state comes first, then the window on it, then the radio commands on the window.
 */
#include "BenchWindow.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace tq::bench {

namespace {

ui::AppState StateIn(const QString& folder) {
    ui::AppState state;
    state.programDir = QDir(folder).filePath("bin").toStdString();
    state.configDir = QDir(folder).filePath("config").toStdString();
    state.placementFile = QDir(folder).filePath("placement.ini");
    QDir().mkpath(QString::fromStdString(state.programDir.string()));
    InitDataTables(state.image);
    return state;
}

} // namespace

void UseOffscreenByDefault() {
    // An empty variable counts as unset; a platform already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The window is built from the state, prompts and strings, so those members must stay declared
// before it.
BenchWindow::BenchWindow(const QString& folder, const QString& device)
    : state_(StateIn(folder)), strings_(ui::StringTable::Builtin(ui::Language::English)),
      window_(state_, prompts_, strings_) {
    window_.LoadBeforeHold();
    window_.LoadAfterHold();
    window_.show();
    window_.ShowMemoryPage();
    commands_ = new ui::RadioCommands(window_, ui::RadioConnection{device, {}, nullptr});
}

QPushButton& BenchWindow::Button(const QString& caption) {
    for (QPushButton* found : window_.findChildren<QPushButton*>()) {
        if (found->text() == caption) {
            return *found;
        }
    }
    // The return is a reference, so a caption that matches nothing has to end the run.
    std::fprintf(stderr, "no button \"%s\"\n", caption.toStdString().c_str());
    std::abort();
}

} // namespace tq::bench
