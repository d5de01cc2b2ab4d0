// Where each record lies in the radio's memory (16-byte blocks).
#pragma once

namespace tq::link {

inline constexpr int kIdentificationBlock = 0x0000;
inline constexpr int kSettingsBlock1 = 0x00E0; // SettingsLine1
inline constexpr int kSettingsBlock2 = 0x00F0; // SettingsLine2
inline constexpr int kVfoRowsWritten = 3;      // VFO, Call, Repeater access
inline constexpr int kVfoRowsRead = 2;         // the Repeater-access row is never read
inline constexpr int kChannelMaximum = 199;    // the progress bar's maximum

// line 0 is a record's first block, line 1 its second.
constexpr int VfoBlock(int row, int line) {
    return 0x0100 + 0x20 * row + 0x10 * line;
}
constexpr int ChannelBlock(int channel, int line) {
    return 0x0200 + 0x20 * channel + 0x10 * line;
}
constexpr int DialBlock(int memory) {
    return 0x1F00 + 0x10 * memory;
}

} // namespace tq::link
