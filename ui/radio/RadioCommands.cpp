// The transfer buttons and Auto Select: what each does to the buttons, the
// pointer and the progress bar, and the pieces the worker delivers handed to
// the window.
#include "ui/radio/RadioCommands.h"

#include "link/PortNames.h"
#include "ui/ChannelGrids.h"
#include "ui/Document.h"
#include "ui/Logging.h"
#include "ui/Prompts.h"
#include "ui/TransferSurface.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/OutcomeLine.h"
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

// The reads whose memory transfer Cancel may stop.
bool IsStoppable(RadioJobKind kind) {
    return kind == RadioJobKind::ReadMemory || kind == RadioJobKind::Compare;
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

RadioCommands::RadioCommands(TransferSurface& surface, RadioConnection connection)
    : QObject(surface.Window()), surface_(surface), window_(*surface.Window()),
      connection_(std::move(connection)), worker_(new RadioWorker) {
    thread_.setObjectName(QStringLiteral("radio"));
    worker_->moveToThread(&thread_);
    thread_.start();
    ConnectWorker();
    ConnectWindow();
    if (!connection_.description.isEmpty()) {
        surface_.ShowStatusText(connection_.description);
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
    connect(worker_, &RadioWorker::progress, this, &RadioCommands::OnProgress);
    connect(worker_, &RadioWorker::pieceArrived, this, [this](const HandedOver<Piece>& piece) {
        surface_.document().ApplyPiece(piece.Get());
    });
    connect(worker_, &RadioWorker::settingsEnded, this,
            [this](const HandedOver<JobProgress>& job) { OnSettingsEnded(job.Get()); });
    connect(worker_, &RadioWorker::baseProven, this,
            [this](const HandedOver<JobProgress>& job) { OnBaseProven(job.Get()); });
    connect(worker_, &RadioWorker::finished, this,
            [this](const HandedOver<JobProgress>& job) { OnJobFinished(job.Get()); });
}

bool RadioCommands::CanStart() const {
    // OnJobEnded clears running_ before it deals with a requested close. In that gap transferEnded
    // is emitted, and closeRequested_ keeps a handler of it from starting another transfer.
    return !running_ && !closeRequested_;
}

std::string RadioCommands::Device() const {
    if (!connection_.device.isEmpty()) {
        return connection_.device.toStdString();
    }
    // The cable chosen for the number, by its stable name, else the number's
    // fixed device.
    return link::DeviceForPort(surface_.state().CommPort, Routes());
}

link::PortRoutes RadioCommands::Routes() const {
    return link::ReadPortRoutes(surface_.state().placementFile.toStdString());
}

link::LineControl RadioCommands::Lines() const {
    return Routes().LinesFor(PortNumber());
}

int RadioCommands::PortNumber() const {
    if (!connection_.device.isEmpty()) {
        return link::PortNumberReaching(connection_.device.toStdString(), Routes());
    }
    return surface_.state().CommPort;
}

jobs::JobRequest RadioCommands::Request(jobs::JobKind kind, jobs::Parts parts) const {
    jobs::JobRequest request;
    request.kind = kind;
    request.parts = parts;
    // The image as it stands when the command is given: the job decodes
    // into it and encodes from it, never touching the window's own image.
    request.image = surface_.document().image();
    if (kind == jobs::JobKind::Write) {
        request.verify =
            surface_.VerifyAfterWrite() ? jobs::VerifyMode::AfterEachPart : jobs::VerifyMode::None;
    }
    return request;
}

void RadioCommands::BeginTransfer(RadioJobKind kind) {
    using enum TransferButton;
    switch (kind) {
    case RadioJobKind::ReadMemory:
        ShowHourglass();
        surface_.EnableTransferButtons({ReadMemory, WriteMemory}, false);
        break;
    case RadioJobKind::WriteMemory:
        // The hourglass and the progress bar come once the port is open.
        surface_.EnableTransferButtons({ReadMemory, WriteMemory}, false);
        break;
    case RadioJobKind::ReadSettings:
        ShowHourglass();
        surface_.EnableTransferButtons(
            {ReadSettings1, WriteSettings1, WriteSettings2, ReadSettings2}, false);
        break;
    case RadioJobKind::WriteSettings:
        ShowHourglass();
        surface_.EnableTransferButtons(
            {WriteSettings1, ReadSettings1, WriteSettings2, ReadSettings2}, false);
        break;
    case RadioJobKind::Identify:
        surface_.EnableTransferButtons({AutoSelect}, false);
        ShowHourglass();
        break;
    case RadioJobKind::Compare:
        ShowHourglass();
        break;
    case RadioJobKind::WriteChanges:
        surface_.EnableTransferButtons({WriteChanges, ReadMemory, WriteMemory}, false);
        break;
    }
}

void RadioCommands::MarkRunning(RadioJobKind kind) {
    running_ = kind;
    progressShown_ = false;
    EnableOtherCommands(false);
    // What a read brings would land on top of edits made meanwhile, or in an
    // image opened meanwhile; a write sends its snapshot and leaves editing free.
    if (IsRead(kind)) {
        surface_.LockEditing(true);
        // What the read brings is one step of the history.
        surface_.document().BeginRead();
    }
}

void RadioCommands::Start(RadioJobKind kind, jobs::JobRequest request) {
    MarkRunning(kind);
    sent_ = request.image;
    request_ = request;
    backupReported_ = false;
    stopped_ = false;
    worker_->ClearStop();
    // The last transfer's outcome stays up to here; Write Changes says
    // itself what it starts from.
    if (kind != RadioJobKind::WriteChanges) {
        surface_.ShowStatusText(connection_.description);
    }
    const std::string device = Device();
    const link::LineControl lines = Lines();
    const int number = PortNumber();
    qCDebug(lcRadio) << JobName(kind) << "on" << device.c_str();
    CallOn(
        worker_,
        [worker = worker_, request = std::move(request), device, lines, number]() mutable {
            worker->Run(std::move(request), device, lines, number);
        },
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
    BeginTransfer(RadioJobKind::ReadMemory);
    Start(RadioJobKind::ReadMemory, Request(jobs::JobKind::Read, {false, true}));
}

void RadioCommands::cmbTxData_Click() {
    if (!CanStart()) {
        return;
    }
    BeginTransfer(RadioJobKind::WriteMemory);
    Start(RadioJobKind::WriteMemory, Request(jobs::JobKind::Write, {false, true}));
}

void RadioCommands::cmbRxData1_Click() {
    if (!CanStart()) {
        return;
    }
    BeginTransfer(RadioJobKind::ReadSettings);
    Start(RadioJobKind::ReadSettings, Request(jobs::JobKind::Read, {true, false}));
}

void RadioCommands::cmbTxData1_Click() {
    if (!CanStart()) {
        return;
    }
    BeginTransfer(RadioJobKind::WriteSettings);
    Start(RadioJobKind::WriteSettings, Request(jobs::JobKind::Write, {true, false}));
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
    BeginTransfer(RadioJobKind::Identify);
    Start(RadioJobKind::Identify, Request(jobs::JobKind::Identify));
}

void RadioCommands::OnProgress(int value, int maximum) {
    if (!progressShown_) {
        // The first report comes once the port is open.
        progressShown_ = true;
        const bool writing =
            running_ == RadioJobKind::WriteMemory || running_ == RadioJobKind::WriteChanges;
        if (writing) {
            ShowHourglass();
        }
        surface_.ShowProgress(maximum, writing);
        if (running_ && IsStoppable(*running_)) {
            surface_.ShowCancel(true);
        }
    }
    surface_.SetProgress(value);
}

void RadioCommands::cmbCancel_Click() {
    if (!running_ || !IsStoppable(*running_)) {
        return;
    }
    qCDebug(lcRadio) << JobName(*running_) << "cancelled by the user";
    worker_->StopRead();
    surface_.ShowCancel(false);
}

void RadioCommands::CloseOnStopSignal() {
    if (running_ && IsStoppable(*running_) && !closeRequested_) {
        closeRequested_ = true;
        worker_->StopRead();
        surface_.ShowCancel(false);
        return; // the window closes when the read has ended its dialogue
    }
    window_.close();
}

void RadioCommands::ComEnd(const char* message, const QString& detail) {
    if (message != nullptr) {
        surface_.prompts().ShowMessage(&window_,
                                       ErrorMessage(QString::fromLatin1(message), detail));
    }
    surface_.EnableTransferButtons(true);
    RestorePointer();
    surface_.HideProgress();
    surface_.ResetProgress();
}

void RadioCommands::ComEndForGroup(RadioJobKind kind, const QString& detail) {
    surface_.prompts().ShowMessage(
        &window_,
        ErrorMessage(QString::fromLatin1(jobs::ConditionMessage(jobs::Condition::ComPortError)),
                     detail));
    using enum TransferButton;
    switch (kind) {
    case RadioJobKind::ReadMemory:
    case RadioJobKind::WriteMemory:
    case RadioJobKind::WriteChanges:
        surface_.EnableTransferButtons({ReadMemory, WriteMemory}, true);
        surface_.HideProgress();
        break;
    case RadioJobKind::ReadSettings:
    case RadioJobKind::WriteSettings:
        if (kind == RadioJobKind::ReadSettings) {
            surface_.SelectVfoRow(0);
        }
        surface_.EnableTransferButtons(
            {ReadSettings1, WriteSettings1, WriteSettings2, ReadSettings2}, true);
        break;
    case RadioJobKind::Identify:
        surface_.EnableTransferButtons({AutoSelect}, true);
        break;
    case RadioJobKind::Compare:
        break; // every button comes back with the other commands
    }
    RestorePointer();
}

void RadioCommands::OnSettingsEnded(const JobProgress& job) {
    const RadioJobKind settings = *running_;
    PresentEnd(EndOf(settings, job), job.result);
    if (closeRequested_) {
        worker_->Proceed(false);
        stopped_ = true;
        FinishClose();
        return;
    }
    // As the menu's memory item would: its page, then its transfer.
    const RadioJobKind memory = settings == RadioJobKind::ReadSettings ? RadioJobKind::ReadMemory
                                                                       : RadioJobKind::WriteMemory;
    surface_.ShowMemoryPage();
    BeginTransfer(memory);
    MarkRunning(memory);
    worker_->Proceed(true);
}

void RadioCommands::OnJobFinished(const JobProgress& job) {
    if (stopped_ || !running_) {
        stopped_ = false;
        return; // the transfer that ended last has been shown already
    }
    OnJobEnded(EndOf(*running_, job), job.result);
}

void RadioCommands::OnJobEnded(const RadioJobEnd& end, const jobs::JobResult& result) {
    if (!end.cancelled && end.modelMismatch && WriteDespiteMismatch(end)) {
        return; // the write runs now
    }
    PresentEnd(end, result);
    if (closeRequested_) {
        FinishClose();
    } else {
        ShowOutcome(end, result);
    }
}

void RadioCommands::ShowOutcome(const RadioJobEnd& end, const jobs::JobResult& result) {
    if (end.cancelled || end.kind == RadioJobKind::WriteChanges) {
        return;
    }
    QString line = OutcomeLine(result, request_.parts);
    if (result.backup.attempted && !result.backup.saved) {
        line += QStringLiteral(". ") +
                tr("No backup saved: %1").arg(QString::fromStdString(result.backup.error));
    }
    surface_.ShowOutcome(line);
}

void RadioCommands::FinishClose() {
    closeRequested_ = false;
    // The close that waited for the transfer goes ahead now, from the event
    // loop; the save prompt sees everything the transfer brought.
    worker_->Resume();
    surface_.ShowStatusText(connection_.description);
    QTimer::singleShot(0, &window_, [window = &window_] { window->close(); });
}

void RadioCommands::PresentEnd(const RadioJobEnd& end, const jobs::JobResult& result) {
    qCDebug(lcRadio).nospace() << JobName(end.kind) << " ended: " << EndText(end) << " "
                               << end.portDetail << (end.modelMismatch ? " (model mismatch)" : "")
                               << (end.verifyFailed ? " (verify error)" : "");
    // A read cut short tells nothing new of what the radio holds.
    if (!end.stopped) {
        UpdateKnownImage(end);
    }
    if (end.kind == RadioJobKind::WriteChanges && !end.cancelled) {
        ChangesEnd(end, result);
    } else if (end.cancelled) {
        ComEnd(nullptr); // the program is closing: nothing to tell
    } else {
        switch (end.outcome) {
        case link::Outcome::Success:
            if (end.kind == RadioJobKind::WriteMemory) {
                surface_.HideProgress();
            }
            ComEnd(nullptr);
            if (end.verifyFailed) {
                surface_.prompts().ShowMessage(
                    &window_, ErrorMessage(QString::fromLatin1(jobs::ConditionMessage(
                                               jobs::Condition::VerifyError)),
                                           end.verifyDetail));
            }
            if (end.kind == RadioJobKind::ReadMemory) {
                surface_.EnableTransferButtons(
                    {TransferButton::ReadMemory, TransferButton::WriteMemory}, true);
                surface_.HideProgress();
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
    surface_.ShowCancel(false);
    ReportBackupFailure(result.backup);
    running_.reset();
    EnableOtherCommands(true);
    surface_.document().EndRead();
    surface_.LockEditing(false);
    if (end.kind == RadioJobKind::Compare && end.outcome == link::Outcome::Success &&
        !end.cancelled && !end.stopped && !closeRequested_) {
        ShowComparison(end.image);
    }
    emit transferEnded(end);
}

} // namespace tq::ui
