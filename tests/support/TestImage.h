// A varied image for the transfer tests, a virtual radio on a pseudo-terminal
// in the test's own process, and an observer that records what it is told.
#pragma once

#include "core/Image.h"
#include "emulator/VirtualRadio.h"
#include "link/SerialPort.h"
#include "link/Transfers.h"
#include "tests/support/UnpacedPort.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace tq::test {

// Channels of every kind (used, skipped, unused; each tone mode, step
// family, shift, power...), two VFO rows, settings and dialer texts.
Image MakeVariedImage(int variant = 0, bool kindA = false);
// A new image (File > New) of the variant.
Image MakeNewImage(int variant = 0);

class RadioOnPty {
public:
    explicit RadioOnPty(emulator::RadioMemory memory, emulator::RadioOptions options = {});
    std::string Link() const { return radio_->LinkPath(); }
    emulator::VirtualRadio& Radio() { return *radio_; }
    // The command lines the radio received, without CR.
    std::vector<std::string> Commands() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<emulator::VirtualRadio> radio_;
};

struct Recorder : link::TransferObserver {
    std::vector<int> channels;
    std::vector<int> vfoRows;
    std::vector<int> dials;
    std::vector<int> linesStored;
    std::vector<link::Block> written;
    int progressCalls = 0;
    int lastProgress = -1;
    int settingsDecoded = 0;
    int modelIdentified = 0;
    int finished = 0;
    link::Outcome outcome = link::Outcome::Success;

    void OnProgress(int value, int) override {
        ++progressCalls;
        lastProgress = value;
    }
    void OnPiece(const Piece& piece) override {
        if (const auto* channel = std::get_if<ChannelRecord>(&piece.record)) {
            channels.push_back(channel->channel);
        } else if (const auto* line = std::get_if<SettingsLineRecord>(&piece.record)) {
            linesStored.push_back(line->line);
        } else if (std::holds_alternative<SettingsRecord>(piece.record)) {
            ++settingsDecoded;
        } else if (const auto* row = std::get_if<VfoRecord>(&piece.record)) {
            vfoRows.push_back(row->row);
        } else if (const auto* dial = std::get_if<DialRecord>(&piece.record)) {
            dials.push_back(dial->memory);
        } else if (std::holds_alternative<ModelRecord>(piece.record)) {
            ++modelIdentified;
        }
    }
    void OnBlockWritten(const link::Block& block) override { written.push_back(block); }
    void OnFinished(link::Outcome result) override {
        ++finished;
        outcome = result;
    }
};

// The faults of `--fault` values.
emulator::FaultPlan Faults(const std::vector<std::string>& faultTexts);

// Whether the program's side makes the pauses between exchanges: only tests
// of the line's pacing need them.
enum class Pacing { Real, Skipped };

// A virtual radio holding `memory`, misbehaving as `faults` say, and the
// program's side of the dialogue with it.
struct RadioDialogue {
    explicit RadioDialogue(emulator::RadioMemory memory, emulator::FaultPlan faults = {},
                           Pacing pacing = Pacing::Real)
        : radio(memory, emulator::RadioOptions{false, std::move(faults), {}, {}}),
          port(radio.Link()), unpaced(port),
          link(pacing == Pacing::Real ? static_cast<link::Port&>(port) : unpaced) {}

    RadioOnPty radio;
    link::SerialPort port;
    UnpacedPort unpaced;
    link::RadioLink link;
    Recorder recorder;
};

// The command lines a transfer sends, without CR, for comparing with what
// the radio received.
std::vector<std::string> ReadCommands(const std::vector<int>& addresses);
std::string ReadLine(int address);
std::string WriteLine(int address, const std::string& digits);

} // namespace tq::test
