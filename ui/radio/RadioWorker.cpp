#include "ui/radio/RadioWorker.h"

#include "link/Transfers.h"

namespace tq::ui {

namespace {

QString FromStd(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Turns the transfer's observer calls into the worker's signals. Each piece
// goes out with whether decoding it changed anything; the flag is taken back
// at once so that the next piece reports only its own change.
class RadioWorker::Relay final : public link::TransferObserver {
public:
    Relay(RadioWorker& worker, Image& image) : worker_(worker), image_(image) {}

    void OnProgress(int value, int maximum) override { emit worker_.progress(value, maximum); }

    void OnChannelDecoded(const Image&, int channel) override {
        ChannelRecord record{image_.MemText[channel], image_.MemValue[channel],
                             image_.MemFlag[channel]};
        emit worker_.channelDecoded(channel, std::move(record), TakeChanged());
    }

    void OnSettingsLineStored(const Image&, int line) override {
        emit worker_.settingsLineStored(
            line, FromStd(line == 1 ? image_.SettingsLine1 : image_.SettingsLine2));
    }

    void OnSettingsDecoded(const Image&) override {
        emit worker_.settingsDecoded(image_.settings, FromStd(image_.SettingsLine1),
                                     FromStd(image_.SettingsLine2), TakeChanged());
    }

    void OnVfoRowDecoded(const Image&, int row) override {
        emit worker_.vfoRowDecoded(row, {image_.VfoText[row], image_.VfoValue[row]}, TakeChanged());
    }

    void OnVfoRowsRead(const Image&) override { emit worker_.vfoRowsRead(); }

    void OnDialDecoded(const Image&, int memory) override {
        emit worker_.dialDecoded(memory, FromStd(image_.settings.txtDial[memory]), TakeChanged());
    }

    void OnSettingsLinesMade(const Image&) override {
        emit worker_.settingsLinesMade(FromStd(image_.SettingsLine1),
                                       FromStd(image_.SettingsLine2));
    }

    void OnModelIdentified(const Image&) override {
        emit worker_.modelIdentified(image_.settings.opbModel, image_.CloneKindA, TakeChanged());
    }

private:
    bool TakeChanged() {
        const bool changed = image_.DataChanged;
        image_.DataChanged = false;
        return changed;
    }

    RadioWorker& worker_;
    Image& image_;
};

RadioWorker::RadioWorker() {
    qRegisterMetaType<ChannelRecord>();
    qRegisterMetaType<VfoRecord>();
    qRegisterMetaType<RadioJobEnd>();
    qRegisterMetaType<SettingsControls>();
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
    if (outcome == link::Outcome::ComPortError || outcome == link::Outcome::ComPortErrorBranch) {
        end.portDetail = QString::fromStdString(link::PortErrorDetail(port_.Failure()));
    }
    if (outcome == link::Outcome::Success && !end.cancelled) {
        emit finished(end);
    } else {
        emit failed(end);
    }
}

link::Outcome RadioWorker::RunTransfer(RadioJob& job) {
    Image& image = job.image;
    image.DataChanged = false;
    Relay relay(*this, image);
    link::RadioLink link(port_);
    switch (job.kind) {
    case RadioJobKind::ReadMemory:
        return link::ReadMemory(link, image, relay);
    case RadioJobKind::WriteMemory:
        return link::WriteMemory(link, image, relay);
    case RadioJobKind::ReadSettings:
        return link::ReadSettings(link, image, relay);
    case RadioJobKind::WriteSettings: {
        const double before = image.VfoValue[RowRepeater][ColFreq];
        const link::Outcome outcome = link::WriteSettings(link, image, relay);
        if (image.VfoValue[RowRepeater][ColFreq] != before) {
            emit repeaterFrequencyEncoded(image.VfoValue[RowRepeater][ColFreq]);
        }
        return outcome;
    }
    case RadioJobKind::Identify:
        return link::IdentifyModel(link, image, relay);
    }
    return link::Outcome::ComPortErrorBranch;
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
