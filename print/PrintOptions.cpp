/*
 * Reads a comma-separated list of part names into the flags of a table printout, starting with
 * every flag off.
 */
#include "print/PrintOptions.h"

namespace tq::print {

std::optional<PrintParts> ParsePrintParts(std::string_view list) {
    PrintParts parts{false, false, false, false};
    if (list.empty()) {
        return std::nullopt;
    }
    std::size_t start = 0;
    // The <= lets the empty word after a trailing comma be seen and refused: for "vfo," start
    // reaches 4, the length.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view word = list.substr(start, comma - start);
        if (word == "channels") {
            parts.channels = true;
        } else if (word == "vfo") {
            parts.vfo = true;
        } else if (word == "settings") {
            parts.settings = true;
        } else if (word == "dialer") {
            parts.dialer = true;
        } else {
            return std::nullopt;
        }
        start = comma + 1;
    }
    return parts;
}

} // namespace tq::print
