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
    QTimer::singleShot(hold_, this, &StartUp::FinishLoad);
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
