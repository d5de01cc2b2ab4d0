#include "ui/radio/RadioWorker.h"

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
    const link::Outcome outcome = RunTransfer(job);
    RadioJobEnd end{job.kind, outcome, interrupted_.load(), {}};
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
    }
    return link::Outcome::PortNotOpened;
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
