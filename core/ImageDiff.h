// What differs between two images, field by field, as the user sees each
// field: the model option and kind, every settings control, the VFO / Call /
// Repeater rows, the dialer memories and the memory channels. tq380ctl diff
// prints the list; the window's Compare dialog shows it.
#pragma once

#include "core/Image.h"

#include <string>
#include <vector>

namespace tq {

enum class DiffKind {
    Model,   // index 0: the model option, 1: the image kind
    Setting, // index into SettingsTable
    VfoRow,  // index: VfoRow (0 VFO, 1 Call, 2 Repeater access); column: its column
    Dialer,  // index: dialer memory 0..8 (M1..M9)
    Channel, // index: channel 0..199; column: MemColumn, or -1 for in use / empty
};

struct Difference {
    DiffKind kind = DiffKind::Setting;
    int index = 0;
    int column = -1;
    std::string field; // the caption: "Battery Type", "Frequency", "M3", "In use", "Model"
    std::string a;     // the value in A as show shows it; "(empty)" for a channel not in use
    std::string b;

    bool operator==(const Difference&) const = default;
};

struct DiffOptions {
    // Read Settings never reads the Repeater-access row, so an image read
    // from a radio holds defaults there: comparing it would report noise.
    bool compareRepeaterRow = true;
};

// In the order show prints an image: model, settings, dialer memories, VFO
// rows, channels; within a row by column. A text that differs only in bytes
// a terminal cannot show still counts (values are shown escaped); a column
// whose text is equal but whose stored number differs is shown with both
// numbers.
std::vector<Difference> DiffImages(const Image& a, const Image& b, const DiffOptions& options = {});

// How many controls, rows, memories and channels differ.
struct DiffCounts {
    int settings = 0; // model, kind and settings controls
    int dialer = 0;
    int vfoRows = 0;  // rows with at least one difference
    int channels = 0; // channels with at least one difference
};
DiffCounts CountDifferences(const std::vector<Difference>& differences);

// The caption of a channel or VFO column, as the grids' headers show it
// ("Frequency" ... "Name", "Skip").
std::string MemColumnCaption(int column);
// "VFO", "CALL", "RPT".
std::string VfoRowCaption(int row);

} // namespace tq
