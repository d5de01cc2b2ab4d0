/*
 * Cuts the text to its leading digits and point before converting, so signs, exponents and units
 * never reach from_chars.
 */
#include "core/Number.h"

#include <charconv>
#include <cmath>

namespace tq {

double LeadingNumber(std::string_view text) {
    std::size_t end = 0;
    bool seenPoint = false;
    while (end < text.size()) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            ++end;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            ++end;
        } else {
            break;
        }
    }
    const std::string_view number = text.substr(0, end);
    // "12.5.3" was cut to "12.5"; a lone "." passes the scan without any digit and is caught here.
    if (number.empty() || number == ".") {
        return 0.0;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    // Too many digits for a double also give 0.
    if (ec != std::errc{} || !std::isfinite(value)) {
        return 0.0;
    }
    return value;
}

} // namespace tq
