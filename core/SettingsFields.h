// The settings controls that the settings codec reads and sets, with the
// captions and list items of the settings pages: the table tq380ctl's views
// and the image comparison read.
#pragma once

#include "core/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

struct SettingsField {
    enum class Kind { List, Check, Slider };
    std::string_view name; // the control's name, the key of show --json
    int SettingsControls::*member;
    Kind kind;
    int page; // 1 "Settings 1", 2 "Settings 2"
    std::string_view caption;
    std::vector<std::string_view> items; // list items, with their leading blanks
};

// In the order show --json lists them.
const std::vector<SettingsField>& SettingsFields();

// A control's value as the settings pages show it: a list's item (without its
// leading blanks), "[x]" or "[ ]" for a check box, a slider's position.
std::string SettingsValueText(const SettingsField& field, int value);

} // namespace tq
