// Channels pasted as spreadsheet text: TAB-separated text as spreadsheets put
// on the clipboard, and the rows of a paste (TSV or CSV, with or without the
// header row) turned into the CSV the channel importer reads, placed from the
// current row on.
//
// The window pastes spreadsheet text this way:
//   1. rows = IsTabSeparated(text) ? SplitTsv(text) : the fields of each record
//      of ParseCsv(text);
//   2. paste = ChannelPasteCsv(rows, currentRow, the importer's export columns);
//      a refusal is shown and nothing changes;
//   3. ImportChannelsCsv(image, paste.csv, error), which sets the channels
//      paste.rows up as the edit dialog would, or refuses and changes nothing.
// The undo step keeps ChannelRows::Take(image, paste.rows) taken before step 3.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tq {

using TextRow = std::vector<std::string>;

// Whether the first line of text holds a TAB: such text is taken as TSV.
bool IsTabSeparated(std::string_view text);

// Splits TAB-separated text into rows of fields, the records the CSV reader
// makes of the same table: fields between TABs, rows ended by LF or CR LF, a
// leading byte-order mark skipped and empty lines left out. A field that
// starts with a quote is quoted, as spreadsheets write a cell holding a TAB,
// a line end or a quote: "" in it is a quote, and it ends at the quote
// before a TAB or a line end. A quote that never closes is taken as text.
std::vector<TextRow> SplitTsv(std::string_view text);

// The same table as CSV text, each field quoted only when it has to be, CR LF
// line ends: for a TSV paste, ImportChannelsCsv(image, TsvToCsv(text)) reads
// what the CSV of the same cells gives.
std::string TsvToCsv(std::string_view text);

// The refusals of ChannelPasteCsv beside kPastePastEnd.
inline constexpr const char* kPasteNoRows = "The clipboard holds no channel rows.";
inline constexpr const char* kPasteTooManyColumns =
    "A pasted row without a header row has more cells than the export's columns.";

inline constexpr const char* kPasteColumnOrder =
    "Pasted rows without a header row are read in the export's column order: Location, Name, "
    "Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, "
    "CrossMode, Mode, TStep, Skip, Power, Comment, BatterySave, ClockShift, BusyLockout. "
    "Paste the header row with them, or a frequency column and a name column.";

struct ChannelPaste {
    std::string refusal;   // why the paste cannot go ahead; empty when it can
    std::string csv;       // the CSV for the importer: a header row and the channel rows
    std::vector<int> rows; // the channels it sets up, ascending from the start row
    // No header row, and the cells taken in the export's column order.
    bool inExportOrder = false;
};

// Turns pasted rows into CSV for the importer. The first row is the header
// when one of its cells is "Frequency"; without one the cells are taken in
// the order of exportColumns (the export layout; a row longer than that is
// refused) unless a frequency stands where that order has none, or is
// missing where it has one: then the cells are read by their looks, the
// column of frequencies (145.5, 146.520000) as the frequency and a column of
// short texts as the name, and without a column of frequencies the paste is
// refused (kPasteColumnOrder, which names the order). Rows whose cells are
// all blank are left out, short rows padded
// with empty cells. The rows go to the channels from startRow on, one after
// another, whatever Location they name; a paste past channel 199 is refused
// (kPastePastEnd), as is one without rows.
ChannelPaste ChannelPasteCsv(const std::vector<TextRow>& rows, int startRow,
                             const std::vector<std::string>& exportColumns);

} // namespace tq
