/*
 * Turns an image into the plain text listing and returns it as one string. ImageToText writes
 * every section into a single stream in a fixed order: header and model line, two settings pages,
 * dialer entries, the VFO grid and the memory grid. Settings are driven by SettingsTable, while
 * both grids are first gathered as rows of strings and then handed to PrintGrid, which needs all
 * rows at once to find the column widths. The image is only read.
 */
#include "cli/ShowText.h"

#include "core/ModelNames.h"
#include "core/Printable.h"
#include "core/SettingsTable.h"
#include "core/SettingsText.h"
#include "core/Tables.h"
#include "files/CloneFile.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace tq::cli {

namespace {

// The position is the row index into VfoText, so the order has to match the image's rows.
constexpr std::array<std::string_view, 3> kVfoLabels = {"VFO", "CALL", "RPT"};
// The variants a radio identifies as (T, E, J); the listing names the others
// by the letter of A.
constexpr int kIdentifiedVariants = 3;
constexpr int kVariantA = 3;

void PrintSettingsPage(std::ostringstream& out, const Image& image, int page) {
    out << "Settings " << page << "\n";
    for (const SettingsControl& control : SettingsTable) {
        if (control.page != page) {
            continue;
        }
        std::string caption = SettingsCaptionText(control);
        // Values start in a common column: a caption of 12 characters is padded to 42. One of 45
        // grows to 47, so at least two blanks stay before the value.
        caption.resize(std::max<std::size_t>(caption.size() + 2, 42), ' ');
        out << "  " << caption << SettingsValueText(control, image.settings.*control.member)
            << "\n";
    }
}

// A grid as aligned columns: a header row, then one row per label.
using GridRow = std::vector<std::string>; // label first, then the cells
// Measures header and rows first, then prints them. A row may hold at most columns + 1 cells, the
// label included, because widths has no more entries. Widths count bytes.
void PrintGrid(std::ostringstream& out, int columns, const std::vector<GridRow>& rows) {
    GridRow header = {""};
    header.insert(header.end(), GridHeader.begin(), GridHeader.begin() + columns);
    std::vector<std::size_t> widths(columns + 1, 0);
    auto measure = [&](const GridRow& row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    };
    measure(header);
    std::for_each(rows.begin(), rows.end(), measure);
    auto print = [&](const GridRow& row) {
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string cell = row[c];
            cell.resize(widths[c], ' ');
            line += " " + cell;
        }
        // Drops the padding after the last visible cell. On a line of blanks alone the search
        // gives npos, which plus 1 wraps to 0, so the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    };
    print(header);
    std::for_each(rows.begin(), rows.end(), print);
}

// Variants 0 to 2 show caption and letter; any other value, negative ones included, shows only the
// letter of variant 3.
std::string ModelLine(const Image& image) {
    const int variant = image.settings.opbModel;
    std::string line = "Model: ";
    if (variant >= 0 && variant < kIdentifiedVariants) {
        line += std::string(ModelCaption(variant)) + " (" + std::string(ModelLetter(variant)) + ")";
    } else {
        line += std::string(ModelLetter(kVariantA));
    }
    line += ", image kind ";
    line += image.CloneKindA ? "A" : "0";
    return line;
}

} // namespace

std::string ImageToText(const Image& image) {
    std::ostringstream out;
    out << CloneFileHeader(image) << "\n" << ModelLine(image) << "\n\n";

    PrintSettingsPage(out, image, 1);
    out << "\n";
    PrintSettingsPage(out, image, 2);
    out << "\nAuto Dialer\n";
    for (int k = 0; k < kDialCount; ++k) {
        const std::string text = Printable(image.settings.txtDial[k]);
        // Entries are numbered from 1, so index 0 prints as M1. An empty one keeps its line,
        // without trailing blanks.
        out << "  M" << k + 1 << (text.empty() ? "" : "  " + text) << "\n";
    }

    out << "\nVFO / Call / Repeater\n";
    std::vector<GridRow> vfoRows;
    for (int row = 0; row < static_cast<int>(kVfoLabels.size()); ++row) {
        GridRow cells = {std::string(kVfoLabels[row])};
        for (int col = 0; col < kVfoGridColumns; ++col) {
            cells.push_back(Printable(image.VfoText[row][col]));
        }
        vfoRows.push_back(std::move(cells));
    }
    PrintGrid(out, kVfoGridColumns, vfoRows);

    std::vector<GridRow> memRows;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Channels not in use are left out, but the label is the channel's own number, counted
        // from 0, so gaps show in the numbering.
        if (!image.MemFlag[channel]) {
            continue; // the grid shows an empty row
        }
        GridRow cells = {std::to_string(channel)};
        for (int col = 0; col < kMemGridColumns; ++col) {
            cells.push_back(Printable(image.MemText[channel][col]));
        }
        memRows.push_back(std::move(cells));
    }
    out << "\nMemory: " << memRows.size() << " of " << kChannelCount << " channels in use\n";
    // With no channel in use the count line stands alone, without a bare header under it.
    if (!memRows.empty()) {
        PrintGrid(out, kMemGridColumns, memRows);
    }
    return out.str();
}

} // namespace tq::cli
