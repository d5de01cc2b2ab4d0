#include "ui/radio/RadioWorker.h"

#include "link/ChangesWrite.h"
#include "link/ModelCheck.h"
#include "link/Transfers.h"

namespace tq::ui {

// Turns the transfer's observer calls into the worker's signals.
class RadioWorker::Relay final : public link::TransferObserver {
public:
    explicit Relay(RadioWorker& worker) : worker_(worker) {}

    void OnProgress(int value, int maximum) override { emit worker_.progress(value, maximum); }
    void OnPiece(const Piece& piece) override {
        emit worker_.pieceArrived(HandedOver<Piece>(piece));
    }

private:
    RadioWorker& worker_;
};

RadioWorker::RadioWorker() {
    qRegisterMetaType<HandedOver<Piece>>();
    qRegisterMetaType<HandedOver<RadioJobEnd>>();
}

RadioWorker::~RadioWorker() = default;

void RadioWorker::Run(RadioJob job) {
    if (!serial_ || serial_->DeviceName() != job.device) {
        // Another device from now on: the one open so far is let go.
        port_.SetTarget(nullptr);
        serial_ = std::make_unique<link::SerialPort>(job.device);
        port_.SetTarget(serial_.get());
    }
    RadioJobEnd end{job.kind, link::Outcome::Success, false, {}, {}, {}};
    const link::Outcome outcome =
        job.kind == RadioJobKind::WriteChanges ? RunChanges(job, end) : RunTransfer(job);
    end.outcome = outcome;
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

link::Outcome RadioWorker::RunTransfer(RadioJob& job) {
    Image& image = job.image;
    Relay relay(*this);
    link::RadioLink link(port_);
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
    case RadioJobKind::WriteChanges:
        break; // RunChanges
    }
    return link::Outcome::PortNotOpened;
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
        end.modelMismatch = QString::fromStdString(check.detail);
        return link::Outcome::Success;
    }
    Relay relay(*this);
    end.changes = link::WriteChanges(link, job.image, job.base, link::WriteScope::All, relay);
    switch (end.changes->status) {
    case link::ChangesStatus::WriteFailed:
    case link::ChangesStatus::ReadBackFailed:
        return end.changes->outcome;
    default:
        return link::Outcome::Success;
    }
}

void RadioWorker::ClosePort() {
    port_.Close();
}

bool RadioWorker::IsPortOpen() const {
    return port_.IsOpen();
}

void RadioWorker::Shutdown() {
    port_.SetTarget(nullptr);
    serial_.reset();
}

} // namespace tq::ui
