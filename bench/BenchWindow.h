// The window as the window benchmarks drive it: offscreen unless a display
// is asked for, English, on its Memory page, with its radio commands on one
// device, and every message box answered OK and kept (the save prompt at the
// end answered No).
#pragma once

#include "ui/AppState.h"
#include "ui/Prompts.h"
#include "ui/StringTable.h"
#include "ui/frmMain.h"
#include "ui/radio/RadioCommands.h"

#include <QPushButton>
#include <QStringList>
#include <functional>

namespace tq::bench {

class CountingPrompts final : public ui::Prompts {
public:
    QMessageBox::StandardButton ShowMessage(QWidget*, const ui::MessageRequest& request) override {
        // The run's window is thrown away: what a read brought is not saved.
        if (request.title == QLatin1String("Save Changes")) {
            return QMessageBox::No;
        }
        if (answer != QMessageBox::Ok && request.buttons != QMessageBox::Ok) {
            questions.append(request.text);
            return answer;
        }
        messages.append(request.text);
        return QMessageBox::Ok;
    }
    // What a box with a choice is answered, when a run expects one; left OK,
    // such a box is kept with the messages.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList questions;
    // The program's own dialogs: run by runDialog when a run sets it.
    int RunDialog(QDialog& dialog) override {
        return runDialog ? runDialog(dialog) : ui::Prompts::RunDialog(dialog);
    }
    std::function<int(QDialog&)> runDialog;
    QString ChooseOpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    QString ChooseSaveFile(QWidget*, const QString&, const QString&) override { return {}; }
    QStringList messages;
};

// Before the QApplication: the platform, unless one is set.
void UseOffscreenByDefault();

// The number after name on the command line ("--count 500"), else fallback.
int IntOption(int argc, char** argv, const char* name, int fallback);

// An image with all 200 channels in use, each made as the edit dialog makes
// it: 144.0000 MHz upwards in 5 kHz steps, named M0 to M199.
Image FullImage();

class BenchWindow {
public:
    // folder holds the program and configuration folders of the run; the
    // QApplication must exist.
    BenchWindow(const QString& folder, const QString& device);

    ui::frmMain& Window() { return window_; }
    ui::RadioCommands& Commands() { return *commands_; }
    const QStringList& Messages() const { return prompts_.messages; }
    CountingPrompts& Prompts() { return prompts_; }
    // A button of the pages by its caption, as a user finds it. (The pages
    // have no meta object of their own, so findChild cannot tell them apart.)
    QPushButton& Button(const QString& caption);

private:
    ui::AppState state_;
    CountingPrompts prompts_;
    ui::StringTable strings_;
    ui::frmMain window_;
    ui::RadioCommands* commands_; // a child of the window
};

} // namespace tq::bench
