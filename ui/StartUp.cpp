#include "ui/StartUp.h"

#include "ui/Branding.h"
#include "ui/frmMain.h"
#include "ui/frmSplash.h"

#include <QTimer>

namespace tq::ui {

StartUp::StartUp(AppState& state, Prompts& prompts, const StringTable& strings,
                 std::chrono::milliseconds hold)
    : state_(state), prompts_(prompts), strings_(strings), hold_(hold) {}

StartUp::~StartUp() = default;

bool StartUp::splashShown() const {
    return splash_ && splash_->isVisible();
}

void StartUp::Run() {
    splash_ = std::make_unique<frmSplash>();
    splash_->show();
    InitDataTables(state_.image);
    main_ = std::make_unique<frmMain>(state_, prompts_, strings_);
    main_->setWindowIcon(ProgramIcon());
    main_->LoadBeforeHold();
    // Timer1: the splash stays in view while the event loop keeps it painted.
    // A coarse timer may fire up to 5 % early, so the hold is a precise one
    // and its end is checked against a clock as well.
    holdEnd_ = QDeadlineTimer(hold_, Qt::PreciseTimer);
    QTimer::singleShot(hold_, Qt::PreciseTimer, this, &StartUp::HoldTimerFired);
}

void StartUp::HoldTimerFired() {
    if (holdEnd_.hasExpired()) {
        FinishLoad();
        return;
    }
    // Rounded up to whole milliseconds, so that the next wake is past the end.
    const qint64 leftMs = (holdEnd_.remainingTimeNSecs() + 999'999) / 1'000'000;
    QTimer::singleShot(std::chrono::milliseconds(leftMs), Qt::PreciseTimer, this,
                       &StartUp::HoldTimerFired);
}

void StartUp::FinishLoad() {
    main_->LoadAfterHold();
    emit mainWindowLoaded(*main_);
    // The main window appears before the splash goes, so that the program
    // never has no window on screen.
    main_->show();
    splash_->close();
    splash_.reset();
    emit started();
}

} // namespace tq::ui
