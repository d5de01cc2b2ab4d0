// Channel lists made for other radios: every row this radio can hold is
// imported, adapted where a sound rule exists, and each change or refusal is
// reported with its line, column, the cell and what became of it.
#pragma once

#include "core/Image.h"
#include "files/CsvReason.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

struct CsvAdaptOptions {
    // Fill the channels in file order from start on, skipping channels in use,
    // instead of taking each row's Location.
    bool pack = false;
    int start = 0;
};

// One change or refusal, or a channel in use that a row replaces. A refusal
// leaves its whole row out.
struct CsvReportLine {
    enum class Action { Adapted, LeftOut, Replaces };
    int line = 0;           // the row's line in the CSV, from 1
    int column = 0;         // from 1; 0 when the row as a whole is meant
    std::string columnName; // the header's name of the column, "" with column 0
    std::string value;      // the cell as read, unescaped
    Action action = Action::Adapted;
    // What became of the value, or why the row was left out: its English
    // text is why.Text(), its template and values are for a translation.
    CsvReason why;
};

struct CsvAdaptResult {
    // False only when the CSV as a whole cannot be read (a quote never ends,
    // no header, no Frequency column, a column named twice); error says why.
    bool readable = false;
    std::string error;
    // The image the import would give: the original with the imported channels
    // replaced. Nothing is applied to the caller's image.
    Image image;
    std::vector<CsvReportLine> report; // in file order
    int imported = 0;                  // rows written into image, adapted ones included
    int adapted = 0;                   // of those, rows with at least one change
    int leftOut = 0;                   // rows refused
    int replaced = 0;                  // channels in use that imported rows replace
};

// Reads csv against image (its variant and kind set the band) without
// changing it. Channels get the texts and values the channel edit dialog
// would give them, as with ImportChannelsCsv. Each row that lands on a channel
// in use is reported first among its row's entries, naming what it replaces.
CsvAdaptResult AdaptChannelsCsv(const Image& image, std::string_view csv,
                                const CsvAdaptOptions& options = {});

// "adapted", "left out" or "replaces".
std::string_view ActionText(CsvReportLine::Action action);

// Where an entry is: "line 3, column 5 (Offset): \"0.6\"" with the cell
// escaped and cut, or "line 3:" for a row as a whole.
std::string CsvReportLinePlace(const CsvReportLine& entry);
// One entry for a terminal, without a line end: its cell escaped and cut as
// the strict import's messages show cells.
std::string CsvReportLineText(const CsvReportLine& entry);
// The report for a terminal: one line per entry, its cell escaped and cut as
// the strict import's messages show cells.
std::string CsvReportText(const std::vector<CsvReportLine>& report);
// The report as CSV with the header line,column,value,action,reason; cells
// escaped and cut the same way.
std::string CsvReportCsv(const std::vector<CsvReportLine>& report);
// "N rows imported (M adapted), K left out", and "; R channels in use
// replaced" when the import replaces any.
std::string CsvAdaptSummary(const CsvAdaptResult& result);

} // namespace tq
