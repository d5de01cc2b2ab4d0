/*
 * Runs one radio job at a time on the worker's thread and tells the window about it through
 * signals. Run points the port at the device, then a Relay turns the job's callbacks into signals
 * and, at two points, blocks the thread until the window answers. Each hand-over carries a
 * JobProgress, which EndOf reduces to the end of a single transfer. Proceed, Interrupt and the
 * stop flag come from other threads, by a mutex, a condition variable and atomics, because the
 * worker's event loop handles nothing while Run is busy.
 */
#include "ui/radio/RadioWorker.h"

#include "core/ImageDiff.h"
#include "link/MemoryMap.h"
#include "link/Protocol.h"

namespace tq::ui {

namespace {

QString BlockText(int address) {
    return QString::fromStdString(link::AddressText(address));
}

// These are the outcomes for which Progress asks the port for its failure text.
bool IsPortFailure(link::Outcome outcome) {
    return outcome == link::Outcome::ComPortError || outcome == link::Outcome::PortNotOpened ||
           outcome == link::Outcome::RecordRejected;
}

// Whether any dialogue of the job failed on the port, so the line under
// "COM Port Error" is due.
bool AnyPortFailure(const jobs::JobResult& result) {
    if (result.modelCheck && IsPortFailure(result.modelCheck->outcome)) {
        return true;
    }
    for (const jobs::PartResult* part : {&result.settings, &result.memory}) {
        if (IsPortFailure(part->outcome) ||
            (part->verify && IsPortFailure(part->verify->outcome))) {
            return true;
        }
    }
    return result.changes && IsPortFailure(result.changes->outcome);
}

} // namespace

// Each range is half open, and integer division drops the offset inside an entry. 0xA0 and 0xB0
// past the first channel block both give Channel 5, since channels count from 0; 0x20 past the
// first dialer block gives 2 + 1, so M3. An address outside the three ranges is named Settings.
QString BlockPlace(int address) {
    if (address >= link::ChannelBlock(0, 0) && address < link::ChannelBlock(kChannelCount, 0)) {
        return RadioWorker::tr("Channel %1").arg((address - link::ChannelBlock(0, 0)) / 0x20);
    }
    if (address >= link::DialBlock(0) && address < link::DialBlock(9)) {
        return RadioWorker::tr("Dialer memory M%1").arg((address - link::DialBlock(0)) / 0x10 + 1);
    }
    if (address >= link::VfoBlock(0, 0) && address < link::VfoBlock(link::kVfoRowsWritten, 0)) {
        const int row = (address - link::VfoBlock(0, 0)) / 0x20;
        return RadioWorker::tr("%1 row").arg(QString::fromStdString(VfoRowCaption(row)));
    }
    return RadioWorker::tr("Settings");
}

// Reads the result without changing it, so a Read ALL or Write ALL can be asked twice, once for
// each of its two transfers. Fields that don't concern the kind keep their defaults.
RadioJobEnd EndOf(RadioJobKind kind, const JobProgress& job) {
    const jobs::JobResult& result = job.result;
    RadioJobEnd end;
    end.kind = kind;
    end.cancelled = job.cancelled;
    end.stopped = result.memory.state == jobs::PartState::Stopped;
    end.portDetail = job.portDetail;
    if (result.modelCheck) {
        end.radioVariant = result.modelCheck->radioVariant;
        end.radioKindA = result.modelCheck->radioKindA;
    }
    switch (kind) {
    case RadioJobKind::ReadSettings:
    case RadioJobKind::ReadMemory:
    case RadioJobKind::WriteSettings:
    case RadioJobKind::WriteMemory: {
        // A failed model check goes first: its outcome is reported and the part's own is not
        // looked at.
        if (result.ModelCheckFailed()) {
            end.identifyFailed = true;
            end.outcome = result.modelCheck->outcome;
            break;
        }
        end.modelMismatch = result.ModelMismatched();
        const bool settings =
            kind == RadioJobKind::ReadSettings || kind == RadioJobKind::WriteSettings;
        const jobs::PartResult& part = settings ? result.settings : result.memory;
        end.outcome = part.outcome;
        // The read-back counts only after a successful transfer; a failed one keeps its own
        // outcome. With a mismatch, verifyFailed has to be looked at beside the outcome.
        if (part.outcome == link::Outcome::Success && part.verify) {
            end.outcome = part.verify->outcome;
            if (const auto& mismatch = part.verify->mismatch) {
                end.verifyFailed = true;
                end.verifyDetail =
                    RadioWorker::tr("%1 (block %2): sent %3, read back %4")
                        .arg(BlockPlace(mismatch->sent.address), BlockText(mismatch->sent.address),
                             QString::fromStdString(mismatch->sent.digits),
                             QString::fromStdString(mismatch->readBack));
            }
        }
        break;
    }
    case RadioJobKind::Identify:
        end.outcome = result.FirstOutcome();
        break;
    case RadioJobKind::Compare:
        end.outcome = result.FirstOutcome();
        end.image = result.image;
        break;
    case RadioJobKind::WriteChanges:
        if (result.ModelCheckFailed()) {
            end.identifyFailed = true;
            end.outcome = result.modelCheck->outcome;
        } else if (result.ModelMismatched()) {
            // The outcome stays at its default, Success, so the caller must look at
            // changesModelMismatch before it takes the job as done.
            end.changesModelMismatch = QString::fromStdString(result.modelCheck->detail);
        } else if (result.BaseCheckFailed()) {
            end.outcome = result.baseCheck->outcome;
        } else if (result.changes) {
            end.changes = result.changes;
            end.outcome = result.changes->outcome;
        }
        break;
    }
    return end;
}

// Turns the job's observer calls into the worker's signals. The model
// check's identification and the read-back of a write move no progress bar,
// as they are not the transfer the user asked for.
class RadioWorker::Relay final : public jobs::JobObserver {
public:
    // Lives on Run's stack for one job, so the worker outlives the reference. Starting at
    // ModelCheck keeps progress silent until another step is announced.
    Relay(RadioWorker& worker, jobs::JobKind kind) : worker_(worker), kind_(kind) {}

    // Relies on OnStepStarting having recorded the current step.
    void OnProgress(int value, int maximum) override {
        if (step_ != jobs::JobStep::Verify && step_ != jobs::JobStep::ModelCheck) {
            emit worker_.progress(value, maximum);
        }
    }
    void OnPiece(const Piece& piece) override {
        emit worker_.pieceArrived(HandedOver<Piece>(piece));
    }
    // Returning false stops the job before the step. Only a memory transfer that follows an
    // attempted settings transfer waits for the window, even if the settings transfer failed; a
    // job for memory alone goes straight on.
    bool OnStepStarting(jobs::JobStep step, const jobs::JobResult& soFar) override {
        step_ = step;
        // A job interrupted meanwhile still starts its step: the exchange
        // fails at once, as a transfer started on an interrupted port does.
        const bool memoryAfterSettings =
            (step == jobs::JobStep::ReadMemory && kind_ == jobs::JobKind::Read &&
             soFar.settings.state != jobs::PartState::NotAttempted) ||
            (step == jobs::JobStep::WriteMemory && kind_ == jobs::JobKind::Write &&
             soFar.settings.state != jobs::PartState::NotAttempted);
        if (!memoryAfterSettings) {
            return true;
        }
        // The window shows the settings transfer's end, and the memory
        // transfer's start, before the radio hears of the memory transfer.
        emit worker_.settingsEnded(HandedOver<JobProgress>(worker_.Progress(soFar)));
        return worker_.AwaitGo();
    }
    // Sends the state so far and blocks until the window calls Proceed or the job is interrupted.
    bool OnBaseProven(const jobs::JobResult& soFar) override {
        emit worker_.baseProven(HandedOver<JobProgress>(worker_.Progress(soFar)));
        return worker_.AwaitGo();
    }
    bool Cancelled() const override { return worker_.interrupted_.load(); }
    bool StopRequested() override { return worker_.stopRequested_.load(); }

private:
    RadioWorker& worker_;
    jobs::JobKind kind_;
    jobs::JobStep step_ = jobs::JobStep::ModelCheck;
};

RadioWorker::RadioWorker() {
    // A queued signal has to copy its argument to the other thread, which needs the type known to
    // Qt's meta-type system.
    qRegisterMetaType<HandedOver<Piece>>();
    qRegisterMetaType<HandedOver<JobProgress>>();
}

RadioWorker::~RadioWorker() = default;

void RadioWorker::Run(jobs::JobRequest request, const std::string& device, link::LineControl lines,
                      int number) {
    if (!serial_ || serial_->DeviceName() != device) {
        // Another device from now on: the one open so far is let go.
        port_.SetTarget(nullptr);
        serial_ = std::make_unique<link::SerialPort>(device);
        port_.SetTarget(serial_.get());
    }
    // Taken at the next opening; the COM dialog closes the port on OK.
    serial_->SetLineControl(lines);
    serial_->SetPortNumber(number);
    {
        std::lock_guard lock(gateMutex_);
        // Drops an answer left from an earlier job, which would otherwise release this job's first
        // wait at once. The interrupted flag is not reset here and holds until Resume.
        answer_ = Gate::Waiting;
    }
    link::RadioLink link(port_);
    // The kind is read here, before the request is moved into RunJob.
    Relay relay(*this, request.kind);
    jobs::JobResult result = jobs::RunJob(link, std::move(request), relay);
    emit finished(HandedOver<JobProgress>(Progress(std::move(result))));
}

// Takes the result by value: during a job the caller's copy stays with the job, at the end it is
// moved in. The port failure is looked up before the result is moved away.
JobProgress RadioWorker::Progress(jobs::JobResult result) const {
    JobProgress job;
    job.cancelled = interrupted_.load();
    if (AnyPortFailure(result)) {
        job.portDetail = QString::fromStdString(link::PortErrorDetail(port_.Failure()));
    }
    job.result = std::move(result);
    return job;
}

bool RadioWorker::AwaitGo() {
    std::unique_lock lock(gateMutex_);
    // The condition is tested before sleeping, so a Proceed that arrives between the signal and
    // this wait is not lost.
    gate_.wait(lock, [this] { return answer_ != Gate::Waiting || interrupted_.load(); });
    // An interrupt wins over a Go that came at the same time.
    const bool go = answer_ == Gate::Go && !interrupted_.load();
    // The answer is used up, so a later wait needs a Proceed of its own.
    answer_ = Gate::Waiting;
    return go;
}

// Must be called directly from another thread: a call queued to the worker would not run while
// AwaitGo blocks it.
void RadioWorker::Proceed(bool go) {
    {
        std::lock_guard lock(gateMutex_);
        answer_ = go ? Gate::Go : Gate::Stop;
    }
    gate_.notify_all();
}

void RadioWorker::Interrupt() {
    {
        // The flag is atomic, yet it is set under the mutex so that it can't change between the
        // waiter's test and its sleep, which would lose the wake-up.
        std::lock_guard lock(gateMutex_);
        interrupted_ = true;
    }
    gate_.notify_all();
}

void RadioWorker::ClosePort() {
    port_.Close();
}

bool RadioWorker::IsPortOpen() const {
    return port_.IsOpen();
}

void RadioWorker::Shutdown() {
    // Detached first, so port_ never points at a destroyed serial port. A later Run would find
    // serial_ empty and make a new one.
    port_.SetTarget(nullptr);
    serial_.reset();
}

} // namespace tq::ui
