/*
 * Turns a channel list from another radio into a copy of the image, row by row. A first pass ranks
 * the power cells of the whole file; then Placement picks a channel for each row, ApplyChannelRow
 * writes it and the channel is marked as filled. A refusal is thrown and caught per row, so a bad
 * row costs only itself: its channel is restored and the reason reported. The functions after that
 * turn the report into terminal text, CSV or a one-line summary.
 */
#include "files/CsvAdapt.h"

#include "core/Printable.h"
#include "files/Csv.h"
#include "files/CsvChannelFields.h"
#include "files/CsvRow.h"

#include <algorithm>
#include <array>
#include <map>

namespace tq {

namespace {

// Where the rows go: each to its own Location, or packed into free channels.
class Placement {
public:
    Placement(const Image& original, const CsvAdaptOptions& options)
        : original_(original), options_(options), next_(options.start) {}

    // When packing, next_ stays on the channel it returns; only Filled makes the following call
    // move on. With start 5 and channels 5 and 6 in use, the row gets 7, and if that row is
    // refused the next one is offered 7 again.
    int ChannelFor(const Row& row) {
        if (options_.pack) {
            while (next_ >= 0 && next_ < kChannelCount &&
                   (original_.MemFlag[next_] || filled_.count(next_))) {
                ++next_;
            }
            if (next_ < 0 || next_ >= kChannelCount) {
                throw RowRefusal(row.Line(),
                                 {kReasonNoFreeChannel, {std::to_string(options_.start)}});
            }
            return next_;
        }
        const long channel = WholeNumber(row.Cell("Location"));
        if (channel < 0 || channel >= kChannelCount) {
            row.RefuseValue("Location", {kReasonNotAChannelOrPack});
        }
        // Only imported rows are in filled_, so a second row for a channel is refused with the
        // line of the first, while a row after a refused one may still take the same Location.
        if (auto it = filled_.find(static_cast<int>(channel)); it != filled_.end()) {
            row.RefuseValue("Location", {kReasonChannelImported, {std::to_string(it->second)}});
        }
        return static_cast<int>(channel);
    }

    // Call this only once the row is in the image; a channel marked earlier would stay blocked
    // after a refusal.
    void Filled(int channel, int line) { filled_.emplace(channel, line); }

private:
    const Image& original_;
    const CsvAdaptOptions& options_;
    int next_;
    std::map<int, int> filled_; // channel -> line
};

// A channel row put back as it was before a refused row touched it.
struct SavedChannel {
    SavedChannel(const Image& image, int channel)
        : text(image.MemText[channel]), value(image.MemValue[channel]),
          flag(image.MemFlag[channel]) {}
    void Restore(Image& image, int channel) const {
        image.MemText[channel] = text;
        image.MemValue[channel] = value;
        // The flag has to come back too, because ApplyChannelRow clears it before it reads the
        // first cell.
        image.MemFlag[channel] = flag;
    }
    std::array<std::string, kMemCols> text;
    std::array<double, kMemCols> value;
    bool flag;
};

std::vector<std::string> PowerCells(const CsvTable& table) {
    std::vector<std::string> cells;
    auto power = table.columns.find("Power");
    if (power == table.columns.end()) {
        return cells;
    }
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const auto& fields = table.records[r].fields;
        // Record 0 is the header and is not read. A record with another field count may have no
        // cell at this index.
        if (static_cast<int>(fields.size()) == table.FieldCount()) {
            cells.push_back(fields[power->second]);
        }
    }
    return cells;
}

// The frequency as the grid shows it, without the skip mark.
std::string FrequencyShown(const Image& image, int channel) {
    std::string text = image.MemText[channel][ColFreq];
    if (!text.empty() && text.back() == '*') {
        text.pop_back();
    }
    return text;
}

// Needs after to hold the row already, since the new name and frequency are read there, and before
// to be the image as it was. The entry is built as an adapted Location cell and then given its own
// action.
CsvReportLine ReplacedChannel(const Row& row, const Image& before, const Image& after,
                              int channel) {
    CsvReportLine entry =
        AdaptedCell(row, "Location",
                    {kReasonReplaces,
                     {std::to_string(channel), before.MemText[channel][ColName],
                      FrequencyShown(before, channel), after.MemText[channel][ColName],
                      FrequencyShown(after, channel)}});
    entry.action = CsvReportLine::Action::Replaces;
    return entry;
}

std::string Counted(int count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

} // namespace

CsvAdaptResult AdaptChannelsCsv(const Image& image, std::string_view csv,
                                const CsvAdaptOptions& options) {
    CsvAdaptResult result;
    result.image = image;
    CsvTable table;
    // The first test that fails ends the import with its message in error. Location is needed only
    // when rows choose their own channels.
    if (!table.Read(csv, result.error) ||
        (!options.pack && !table.Requires("Location", result.error)) ||
        !table.Requires("Frequency", result.error)) {
        return result;
    }
    result.readable = true;

    std::vector<CsvReportLine> notes;
    // adapting points at notes, so clearing the vector for each row also empties the list
    // ApplyChannelRow appends to.
    RowAdapting adapting{&notes, RankPowers(PowerCells(table))};
    Placement placement(image, options);
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        notes.clear();
        try {
            CheckFieldCount(table.records[r], table.FieldCount());
            const Row row(table.records[r], table.columns);
            const int channel = placement.ChannelFor(row);
            const SavedChannel saved(result.image, channel);
            try {
                ApplyChannelRow(result.image, row, channel, &adapting);
            } catch (const Refusal&) {
                saved.Restore(result.image, channel);
                throw;
            }
            if (options.pack && row.Has("Location") &&
                WholeNumber(row.Cell("Location")) != channel) {
                notes.insert(
                    notes.begin(),
                    AdaptedCell(row, "Location", {kReasonPlaced, {std::to_string(channel)}}));
            }
            // The original has to be asked, as the row is already written to result.image. Packing
            // never gets in here, because it skips channels in use.
            if (image.MemFlag[channel]) {
                notes.insert(notes.begin(), ReplacedChannel(row, image, result.image, channel));
                ++result.replaced;
            }
            placement.Filled(channel, row.Line());
            ++result.imported;
            // any_of adds 0 or 1, so a row with three changes counts once, and one that only
            // replaces a channel does not count.
            result.adapted += std::any_of(notes.begin(), notes.end(), [](const auto& note) {
                return note.action == CsvReportLine::Action::Adapted;
            });
            result.report.insert(result.report.end(), notes.begin(), notes.end());
        } catch (const Refusal& refusal) {
            // The row's notes have not been added to the report at this point, so a refused row
            // gives a single entry.
            ++result.leftOut;
            result.report.push_back({refusal.line, refusal.column, refusal.name, refusal.value,
                                     CsvReportLine::Action::LeftOut, refusal.why});
        }
    }
    return result;
}

std::string_view ActionText(CsvReportLine::Action action) {
    switch (action) {
    case CsvReportLine::Action::Adapted:
        return "adapted";
    case CsvReportLine::Action::LeftOut:
        return "left out";
    case CsvReportLine::Action::Replaces:
        break;
    }
    return "replaces";
}

std::string CsvReportLinePlace(const CsvReportLine& entry) {
    std::string text = "line " + std::to_string(entry.line);
    if (entry.column > 0 || !entry.columnName.empty()) {
        text += ", column " + std::to_string(entry.column) + " (" + entry.columnName + "): \"" +
                ShownCell(entry.value) + "\"";
    } else {
        text += ":";
    }
    return text;
}

std::string CsvReportLineText(const CsvReportLine& entry) {
    return CsvReportLinePlace(entry) + " " + std::string(ActionText(entry.action)) + ": " +
           Printable(entry.why.Text());
}

std::string CsvReportText(const std::vector<CsvReportLine>& report) {
    std::string text;
    for (const CsvReportLine& entry : report) {
        text += CsvReportLineText(entry) + "\n";
    }
    return text;
}

std::string CsvReportCsv(const std::vector<CsvReportLine>& report) {
    std::string csv = CsvLine({"line", "column", "value", "action", "reason"});
    for (const CsvReportLine& entry : report) {
        std::string value = ShownCell(entry.value);
        // The cell came from outside: a spreadsheet opening the report must
        // not evaluate it.
        if (StartsLikeFormula(value)) {
            value.insert(value.begin(), kTextMark);
        }
        csv += CsvLine({std::to_string(entry.line), entry.columnName, value,
                        std::string(ActionText(entry.action)), Printable(entry.why.Text())});
    }
    return csv;
}

// Three rows imported, one of them adapted, two refused and one channel replaced give "3 rows
// imported (1 adapted), 2 left out; 1 channel in use replaced".
std::string CsvAdaptSummary(const CsvAdaptResult& result) {
    std::string summary = Counted(result.imported, "row") + " imported (" +
                          std::to_string(result.adapted) + " adapted), " +
                          std::to_string(result.leftOut) + " left out";
    if (result.replaced > 0) {
        summary += "; " + Counted(result.replaced, "channel") + " in use replaced";
    }
    return summary;
}

} // namespace tq
