/*
 * Turns a row of the settings table and a control's value into printable text. Both functions only
 * read the row, so all captions and list items come from the table.
 */
#include "core/SettingsText.h"

namespace tq {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::string SettingsCaptionText(const SettingsControl& control) {
    std::string caption;
    if (control.widget == SettingsWidget::Check && !control.frame.empty()) {
        caption = std::string(control.frame) + " ";
    }
    caption += control.caption;
    if (!control.unit.empty()) {
        caption += " " + std::string(control.unit);
    }
    return caption;
}

std::string SettingsValueText(const SettingsControl& control, int value) {
    switch (control.widget) {
    case SettingsWidget::List:
        // Guards the index: with three items, 3 prints "(item 3)" and -1 prints "(item -1)".
        if (value >= 0 && value < static_cast<int>(control.items.size())) {
            return std::string(Trimmed(control.items[static_cast<std::size_t>(value)]));
        }
        return "(item " + std::to_string(value) + ")";
    case SettingsWidget::Check:
        // Exactly 1 counts as checked; other values print as clear.
        return value == 1 ? "[x]" : "[ ]";
    case SettingsWidget::Slider:
        break;
    }
    return std::to_string(value);
}

} // namespace tq
