/*
 * Copies text byte by byte, writing a four-character escape for each byte outside printable ASCII.
 */
#include "core/Printable.h"

#include <cstdio>

namespace tq {

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, 0xE9 would be negative and fail these comparisons.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace tq
