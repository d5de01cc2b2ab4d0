// Spaces and tabs around a typed or imported text do not count.
#pragma once

#include <string_view>

namespace tq {

inline std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace tq
