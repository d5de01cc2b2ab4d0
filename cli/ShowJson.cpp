/*
 * Builds the JSON text of an image in one string stream, from the header line down to the
 * channels. Scalars and object punctuation are written inline, while cell rows go through
 * TextArray and ValueArray, which both rest on JsonArray.
 */
#include "cli/ShowJson.h"

#include "cli/Json.h"
#include "core/SettingsTable.h"
#include "files/CloneFile.h"

#include <sstream>

namespace tq::cli {

namespace {

constexpr int kVfoShownColumns = 13; // VfoText columns 0..12
constexpr int kVfoShownRows = 3;     // VFO, Call, Repeater access

// Works on whatever can be indexed. count is not checked against the row, so the caller must pass
// no more than it holds; a count of 0 gives "[]".
template <typename Row, typename Format>
std::string JsonArray(const Row& row, int count, Format format) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += format(row[i]);
    }
    out += "]";
    return out;
}

std::string TextArray(const auto& row, int count) {
    return JsonArray(row, count, [](const std::string& text) { return JsonString(text); });
}

std::string ValueArray(const auto& row, int count) {
    return JsonArray(row, count, [](double value) { return JsonNumber(value); });
}

} // namespace

std::string ImageToJson(const Image& image) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"header\": " << JsonString(CloneFileHeader(image)) << ",\n";
    out << "  \"variant\": " << image.settings.opbModel << ",\n";
    out << "  \"kind\": " << (image.CloneKindA ? "\"A\"" : "\"0\"") << ",\n";
    out << "  \"settings_line1\": " << JsonString(image.SettingsLine1) << ",\n";
    out << "  \"settings_line2\": " << JsonString(image.SettingsLine2) << ",\n";

    out << "  \"settings\": {";
    // The keys are the names in SettingsTable, in table order, so renaming or reordering entries
    // there changes this output.
    for (std::size_t i = 0; i < SettingsTable.size(); ++i) {
        out << (i > 0 ? ", " : "") << JsonString(SettingsTable[i].name) << ": "
            << image.settings.*SettingsTable[i].member;
    }
    out << "},\n";

    out << "  \"vfo\": [\n";
    for (int row = 0; row < kVfoShownRows; ++row) {
        // JSON allows no comma after the last element, so the last row ends with a bare line
        // break.
        out << "    {\"text\": " << TextArray(image.VfoText[row], kVfoShownColumns)
            << ", \"value\": " << ValueArray(image.VfoValue[row], kVfoShownColumns) << "}"
            << (row + 1 < kVfoShownRows ? ",\n" : "\n");
    }
    out << "  ],\n";

    out << "  \"dialer\": " << TextArray(image.settings.txtDial, kDialCount) << ",\n";

    out << "  \"channels\": [\n";
    // Unused channels are written too, so an element's position in the array is its channel
    // number.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        out << "    {\"in_use\": " << (image.MemFlag[channel] ? "true" : "false")
            << ", \"text\": " << TextArray(image.MemText[channel], kMemCols)
            << ", \"value\": " << ValueArray(image.MemValue[channel], kMemCols) << "}"
            << (channel + 1 < kChannelCount ? ",\n" : "\n");
    }
    out << "  ]\n";
    out << "}\n";
    return out.str();
}

} // namespace tq::cli
