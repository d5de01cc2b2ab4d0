// The start-up sequence of the desktop program: the splash form stays up
// while the main window loads and for the start-up hold, with the event loop
// running all the while; then the main window is shown.
#pragma once

#include "ui/AppState.h"
#include "ui/StringTable.h"

#include <QDeadlineTimer>
#include <QObject>
#include <chrono>
#include <memory>

namespace tq::ui {

class Prompts;
class frmMain;
class frmSplash;

class StartUp final : public QObject {
    Q_OBJECT
public:
    // hold: how long the splash form stays up after the main window loaded
    // (two seconds in the program; tests pass zero).
    StartUp(AppState& state, Prompts& prompts, const StringTable& strings,
            std::chrono::milliseconds hold);
    ~StartUp() override;

    // Shows the splash, loads the main window and starts the hold; returns at
    // once. The rest runs from the event loop.
    void Run();

    frmMain* mainWindow() const { return main_.get(); }
    bool splashShown() const;

signals:
    // The main window has finished loading and is about to be shown: the
    // place to create the windows that must exist before its first use.
    void mainWindowLoaded(tq::ui::frmMain& window);
    void started();

private:
    void HoldTimerFired();
    void FinishLoad();

    AppState& state_;
    Prompts& prompts_;
    const StringTable& strings_;
    std::chrono::milliseconds hold_;
    QDeadlineTimer holdEnd_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmMain> main_;
};

} // namespace tq::ui
