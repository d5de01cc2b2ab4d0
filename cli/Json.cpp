/*
 * Turns text and doubles into JSON tokens that callers paste into their output; neither function
 * keeps state.
 */
#include "cli/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tq::cli {

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) {
        return "null";
    }
    return std::string(buffer, end);
}

} // namespace tq::cli
