// The settings controls that the two settings blocks hold, one row each: the
// byte the control lives in, how its value is written and read, the values it
// takes, and its caption and list items as the settings pages show them. The
// settings codec reads it in both directions, the pages build their controls
// from it, and tq380ctl's show and show --json list it.
#pragma once

#include "core/Image.h"

#include <array>
#include <span>
#include <string_view>

namespace tq {

inline constexpr int kSettingsLineBytes = 16;

// How a control's value becomes its byte and what the byte reads back as.
enum class SettingsEncoding {
    // The value as a hex pair; a byte above the range reads as 0 and is
    // repaired to "00" in its line.
    Index,
    // The value as a hex pair; any byte but 0 reads as 1 (two-item lists).
    Choice,
    // "01" when checked, else "00"; any byte but 0 reads as checked.
    Check,
    // "01" unless clear, else "00"; only exactly 1 reads as checked.
    Beep,
    // "AA" when checked, else "00"; any byte but 0 reads as checked.
    Access,
    // As Check, and the second byte is "00" when checked, "C8" when not; the
    // second byte is never read.
    ChannelMode,
};

enum class SettingsWidget { List, Check, Slider };

struct SettingsControl {
    std::string_view name; // the control's name, the key of show --json
    int SettingsControls::*member;
    SettingsWidget widget;
    int page; // 1 "Settings 1", 2 "Settings 2"
    int line; // 1 SettingsLine1 (block 0x00E0), 2 SettingsLine2 (block 0x00F0)
    int byte; // 0..15
    SettingsEncoding encoding;
    int maximum;                             // the control takes 0..maximum
    std::string_view frame;                  // the titled frame that holds the control, or empty
    std::string_view caption;                // label, check-box text, or a slider's frame title
    std::string_view unit;                   // the unit label beside a list, or empty
    std::span<const std::string_view> items; // list items, with their leading blanks
    int secondByte = -1;                     // ChannelMode's second byte
};

inline constexpr int kSettingsControlCount = 23;

// In the order show --json lists them.
extern const std::array<SettingsControl, kSettingsControlCount> SettingsTable;

// What both lines hold where no control has a byte (the control bytes are "00").
extern const std::array<std::string_view, 2> SettingsFixedLines;

// The row of a member of SettingsControls; throws std::out_of_range for the
// members the block does not hold (txtDial, opbModel).
const SettingsControl& SettingsControlFor(int SettingsControls::*member);

} // namespace tq
