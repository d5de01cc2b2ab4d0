// What a radio transfer delivers as it goes: each piece of the image it read,
// decoded or made, in the order it happened. The transfer's own image already
// holds every piece it delivers; ApplyPiece brings another image (the window's
// while the worker reads into a copy, or a fuzzer's mirror) to the same state.
#pragma once

#include "core/Image.h"

#include <array>
#include <string>
#include <variant>

namespace tq {

// Read Settings: SettingsLine1 (line 1) or SettingsLine2 (line 2) as received.
struct SettingsLineRecord {
    int line = 1;
    std::string digits;
};

// Read Settings: both lines in and decoded. The dialer texts and the model
// option are not the settings block's and are not applied from here.
struct SettingsRecord {
    SettingsControls controls;
    std::string line1; // both lines as the decoder left them (repaired)
    std::string line2;
};

// Write Settings: both lines rebuilt from the controls.
struct SettingsLinesRecord {
    std::string line1;
    std::string line2;
};

// Read Settings: one dialer memory (txtDial) replaced.
struct DialRecord {
    int memory = 0;
    std::string text;
};

// Read Settings: one row of the VFO / Call / Repeater store decoded.
struct VfoRecord {
    int row = 0;
    std::array<std::string, kVfoCols> text;
    std::array<double, kVfoCols> value{};
};

// Read Settings: every VFO row read is in; the VFO grid is due.
struct VfoRowsRead {};

// Write Settings: the Repeater-access row's frequency number as encoding the
// first VFO row left it.
struct RepeaterFrequencyRecord {
    double frequency = 0;
};

// Read Memory: one row of the memory store.
struct ChannelRecord {
    int channel = 0;
    std::array<std::string, kMemCols> text;
    std::array<double, kMemCols> value{};
    bool inUse = false;
};

// Model identification: the model option selected and the image kind.
struct ModelRecord {
    int variant = 0;
    bool kindA = false;
};

struct Piece {
    std::variant<SettingsLineRecord, SettingsRecord, SettingsLinesRecord, DialRecord, VfoRecord,
                 VfoRowsRead, RepeaterFrequencyRecord, ChannelRecord, ModelRecord>
        record;
    // Whether taking the piece in changed anything the user would have to
    // save: it marks the image changed wherever it is applied.
    bool changed = false;
};

// Writes the piece into image, as the transfer's own image holds it, and marks
// the image changed when the piece says so.
void ApplyPiece(Image& image, const Piece& piece);

// The pieces a transfer takes from its image right after decoding into it.
ChannelRecord ChannelOf(const Image& image, int channel);
VfoRecord VfoRowOf(const Image& image, int row);
SettingsRecord SettingsOf(const Image& image);
DialRecord DialOf(const Image& image, int memory);

} // namespace tq
