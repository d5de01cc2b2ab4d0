/*
 * Builds the list of differences in four passes that append to one vector: model, settings with
 * dialer memories, VFO rows, channels. Nothing is sorted afterwards, so the order of the calls is
 * the order of the result. Both grid passes give every cell to DiffCell, which weighs text and
 * number together, while the other passes add entries of their own with column -1. Counting works
 * from the finished list alone and needs no image. The raw settings lines and the DataChanged flag
 * take no part in the comparison.
 */
#include "core/ImageDiff.h"

#include "core/ModelNames.h"
#include "core/Printable.h"
#include "core/SettingsTable.h"
#include "core/SettingsText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>

namespace tq {

namespace {

// Indexed by MemColumn, so the order must follow that enum. The VFO columns use the same captions,
// as their first 13 columns have the same meaning.
constexpr std::array<std::string_view, kMemCols> kColumnCaptions = {
    "Frequency", "Step",   "Tone", "TxTone", "RxTone", "DCS",  "Shift", "ShiftFreq.",
    "PWR",       "------", "BSV",  "Clock",  "BCLO",   "Name", "Skip"};
constexpr std::array<std::string_view, 3> kVfoCaptions = {"VFO", "CALL", "RPT"};
// The store keeps kVfoCols = 14 columns for a row; column 13 is left out of the comparison.
constexpr int kVfoShownColumns = 13; // the VFO grid's columns
constexpr int kVfoShownRows = 3;

// to_chars without a format writes the shortest text that reads back as the same double, so two
// unequal numbers never look alike: 0.6 gives "0.6", 8 gives "8". The result is not
// null-terminated, hence the string built from the end pointer.
std::string NumberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : "?";
}

// Compares one grid cell; the text decides what is shown, the number
// catches a stored code the text does not reveal.
void DiffCell(std::vector<Difference>& out, DiffKind kind, int index, int column,
              const std::string& textA, double valueA, const std::string& textB, double valueB) {
    // NaN is unequal even to itself; without the isnan test, two cells that both hold NaN would be
    // reported as different.
    if (textA == textB && (valueA == valueB || (std::isnan(valueA) && std::isnan(valueB)))) {
        return;
    }
    // Escaping comes before the comparison below, so that it judges what the user will see. Texts
    // "Lo" with numbers 0 and 2 end up as "Lo (0)" and "Lo (2)"; two empty texts become "(0)" and
    // "(2)".
    std::string a = Printable(textA);
    std::string b = Printable(textB);
    if (a == b) {
        // Only the stored number tells them apart (a hidden column, a code
        // the text does not show).
        a += (a.empty() ? "(" : " (") + NumberText(valueA) + ")";
        b += (b.empty() ? "(" : " (") + NumberText(valueB) + ")";
    }
    out.push_back({kind, index, column, MemColumnCaption(column), std::move(a), std::move(b)});
}

// The flag decides, not the texts: a row with its flag off reads "(empty)" even if it still holds
// a frequency. A used row gives "145.0000 HOME", or the frequency alone when it has no name.
std::string ChannelSummary(const Image& image, int channel) {
    if (!image.MemFlag[channel]) {
        return "(empty)";
    }
    std::string text = Printable(image.MemText[channel][ColFreq]);
    const std::string name = Printable(image.MemText[channel][ColName]);
    return name.empty() ? text : text + " " + name;
}

// Index 0 and 1 keep the two entries apart, since both have the kind Model and column -1.
void DiffModel(std::vector<Difference>& out, const Image& a, const Image& b) {
    if (a.settings.opbModel != b.settings.opbModel) {
        out.push_back({DiffKind::Model, 0, -1, "Model",
                       std::string(ModelCaption(a.settings.opbModel)),
                       std::string(ModelCaption(b.settings.opbModel))});
    }
    if (a.CloneKindA != b.CloneKindA) {
        out.push_back({DiffKind::Model, 1, -1, "Image kind", a.CloneKindA ? "A" : "0",
                       b.CloneKindA ? "A" : "0"});
    }
}

// The entry's index is the control's position in SettingsTable, so that table also sets the order
// here. The model option has no row there and is reported by DiffModel alone.
void DiffSettings(std::vector<Difference>& out, const Image& a, const Image& b) {
    for (size_t i = 0; i < SettingsTable.size(); ++i) {
        const SettingsControl& control = SettingsTable[i];
        // The table holds a pointer to the member, which lets one loop read the same control from
        // both images.
        const int valueA = a.settings.*control.member;
        const int valueB = b.settings.*control.member;
        if (valueA != valueB) {
            out.push_back({DiffKind::Setting, static_cast<int>(i), -1, SettingsCaptionText(control),
                           SettingsValueText(control, valueA), SettingsValueText(control, valueB)});
        }
    }
    for (int k = 0; k < kDialCount; ++k) {
        const std::string& textA = a.settings.txtDial[k];
        const std::string& textB = b.settings.txtDial[k];
        // The raw texts are compared and only the reported ones are escaped. Captions count from
        // 1, so k = 2 is "M3".
        if (textA != textB) {
            out.push_back({DiffKind::Dialer, k, -1, "M" + std::to_string(k + 1), Printable(textA),
                           Printable(textB)});
        }
    }
}

void DiffVfoRows(std::vector<Difference>& out, const Image& a, const Image& b,
                 const DiffOptions& options) {
    for (int row = 0; row < kVfoShownRows; ++row) {
        // Skips the whole row when the caller knows one image holds no real data for it.
        if (row == RowRepeater && !options.compareRepeaterRow) {
            continue;
        }
        for (int col = 0; col < kVfoShownColumns; ++col) {
            DiffCell(out, DiffKind::VfoRow, row, col, a.VfoText[row][col], a.VfoValue[row][col],
                     b.VfoText[row][col], b.VfoValue[row][col]);
        }
    }
}

// Stops before kTemplateRow, so the defaults for a new channel are never reported as a difference.
void DiffChannels(std::vector<Difference>& out, const Image& a, const Image& b) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const bool usedA = a.MemFlag[channel];
        const bool usedB = b.MemFlag[channel];
        if (!usedA && !usedB) {
            continue; // an empty row shows nothing, whatever it still holds
        }
        // One entry stands for the whole channel here. Going on to the columns would add up to 15
        // more that only compare a used row with an empty one.
        if (usedA != usedB) {
            out.push_back({DiffKind::Channel, channel, -1, "In use", ChannelSummary(a, channel),
                           ChannelSummary(b, channel)});
            continue;
        }
        for (int col = 0; col < kMemCols; ++col) {
            DiffCell(out, DiffKind::Channel, channel, col, a.MemText[channel][col],
                     a.MemValue[channel][col], b.MemText[channel][col], b.MemValue[channel][col]);
        }
    }
}

} // namespace

std::vector<Difference> DiffImages(const Image& a, const Image& b, const DiffOptions& options) {
    std::vector<Difference> out;
    DiffModel(out, a, b);
    DiffSettings(out, a, b);
    DiffVfoRows(out, a, b, options);
    DiffChannels(out, a, b);
    return out;
}

// A row or channel has one entry for each differing column, so sets collect the indexes: channel 7
// with three differing columns counts once. Settings and dialer memories have one entry each and
// are simply added up; a differing model and image kind together count 2.
DiffCounts CountDifferences(const std::vector<Difference>& differences) {
    DiffCounts counts;
    std::set<int> rows;
    std::set<int> channels;
    for (const Difference& d : differences) {
        switch (d.kind) {
        case DiffKind::Model:
        case DiffKind::Setting:
            ++counts.settings;
            break;
        case DiffKind::VfoRow:
            rows.insert(d.index);
            break;
        case DiffKind::Dialer:
            ++counts.dialer;
            break;
        case DiffKind::Channel:
            channels.insert(d.index);
            break;
        }
    }
    counts.vfoRows = static_cast<int>(rows.size());
    counts.channels = static_cast<int>(channels.size());
    return counts;
}

// Column -1, which entries without a grid column carry, gives an empty string here.
std::string MemColumnCaption(int column) {
    if (column < 0 || column >= static_cast<int>(kColumnCaptions.size())) {
        return {};
    }
    return std::string(kColumnCaptions[column]);
}

// Rows 3..7 exist in the store but have no caption and give an empty string.
std::string VfoRowCaption(int row) {
    if (row < 0 || row >= static_cast<int>(kVfoCaptions.size())) {
        return {};
    }
    return std::string(kVfoCaptions[row]);
}

} // namespace tq
