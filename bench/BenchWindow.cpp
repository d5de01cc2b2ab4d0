/*
 * Sets up what the window benchmarks run on: a program state under a given folder, an image filled
 * through the edit dialog's own open and commit steps, and a shown window with radio commands
 * attached, whose buttons are found by caption.
 */
#include "BenchWindow.h"

#include "core/ChannelCommit.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tq::bench {

namespace {

// Only the bin folder is created here; the configuration folder and the placement file are just
// named.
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

int IntOption(int argc, char** argv, const char* name, int fallback) {
    // Stops one short of the end, so a name given as the last word yields the fallback; the first
    // match wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::stoi(argv[i + 1]);
        }
    }
    return fallback;
}

Image FullImage() {
    Image image = StartUpImage();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const EditContext context{.EditGrid = 1, .EditRow = channel};
        DialogFields fields = OpenEditFields(image, context);
        fields.txtFreq = "144";
        // Adding 10000 and dropping the first digit pads to four digits: channel 3 gives 10150, so
        // 0150, and channel 199 gives 19950, so 9950.
        fields.txtFreq2 = std::to_string(10000 + channel * 50).substr(1);
        fields.txtName = "M" + std::to_string(channel);
        CommitEdit(image, context, fields);
    }
    return image;
}

void UseOffscreenByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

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
    // The result is a reference and cannot be empty, so a caption that matches no button exactly
    // ends the run.
    std::fprintf(stderr, "no button \"%s\"\n", caption.toStdString().c_str());
    std::abort();
}

} // namespace tq::bench
