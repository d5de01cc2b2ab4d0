// Option groups of the channel edit dialog held as arrays of radio buttons,
// where "no option selected" is a state of its own.
#pragma once

#include <QRadioButton>

#include <array>

namespace tq::ui {

// Index of the first selected option, or -1.
template <std::size_t N> int SelectedOption(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Selects option k; a k outside the group clears the whole group, so an odd
// stored code is neither shown as another value nor indexes past the group.
template <std::size_t N> void SelectOption(const std::array<QRadioButton*, N>& options, int k) {
    if (k >= 0 && k < static_cast<int>(N)) {
        options[k]->setChecked(true);
        return;
    }
    for (QRadioButton* option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

template <std::size_t N>
void EnableOptions(const std::array<QRadioButton*, N>& options, bool enabled) {
    for (QRadioButton* option : options) {
        option->setEnabled(enabled);
    }
}

} // namespace tq::ui
