// Any reply stream from the radio side, fed to every transfer through a port
// whose time-outs come at once: never a crash; only well-formed commands go
// out; a failure sends nothing after it (no end command); the image changes
// only as far as the transfer got. Replaying a corpus (the replay programs,
// or TQ_FUZZ_CHECK_SAVE set in the environment) also checks that whatever
// the radio sent, the image still saves to a clone file that opens again;
// that costs a whole encode and decode, which would slow fuzzing tenfold, and
// the clone-file target fuzzes those paths directly.
//
// The start images are built once; each input works on one of them and
// puts back afterwards just what a transfer may change, so an input costs no
// copy of a whole image.
//
// Input: byte 0 picks the transfer, the model variant and the image kind.
// Then one record per exchange: a control byte (bits 0-5 the answer's length,
// bit 6 no echo, bit 7 the answer arrives in two parts and the port fails
// after them) followed by the answer's bytes.
#include "files/CloneFile.h"
#include "link/Protocol.h"
#include "link/Transfers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

class ReplyStreamPort final : public tq::link::Port {
public:
    explicit ReplyStreamPort(std::string_view script) : script_(script) {}

    std::vector<std::string> commands;

    bool Open() override { return open_ = true; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool Write(std::string_view data) override {
        commands.emplace_back(data);
        if (script_.empty()) {
            return true; // the radio is gone quiet
        }
        const auto control = static_cast<unsigned char>(script_[0]);
        const size_t length = std::min<size_t>(control & 0x3F, script_.size() - 1);
        const std::string answer(script_.substr(1, length));
        script_.remove_prefix(1 + length);
        const std::string reply = (control & 0x40 ? std::string() : std::string(data)) + answer;
        if (control & 0x80) {
            arrivals_.push_back(reply.substr(0, reply.size() / 2));
            arrivals_.push_back(reply.substr(reply.size() / 2));
            failAfter_ = true;
        } else {
            arrivals_.push_back(reply);
        }
        return true;
    }
    bool ReadAvailable(std::string& received) override {
        received += readable_;
        readable_.clear();
        return open_;
    }
    tq::link::WaitResult WaitForData(tq::link::Clock::time_point, size_t) override {
        if (!arrivals_.empty()) {
            readable_ += arrivals_.front();
            arrivals_.pop_front();
            return tq::link::WaitResult::DataArrived;
        }
        if (failAfter_) {
            failAfter_ = false;
            return tq::link::WaitResult::Failed;
        }
        return tq::link::WaitResult::TimedOut;
    }
    void Pause(std::chrono::milliseconds) override {}
    std::string DeviceName() const override { return "reply stream"; }
    std::string ErrorText() const override { return "scripted failure"; }

private:
    std::string_view script_;
    std::deque<std::string> arrivals_;
    std::string readable_;
    bool failAfter_ = false;
    bool open_ = false;
};

struct Recorder : tq::link::TransferObserver {
    std::vector<int> channels;
    std::vector<int> lines;
    std::vector<int> vfoRows;
    std::vector<int> dials;
    std::vector<tq::link::Block> written;
    int finished = 0;
    tq::link::Outcome outcome = tq::link::Outcome::Success;

    // What the window does with each piece: its mirror must end as the image.
    explicit Recorder(tq::Image& mirrorImage) : mirror(mirrorImage) {}
    tq::Image& mirror;

    void OnPiece(const tq::Piece& piece) override {
        tq::ApplyPiece(mirror, piece);
        if (const auto* channel = std::get_if<tq::ChannelRecord>(&piece.record)) {
            channels.push_back(channel->channel);
        } else if (const auto* line = std::get_if<tq::SettingsLineRecord>(&piece.record)) {
            lines.push_back(line->line);
        } else if (const auto* row = std::get_if<tq::VfoRecord>(&piece.record)) {
            vfoRows.push_back(row->row);
        } else if (const auto* dial = std::get_if<tq::DialRecord>(&piece.record)) {
            dials.push_back(dial->memory);
        }
    }
    void OnBlockWritten(const tq::link::Block& block) override { written.push_back(block); }
    void OnFinished(tq::link::Outcome result) override {
        ++finished;
        outcome = result;
    }
};

bool IsHexDigits(std::string_view text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::islower(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// The forms a command line may take; the digits of a write included.
bool IsWellFormed(const std::string& command) {
    if (command == tq::link::kIdentifyCommand || command == tq::link::kEndCommand) {
        return true;
    }
    if (!command.starts_with("AL~F") || !command.ends_with("\r") || command.size() < 10 ||
        !IsHexDigits(std::string_view(command).substr(4, 4))) {
        return false;
    }
    const std::string_view rest = std::string_view(command).substr(8, command.size() - 9);
    return rest == "R" || (rest.size() == 33 && rest[0] == 'W' && IsHexDigits(rest.substr(1)));
}

bool SameRow(const tq::Image& a, const tq::Image& b, int channel) {
    return a.MemText[channel] == b.MemText[channel] && a.MemValue[channel] == b.MemValue[channel] &&
           a.MemFlag[channel] == b.MemFlag[channel];
}

void CopyRow(tq::Image& to, const tq::Image& from, int channel) {
    to.MemText[channel] = from.MemText[channel];
    to.MemValue[channel] = from.MemValue[channel];
    to.MemFlag[channel] = from.MemFlag[channel];
}

// Everything but the channel store: small enough to put back every time.
void CopyAllButChannels(tq::Image& to, const tq::Image& from) {
    to.VfoText = from.VfoText;
    to.VfoValue = from.VfoValue;
    to.SettingsLine1 = from.SettingsLine1;
    to.SettingsLine2 = from.SettingsLine2;
    to.settings = from.settings;
    to.CloneKindA = from.CloneKindA;
    to.DataChanged = from.DataChanged;
}

constexpr int kStartImages = 8; // four model variants, each of both kinds

struct StartImages {
    std::array<tq::Image, kStartImages> start;
    std::array<tq::Image, kStartImages> working;
    std::array<tq::Image, kStartImages> mirror; // working's, through the pieces

    StartImages() {
        for (int i = 0; i < kStartImages; ++i) {
            start[i] = tq::StartUpImage(i % 4, i / 4 == 1);
            working[i] = start[i];
            mirror[i] = start[i];
        }
    }
};

StartImages& Images() {
    static StartImages images;
    return images;
}

bool ChecksSaves() {
#ifdef TQ_FUZZ_REPLAY
    return true;
#else
    static const bool checks = std::getenv("TQ_FUZZ_CHECK_SAVE") != nullptr;
    return checks;
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int selector = data[0];
    const int transfer = selector % 6;
    const int which = (selector / 6) % 4 + 4 * ((selector / 24) % 2);
    const tq::Image& start = Images().start[which];
    tq::Image& image = Images().working[which];
    ReplyStreamPort port(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    tq::link::RadioLink link(port);
    tq::Image& mirror = Images().mirror[which];
    Recorder recorder(mirror);
    using tq::link::Outcome;
    Outcome outcome = Outcome::Success;
    switch (transfer) {
    case 0:
        outcome = tq::link::ReadMemory(link, image, recorder);
        break;
    case 1:
        outcome = tq::link::WriteMemory(link, image, recorder);
        break;
    case 2:
        outcome = tq::link::ReadSettings(link, image, recorder);
        break;
    case 3:
        outcome = tq::link::WriteSettings(link, image, recorder);
        break;
    case 4:
        outcome = tq::link::IdentifyModel(link, image, recorder);
        break;
    default: {
        const std::vector<tq::link::Block> blocks = {{0x00E0, std::string(32, '0')},
                                                     {0x0200, std::string(32, 'F')},
                                                     {0x1F80, "0123456789ABCDEF0123456789ABCDEF"}};
        std::vector<tq::link::Block> received;
        outcome = tq::link::ReadBackBlocks(link, blocks, received, recorder);
        Check(received.size() <= blocks.size());
        Check(outcome != Outcome::Success || received.size() == blocks.size());
        for (const auto& block : received) {
            Check(block.digits.size() == 32);
        }
        break;
    }
    }

    Check(recorder.finished == 1 && recorder.outcome == outcome);
    Check(!port.commands.empty());
    for (size_t i = 0; i < port.commands.size(); ++i) {
        Check(IsWellFormed(port.commands[i]));
        // The end command comes last or not at all.
        Check(port.commands[i] != tq::link::kEndCommand || i + 1 == port.commands.size());
    }
    const bool ended = port.commands.back() == tq::link::kEndCommand;
    // A transfer succeeds exactly when it got as far as its end command;
    // only identification checks the end command's answer.
    Check(outcome != Outcome::Success || ended);
    Check(outcome == Outcome::Success || !ended || transfer == 4);

    // The blocks reported written are the write commands the radio accepted,
    // in order: every one sent, but perhaps the failing last one.
    std::vector<std::string> writes;
    for (const auto& command : port.commands) {
        if (command.size() == 42) {
            writes.push_back(command);
        }
    }
    Check(recorder.written.size() == writes.size() ||
          (outcome != Outcome::Success && recorder.written.size() + 1 == writes.size()));
    for (size_t i = 0; i < recorder.written.size(); ++i) {
        const auto& block = recorder.written[i];
        Check(writes[i] == tq::link::WriteCommand(block.address, block.digits));
    }

    // Nothing beyond where the transfer got has changed.
    const int read = static_cast<int>(recorder.channels.size());
    for (int i = 0; i < read; ++i) {
        Check(recorder.channels[static_cast<size_t>(i)] == i);
    }
    for (int i = read; i < tq::kMemRows; ++i) {
        Check(SameRow(image, start, i));
    }
    if (transfer != 4 && recorder.lines.size() < 2) {
        Check(image.settings == start.settings);
    }
    for (int row = 0; row < 2; ++row) {
        if (std::find(recorder.vfoRows.begin(), recorder.vfoRows.end(), row) ==
            recorder.vfoRows.end()) {
            Check(image.VfoText[row] == start.VfoText[row] &&
                  image.VfoValue[row] == start.VfoValue[row]);
        }
    }
    if (transfer != 2) {
        Check(image.settings.txtDial == start.settings.txtDial);
    }
    Check(image.settings.opbModel >= 0 && image.settings.opbModel <= 3);

    // The pieces reported bring a copy of the start to where the image is.
    Check(mirror.MemText == image.MemText && mirror.MemValue == image.MemValue &&
          mirror.MemFlag == image.MemFlag && mirror.VfoText == image.VfoText &&
          mirror.VfoValue == image.VfoValue && mirror.SettingsLine1 == image.SettingsLine1 &&
          mirror.SettingsLine2 == image.SettingsLine2 && mirror.settings == image.settings &&
          mirror.CloneKindA == image.CloneKindA && mirror.DataChanged == image.DataChanged);

    // Whatever came in, the image saves and opens again to the same bytes.
    if (ChecksSaves()) {
        const std::string saved = tq::EncodeCloneFileBytes(image);
        tq::Image reopened = tq::StartUpImage();
        Check(tq::DecodeCloneFile(reopened, saved, tq::OpenMode::StartUp) == tq::FileResult::Ok);
        Check(tq::EncodeCloneFileBytes(reopened) == saved);
    }

    // Back to the start image for the next input: the rows read, and the rest
    // (checked above to be the start's where it matters).
    for (int i = 0; i < read; ++i) {
        CopyRow(image, start, i);
        CopyRow(mirror, start, i);
    }
    CopyAllButChannels(image, start);
    CopyAllButChannels(mirror, start);
    return 0;
}
