// The transfer buttons and Auto Select: what each does to the buttons, the
// pointer and the progress bar, and the pieces the worker delivers handed to
// the window.
#include "ui/radio/RadioCommands.h"

#include "link/PortNames.h"
#include "ui/ChannelGrids.h"
#include "ui/Logging.h"
#include "ui/Prompts.h"
#include "ui/frmMain.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/RadioWorker.h"
#include "ui/radio/ThreadHandOff.h"

#include <QApplication>
#include <QTimer>

namespace tq::ui {

namespace {

// The transfers that bring pieces of the image from the radio.
bool IsRead(RadioJobKind kind) {
    // Compare also reads, but into a scratch image, so it is left out and editing stays free while
    // it runs.
    return kind == RadioJobKind::ReadMemory || kind == RadioJobKind::ReadSettings ||
           kind == RadioJobKind::Identify;
}

const char* JobName(RadioJobKind kind) {
    switch (kind) {
    case RadioJobKind::ReadMemory:
        return "Read Memory";
    case RadioJobKind::WriteMemory:
        return "Write Memory";
    case RadioJobKind::ReadSettings:
        return "Read Settings";
    case RadioJobKind::WriteSettings:
        return "Write Settings";
    case RadioJobKind::Identify:
        return "Auto Select";
    case RadioJobKind::Compare:
        return "Compare with Radio";
    case RadioJobKind::WriteChanges:
        return "Write Changes";
    }
    return "";
}

// For the log: the port and record failures share one message, so the
// condition itself is named.
const char* EndText(const RadioJobEnd& end) {
    if (end.cancelled) {
        return "cancelled";
    }
    switch (end.outcome) {
    case link::Outcome::Success:
        return "success";
    case link::Outcome::CommunicationError:
        return "communication error";
    case link::Outcome::ComPortError:
        return "the port failed";
    case link::Outcome::PortNotOpened:
        return "the port did not open";
    case link::Outcome::RecordRejected:
        return "a record was rejected";
    }
    return "";
}

} // namespace

RadioCommands::RadioCommands(frmMain& window, RadioConnection connection)
    : QObject(&window), window_(window), connection_(std::move(connection)),
      worker_(new RadioWorker) {
    thread_.setObjectName(QStringLiteral("radio"));
    worker_->moveToThread(&thread_);
    thread_.start();
    ConnectWorker();
    ConnectWindow();
    if (!connection_.description.isEmpty()) {
        window_.ShowStatusText(connection_.description);
    }
}

RadioCommands::~RadioCommands() {
    // A read in progress ends at its next exchange; the port goes with the
    // thread that made it.
    worker_->Interrupt();
    // Blocking, so that Shutdown has finished on the worker's own thread before that thread's
    // event loop is told to quit; after the quit a queued call would not run.
    CallOn(
        worker_, [worker = worker_] { worker->Shutdown(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    // Deleted only after wait() has returned, when no code of the worker can still be running.
    delete worker_;
}

void RadioCommands::ConnectWorker() {
    // The worker lives on another thread, so its signals are queued and these handlers run on the
    // window's thread, where they may touch widgets.
    connect(worker_, &RadioWorker::progress, this, &RadioCommands::OnProgress);
    connect(worker_, &RadioWorker::pieceArrived, this,
            [this](const HandedOver<Piece>& piece) { window_.ShowPiece(piece.Get()); });
    const auto ended = [this](const HandedOver<RadioJobEnd>& end) { OnJobEnded(end.Get()); };
    connect(worker_, &RadioWorker::finished, this, ended);
    connect(worker_, &RadioWorker::failed, this, ended);
}

bool RadioCommands::CanStart() const {
    // OnJobEnded clears running_ before it deals with a requested close. In that gap transferEnded
    // is emitted, and closeRequested_ keeps a handler of it from starting another transfer.
    return !running_ && !closeRequested_;
}

std::string RadioCommands::Device() const {
    // A device fixed for this run wins over the port number chosen in the COM dialog.
    if (!connection_.device.isEmpty()) {
        return connection_.device.toStdString();
    }
    return link::DeviceForPortNumber(window_.state().CommPort);
}

void RadioCommands::Start(RadioJobKind kind, JobSteps steps, Image base) {
    // Set before anything else, so that CanStart refuses a second command from here on, and the
    // event filter holds back a close, until OnJobEnded resets it.
    running_ = kind;
    steps_ = steps;
    progressShown_ = false;
    EnableOtherCommands(false);
    // What a read brings would land on top of edits made meanwhile, or in an
    // image opened meanwhile; a write sends its snapshot and leaves editing free.
    if (IsRead(kind)) {
        window_.LockEditing(true);
    }
    // The job gets a copy of its own, so edits made during a write do not reach the worker; sent_
    // still tells this side what the transfer started from.
    sent_ = window_.image();
    RadioJob job;
    job.kind = kind;
    job.image = sent_;
    job.device = Device();
    job.identifyFirst = steps.identifyFirst;
    job.backup = steps.backup;
    job.verify = steps.verify;
    job.base = std::move(base);
    qCDebug(lcRadio) << JobName(kind) << "on" << job.device.c_str();
    // Queued, so Start returns at once and the job's end comes later through the event loop. The
    // ALL commands rely on this: they set then_ after starting the first half, and it is still in
    // time for OnJobEnded.
    CallOn(
        worker_,
        [worker = worker_, job = std::move(job)]() mutable { worker->Run(std::move(job)); },
        Qt::QueuedConnection);
}

void RadioCommands::ShowHourglass() {
    // Override cursors stack in Qt. The flag allows one push for each pop, so asking twice, at the
    // click and at the first progress report, still leaves a single one to restore.
    if (!hourglass_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        hourglass_ = true;
    }
}

void RadioCommands::RestorePointer() {
    if (hourglass_) {
        QApplication::restoreOverrideCursor();
        hourglass_ = false;
    }
}

void RadioCommands::cmbRxData_Click() {
    if (!CanStart()) {
        return;
    }
    ShowHourglass();
    window_.EnableTransferButtons({TransferButton::ReadMemory, TransferButton::WriteMemory}, false);
    Start(RadioJobKind::ReadMemory);
}

void RadioCommands::cmbTxData_Click() {
    if (!CanStart()) {
        return;
    }
    window_.EnableTransferButtons({TransferButton::ReadMemory, TransferButton::WriteMemory}, false);
    // The hourglass and the progress bar come once the port is open.
    Start(RadioJobKind::WriteMemory, WriteSteps(BackupWhat::WrittenMemory));
}

void RadioCommands::cmbRxData1_Click() {
    if (!CanStart()) {
        return;
    }
    ShowHourglass();
    using enum TransferButton;
    window_.EnableTransferButtons({ReadSettings1, WriteSettings1, WriteSettings2, ReadSettings2},
                                  false);
    Start(RadioJobKind::ReadSettings);
}

void RadioCommands::cmbTxData1_Click() {
    if (!CanStart()) {
        return;
    }
    // Unlike Write Memory, a settings write shows the hourglass at the click, not at the first
    // progress report.
    ShowHourglass();
    using enum TransferButton;
    window_.EnableTransferButtons({WriteSettings1, ReadSettings1, WriteSettings2, ReadSettings2},
                                  false);
    // In the first half of a Write ALL the backup is marked as covering everything, as the second
    // half saves none of its own.
    Start(RadioJobKind::WriteSettings,
          WriteSteps(allHalf_ == 1 ? BackupWhat::WrittenAll : BackupWhat::WrittenSettings));
}

void RadioCommands::cmbRxData2_Click() {
    cmbRxData1_Click();
}

void RadioCommands::cmbTxData2_Click() {
    cmbTxData1_Click();
}

void RadioCommands::cmdAuto_Click() {
    if (!CanStart()) {
        return;
    }
    window_.EnableTransferButtons({TransferButton::AutoSelect}, false);
    ShowHourglass();
    Start(RadioJobKind::Identify);
}

void RadioCommands::OnProgress(int value, int maximum) {
    if (!progressShown_) {
        // The first report comes once the port is open.
        progressShown_ = true;
        // Write Settings is not counted here, though it writes too: its hourglass has been up
        // since the click.
        const bool writing =
            running_ == RadioJobKind::WriteMemory || running_ == RadioJobKind::WriteChanges;
        if (writing) {
            ShowHourglass();
        }
        window_.ShowProgress(maximum, writing);
    }
    window_.SetProgress(value);
}

void RadioCommands::ComEnd(const char* message, const QString& detail) {
    // A null message means that there is nothing to tell, and the window is restored without a
    // box.
    if (message != nullptr) {
        window_.prompts().ShowMessage(&window_, ErrorMessage(QString::fromLatin1(message), detail));
    }
    window_.EnableTransferButtons(true);
    RestorePointer();
    window_.HideProgress();
    window_.ResetProgress();
}

void RadioCommands::ComEndForGroup(RadioJobKind kind, const QString& detail) {
    window_.prompts().ShowMessage(&window_, ErrorMessage(QStringLiteral("COM Port Error"), detail));
    using enum TransferButton;
    // Gives back just the group's own buttons; OnJobEnded enables the remaining ones afterwards
    // through EnableOtherCommands.
    switch (kind) {
    case RadioJobKind::ReadMemory:
    case RadioJobKind::WriteMemory:
    case RadioJobKind::WriteChanges:
        window_.EnableTransferButtons({ReadMemory, WriteMemory}, true);
        window_.HideProgress();
        break;
    case RadioJobKind::ReadSettings:
    case RadioJobKind::WriteSettings:
        if (kind == RadioJobKind::ReadSettings) {
            window_.MSFlexGrid2().SelectRow(0);
        }
        window_.EnableTransferButtons(
            {ReadSettings1, WriteSettings1, WriteSettings2, ReadSettings2}, true);
        break;
    case RadioJobKind::Identify:
        window_.EnableTransferButtons({AutoSelect}, true);
        break;
    case RadioJobKind::Compare:
        break; // every button comes back with the other commands
    }
    RestorePointer();
}

void RadioCommands::OnJobEnded(RadioJobEnd end) {
    qCDebug(lcRadio).nospace() << JobName(end.kind) << " ended: " << EndText(end) << " "
                               << end.portDetail << (end.modelMismatch ? " (model mismatch)" : "")
                               << (end.verifyFailed ? " (verify error)" : "");
    // Asked before anything is restored. On a yes the same command goes on, so running_, then_ and
    // the disabled buttons must stay as the restarted write needs them.
    if (!end.cancelled && end.modelMismatch && WriteDespiteMismatch(end)) {
        return; // the write runs now
    }
    UpdateKnownImage(end);
    if (end.kind == RadioJobKind::WriteChanges && !end.cancelled) {
        ChangesEnd(end);
    } else if (end.cancelled) {
        ComEnd(nullptr); // the program is closing: nothing to tell
    } else {
        switch (end.outcome) {
        case link::Outcome::Success:
            if (end.kind == RadioJobKind::WriteMemory) {
                window_.HideProgress();
            }
            ComEnd(nullptr);
            // A failed verify comes with the outcome Success: the dialogue itself went through,
            // but the blocks read back differ. Its box therefore follows the normal ending.
            if (end.verifyFailed) {
                window_.prompts().ShowMessage(
                    &window_, ErrorMessage(QStringLiteral("Verify Error"), end.verifyDetail));
            }
            if (end.kind == RadioJobKind::ReadMemory) {
                window_.EnableTransferButtons(
                    {TransferButton::ReadMemory, TransferButton::WriteMemory}, true);
                window_.HideProgress();
            }
            break;
        case link::Outcome::CommunicationError:
            ComEnd(link::OutcomeMessage(end.outcome));
            break;
        case link::Outcome::ComPortError:
            ComEnd(link::OutcomeMessage(end.outcome), end.portDetail);
            break;
        case link::Outcome::PortNotOpened:
        case link::Outcome::RecordRejected:
            // A failed model check ends as a failed Auto Select does.
            ComEndForGroup(end.identifyFailed ? RadioJobKind::Identify : end.kind, end.portDetail);
            break;
        }
    }
    // A communication error alone does not clear then_, so after a settings half that failed that
    // way the memory half is still tried. A wrong model, a failed identification or a failed
    // verify stops the command here.
    if (end.modelMismatch || end.identifyFailed || end.verifyFailed) {
        then_ = nullptr; // nothing more of a Write ALL is sent
    }
    BackUpRead(end);
    if (!end.backupError.isEmpty()) {
        ReportBackupFailure(end.backupError);
    }
    // Held until the messages above are done. A close asked for while a box is up is thus still
    // caught by the event filter, which sets closeRequested_, and the check further down carries
    // it out.
    running_.reset();
    EnableOtherCommands(true);
    window_.LockEditing(false);
    // An interrupted compare has no complete image to show, and with a close waiting the result
    // would only stand in its way.
    if (end.kind == RadioJobKind::Compare && end.outcome == link::Outcome::Success &&
        !end.cancelled && !closeRequested_) {
        ShowComparison(end.image);
    }
    emit transferEnded(end);

    if (closeRequested_) {
        // All traces of the command are cleared and the worker is resumed, so that the radio
        // commands work again if the window stays open after all.
        then_ = nullptr;
        allHalf_ = 0;
        closeRequested_ = false;
        // The close that waited for the transfer goes ahead now, from the
        // event loop; the save prompt sees everything the transfer brought.
        worker_->Resume();
        // Replaces the notice that the window closes when the transfer has ended.
        window_.ShowStatusText(connection_.description);
        QTimer::singleShot(0, &window_, [window = &window_] { window->close(); });
        return;
    }
    if (then_) {
        // Moved to a local and cleared before the call, so that then_ is empty when the second
        // half ends and the command stops there. The call must come after running_ is reset, or
        // CanStart would refuse the second half.
        std::function<void()> next = std::move(then_);
        then_ = nullptr;
        next();
    } else {
        // Reached after a single transfer or the last half of an ALL command. Left at 1, the value
        // would make a later Write Settings back up as a Write ALL.
        allHalf_ = 0;
    }
}

} // namespace tq::ui
