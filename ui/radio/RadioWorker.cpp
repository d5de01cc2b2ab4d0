/*
 * Runs radio jobs on the worker's thread and reports them through signals. Run picks the serial
 * device, RunJob or RunChanges arranges the steps around the transfer, and a RadioJobEnd passed by
 * reference collects what the steps find until it leaves with the closing signal. An outcome of
 * Success means only that the dialogue with the radio went through: a model mismatch or a failed
 * verify also arrives with finished, so the receiver has to look at the fields of the end. The
 * interrupted_ flag is shared with the port and may be set from other threads while a job runs.
 */
#include "ui/radio/RadioWorker.h"

#include "core/ImageDiff.h"
#include "files/CloneFile.h"
#include "link/ChangesWrite.h"
#include "link/MemoryMap.h"
#include "link/ModelCheck.h"
#include "link/Protocol.h"
#include "link/Transfers.h"

namespace tq::ui {

namespace {

// Hears nothing: the identification before a write and the read-back run on
// scratch data the window must not see.
class Silent final : public link::TransferObserver {};

// A read into a scratch image: the progress bar moves, the window's image
// hears of nothing.
class ProgressOnly final : public link::TransferObserver {
public:
    explicit ProgressOnly(RadioWorker& worker) : worker_(worker) {}
    void OnProgress(int value, int maximum) override { emit worker_.progress(value, maximum); }

private:
    RadioWorker& worker_;
};

QString BlockText(int address) {
    return QString::fromStdString(link::AddressText(address));
}

} // namespace

QString BlockPlace(int address) {
    if (address >= link::ChannelBlock(0, 0) && address < link::ChannelBlock(kChannelCount, 0)) {
        // Channels count from 0 and take 0x20 addresses each: an offset of 0xA0 from the first
        // channel gives Channel 5, and so does 0xBF.
        return RadioWorker::tr("Channel %1").arg((address - link::ChannelBlock(0, 0)) / 0x20);
    }
    if (address >= link::DialBlock(0) && address < link::DialBlock(9)) {
        // Dialer memories count from 1 and take 0x10 addresses each: an offset of 0x20 gives M3.
        return RadioWorker::tr("Dialer memory M%1").arg((address - link::DialBlock(0)) / 0x10 + 1);
    }
    if (address >= link::VfoBlock(0, 0) && address < link::VfoBlock(link::kVfoRowsWritten, 0)) {
        const int row = (address - link::VfoBlock(0, 0)) / 0x20;
        return RadioWorker::tr("%1 row").arg(QString::fromStdString(VfoRowCaption(row)));
    }
    // Whatever lies outside the three ranges above is named Settings, with no check that the
    // address belongs to them.
    return RadioWorker::tr("Settings");
}

// Turns the transfer's observer calls into the worker's signals.
class RadioWorker::Relay final : public link::TransferObserver {
public:
    explicit Relay(RadioWorker& worker) : worker_(worker) {}

    void OnProgress(int value, int maximum) override { emit worker_.progress(value, maximum); }
    void OnPiece(const Piece& piece) override {
        // The piece is copied into the signal's argument, since the reference may be gone when the
        // window's thread gets to it.
        emit worker_.pieceArrived(HandedOver<Piece>(piece));
    }
    // Kept in the order written, because Verify compares by position with what it reads back.
    void OnBlockWritten(const link::Block& block) override { written.push_back(block); }

    std::vector<link::Block> written;

private:
    RadioWorker& worker_;
};

RadioWorker::RadioWorker() {
    // A queued signal can carry these types only once Qt knows them, so they are registered before
    // a job can run.
    qRegisterMetaType<HandedOver<Piece>>();
    qRegisterMetaType<HandedOver<RadioJobEnd>>();
}

RadioWorker::~RadioWorker() = default;

void RadioWorker::Run(RadioJob job) {
    if (!serial_ || serial_->DeviceName() != job.device) {
        // Another device from now on: the one open so far is let go.
        port_.SetTarget(nullptr);
        // The assignment destroys the old port object. port_ holds a plain pointer to it, which is
        // why its target is cleared first.
        serial_ = std::make_unique<link::SerialPort>(job.device);
        port_.SetTarget(serial_.get());
    }
    RadioJobEnd end;
    end.kind = job.kind;
    const link::Outcome outcome = RunJob(job, end);
    end.outcome = outcome;
    // Read after the job, so an interrupt that came too late to stop the transfer still counts:
    // the job then ends with failed although its outcome is Success.
    end.cancelled = interrupted_.load();
    if (outcome == link::Outcome::ComPortError || outcome == link::Outcome::PortNotOpened ||
        outcome == link::Outcome::RecordRejected) {
        end.portDetail = QString::fromStdString(link::PortErrorDetail(port_.Failure()));
    }
    if (outcome == link::Outcome::Success && !end.cancelled) {
        emit finished(HandedOver<RadioJobEnd>(end));
    } else {
        emit failed(HandedOver<RadioJobEnd>(end));
    }
}

link::Outcome RadioWorker::RunJob(RadioJob& job, RadioJobEnd& end) {
    // Write Changes makes its own model check and backup, so it leaves before the steps below.
    if (job.kind == RadioJobKind::WriteChanges) {
        return RunChanges(job, end);
    }
    link::RadioLink link(port_);
    const bool writing =
        job.kind == RadioJobKind::WriteMemory || job.kind == RadioJobKind::WriteSettings;
    if (writing && job.identifyFirst) {
        Silent silent;
        // Identifying stores the radio's model in the image it is given. A copy takes it, so that
        // job.image keeps its own model for the comparison below.
        Image scratch = job.image;
        const link::Outcome identified = link::IdentifyModel(link, scratch, silent);
        if (identified != link::Outcome::Success) {
            end.identifyFailed = true;
            return identified;
        }
        end.radioVariant = scratch.settings.opbModel;
        end.radioKindA = scratch.CloneKindA;
        if (!link::CompareModel(job.image, end.radioVariant, end.radioKindA).match) {
            // Nothing has been backed up or written yet. The window can ask its question and start
            // the same job again with identifyFirst off.
            end.modelMismatch = true;
            return link::Outcome::Success;
        }
    }
    // After the model check, so a refused write leaves no backup, and before the first block is
    // sent.
    if (writing && job.backup) {
        SaveBackup(job.image, *job.backup, end);
    }
    Relay relay(*this);
    const link::Outcome outcome = RunTransfer(link, job, relay);
    // A failed or interrupted transfer is not verified, and its partly read image is not handed
    // out.
    if (outcome != link::Outcome::Success || interrupted_.load()) {
        return outcome;
    }
    if (job.kind == RadioJobKind::Compare) {
        end.image = std::move(job.image);
    } else if (writing && job.verify) {
        return Verify(link, relay.written, end);
    }
    return outcome;
}

// A backup that fails does not stop the write: the error is only noted in end for the window to
// report.
void RadioWorker::SaveBackup(const Image& image, BackupWhat what, RadioJobEnd& end) {
    const BackupResult saved = WriteBackup(image, what);
    if (!saved.saved) {
        end.backupError = QString::fromStdString(saved.error);
    }
}

// The return value tells only whether the reading back worked. Blocks that differ are reported
// through verifyFailed, with the outcome still Success.
link::Outcome RadioWorker::Verify(link::RadioLink& link, const std::vector<link::Block>& written,
                                  RadioJobEnd& end) {
    Silent silent;
    std::vector<link::Block> received;
    const link::Outcome read = link::ReadBackBlocks(link, written, received, silent);
    if (read != link::Outcome::Success) {
        return read;
    }
    // Both lists are walked by one index, so received must follow the order of written and not be
    // longer.
    for (size_t i = 0; i < received.size(); ++i) {
        if (received[i] != written[i]) {
            end.verifyFailed = true;
            end.verifyDetail =
                tr("%1 (block %2): sent %3, read back %4")
                    .arg(BlockPlace(written[i].address), BlockText(written[i].address),
                         QString::fromStdString(written[i].digits),
                         QString::fromStdString(received[i].digits));
            // Only the first differing block is described.
            break;
        }
    }
    return read;
}

link::Outcome RadioWorker::RunTransfer(link::RadioLink& link, RadioJob& job, Relay& relay) {
    Image& image = job.image;
    switch (job.kind) {
    case RadioJobKind::ReadMemory:
        return link::ReadMemory(link, image, relay);
    case RadioJobKind::WriteMemory:
        return link::WriteMemory(link, image, relay);
    case RadioJobKind::ReadSettings:
        return link::ReadSettings(link, image, relay);
    case RadioJobKind::WriteSettings:
        return link::WriteSettings(link, image, relay);
    case RadioJobKind::Identify:
        return link::IdentifyModel(link, image, relay);
    case RadioJobKind::Compare:
        // The relay is left out on purpose: its pieces would reach the window, whose image a
        // comparison must not change.
        return ReadScratch(link, image);
    case RadioJobKind::WriteChanges:
        // RunJob has already sent this kind elsewhere, so the return below is just a fallback.
        break; // RunChanges
    }
    return link::Outcome::PortNotOpened;
}

link::Outcome RadioWorker::ReadScratch(link::RadioLink& link, Image& image) {
    // As tq380ctl diff reads: identify, then both read dialogues (the second
    // whatever the first did) into a new image of the radio's model.
    ProgressOnly progress(*this);
    Image identified = image;
    const link::Outcome outcome = link::IdentifyModel(link, identified, progress);
    if (outcome != link::Outcome::Success) {
        return outcome;
    }
    // image refers to the job's own image, so this replaces the window's copy, and RunJob later
    // moves the result into end.
    image = StartUpImage(identified.settings.opbModel, identified.CloneKindA);
    const link::Outcome settings = link::ReadSettings(link, image, progress);
    const link::Outcome memory = link::ReadMemory(link, image, progress);
    // The first failure wins: if the settings fail and the memory succeeds, the settings' outcome
    // is returned.
    return settings != link::Outcome::Success ? settings : memory;
}

link::Outcome RadioWorker::RunChanges(RadioJob& job, RadioJobEnd& end) {
    link::RadioLink link(port_);
    // The identification's pieces are of a scratch image: the window's model
    // option is not the check's to change.
    link::TransferObserver silent;
    link::ModelCheck check;
    if (const link::Outcome identified = link::CheckRadioModel(link, job.image, silent, check);
        identified != link::Outcome::Success) {
        return identified;
    }
    if (!check.match) {
        // Unlike the mismatch in RunJob, this one carries a text and ends the job without writing.
        end.changesModelMismatch = QString::fromStdString(check.detail);
        return link::Outcome::Success;
    }
    // As every other write, a backup of what is about to be sent, but only
    // when something will be.
    if (job.backup && link::IsSameRadioModel(job.image, job.base) &&
        !link::FindChangedBlocks(job.image, job.base, link::WriteScope::All).empty()) {
        SaveBackup(job.image, *job.backup, end);
    }
    Relay relay(*this);
    end.changes = link::WriteChanges(link, job.image, job.base, link::WriteScope::All, relay);
    switch (end.changes->status) {
    case link::ChangesStatus::WriteFailed:
    case link::ChangesStatus::ReadBackFailed:
        return end.changes->outcome;
    // The other statuses count as Success here; what happened is in end.changes.
    default:
        return link::Outcome::Success;
    }
}

// The port object and its target stay, so the next job for the same device reuses them.
void RadioWorker::ClosePort() {
    port_.Close();
}

bool RadioWorker::IsPortOpen() const {
    return port_.IsOpen();
}

void RadioWorker::Shutdown() {
    // Cleared before the reset, so port_ does not point at a destroyed object.
    port_.SetTarget(nullptr);
    serial_.reset();
}

} // namespace tq::ui
