// The settings controls that the settings codec reads and sets, with the
// captions and list items of the settings pages, for tq380ctl's views.
#pragma once

#include "core/Image.h"

#include <string_view>
#include <vector>

namespace tq::cli {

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

} // namespace tq::cli
