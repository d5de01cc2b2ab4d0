// Spreadsheet text on the clipboard: splitting TAB-separated cells, and the
// CSV a paste hands the channel importer.
#include "files/SpreadsheetPaste.h"

#include "core/ChannelMoves.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// The export's column layout, as the importer's side passes it.
const std::vector<std::string> kExport = {
    "Location",  "Name",     "Frequency",    "Duplex",      "Offset",     "Tone",       "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode",  "CrossMode",  "Mode",       "TStep",
    "Skip",      "Power",    "Comment",      "BatterySave", "ClockShift", "BusyLockout"};

// One text and the rows it must split into; what is printed when the comparison fails.
struct SplitCase {
    const char* what;
    std::string text;
    std::vector<TextRow> rows;
};

TEST(SplitTsv, GivesTheRecordsACsvOfTheSameCellsGives) {
    // Quotes count only when they enclose a whole cell; otherwise they stay as plain characters,
    // as in "x"y. An empty line gives no row, but a TAB at the end of a line gives a last empty
    // cell. The byte-order mark is a separate literal because the a after it would be read as part
    // of the hex escape.
    const SplitCase cases[] = {
        {"CR LF and LF", "a\tb\r\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"no end, byte-order mark",
         "\xEF\xBB\xBF"
         "a\tb",
         {{"a", "b"}}},
        {"empty cells and lines", "a\t\n\n\tb\t", {{"a", ""}, {"", "b", ""}}},
        {"a quoted TAB", "a\t\"x\ty\"\tc", {{"a", "x\ty", "c"}}},
        {"a quoted quote", "\"say \"\"hi\"\"\"\tb", {{"say \"hi\"", "b"}}},
        {"a quoted line end", "\"two\r\nlines\"\tb\n", {{"two\r\nlines", "b"}}},
        {"a quote that never closes", "\"open\tb", {{"\"open", "b"}}},
        {"text after a closing quote", "\"x\"y\tz", {{"\"x\"y", "z"}}},
        {"a quote inside a cell", "a\"b\tc", {{"a\"b", "c"}}},
        {"a CR inside a cell", "a\rb\tc\r", {{"a\rb", "c"}}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitTsv(c.text), c.rows) << c.what;
    }
}

TEST(SplitTsv, TsvToCsvQuotesOnlyWhatNeedsIt) {
    // The comma forces quotes round the first cell, and the second cell, q" once unquoted, is
    // quoted again with its quote doubled. Plain and empty cells stay bare, and the last row gets
    // a CR LF although the input had none.
    EXPECT_EQ(TsvToCsv("a,b\t\"q\"\"\"\tc\nx\t\ty"), "\"a,b\",\"q\"\"\",c\r\nx,,y\r\n");
    EXPECT_TRUE(IsTabSeparated("a\tb\nc"));
    // A TAB in the second line does not count when the first line has none.
    EXPECT_FALSE(IsTabSeparated("a,b\nc\td"));
}

TEST(ChannelPaste, RowsGoToTheChannelsFromTheStartRowWhateverLocationTheyName) {
    const std::vector<TextRow> rows = {
        {"Location", "Name", "Frequency"},
        {"5", "A", "145.5"},
        {" ", "", ""}, // a blank row a spreadsheet copied along
        {"9", "B, C", "146.0"},
    };
    // The paste starts at channel 20, so the locations 5 and 9 in the text are replaced by 20 and
    // 21. The blank row between them uses up no channel.
    const ChannelPaste paste = ChannelPasteCsv(rows, 20, kExport);
    EXPECT_EQ(paste.refusal, "");
    EXPECT_EQ(paste.rows, (std::vector<int>{20, 21}));
    EXPECT_EQ(paste.csv, "Location,Name,Frequency\r\n20,A,145.5\r\n21,\"B, C\",146.0\r\n");
}

TEST(ChannelPaste, WithoutAHeaderTheCellsAreInTheExportOrder) {
    // The short rows are filled with empty cells to the full 20 columns, and the locations 7 and 8
    // become 0 and 1.
    const ChannelPaste paste = ChannelPasteCsv({{"7", "A", "145.5"}, {"8", "B"}}, 0, kExport);
    EXPECT_EQ(paste.csv, "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                         "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                         "Comment,BatterySave,ClockShift,BusyLockout\r\n"
                         "0,A,145.5,,,,,,,,,,,,,,,,,\r\n"
                         "1,B,,,,,,,,,,,,,,,,,,\r\n");

    // One cell more than the export has columns cannot be matched to a header, so the paste is
    // refused.
    TextRow tooLong(kExport.size() + 1, "x");
    EXPECT_NE(ChannelPasteCsv({tooLong}, 0, kExport).refusal, "");
}

TEST(ChannelPaste, WithoutAHeaderAFrequencyElsewhereIsReadByTheCells) {
    // The columns are recognised by what the cells hold, and the CSV carries only those found,
    // with Location added last. In the two-row case the second row has an empty name and still
    // gets its own channel: 145.5,,1.
    const struct {
        const char* what;
        std::vector<TextRow> rows;
        const char* csv; // nullptr: refused, naming the order
    } cases[] = {
        {"name, frequency",
         {{"SIMPLE", "146.520000"}},
         "Frequency,Name,Location\r\n146.520000,SIMPLE,0\r\n"},
        {"frequency, name",
         {{"146.52", "SIMPLE"}, {"145.5", ""}},
         "Frequency,Name,Location\r\n146.52,SIMPLE,0\r\n145.5,,1\r\n"},
        {"a frequency alone", {{"146.52"}}, "Frequency,Location\r\n146.52,0\r\n"},
        // A long text is no name; the frequency is still found.
        {"a comment beside",
         {{"146.52", "repeater on the hill"}},
         "Frequency,Location\r\n146.52,0\r\n"},
        {"no frequency at all", {{"FOO", "BAR", "BAZ"}}, nullptr},
        // A channel number before the name is not taken for it.
        {"a frequency where the export has another column",
         {{"5", "A", "B", "145.5"}},
         "Frequency,Name,Location\r\n145.5,A,0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelPaste paste = ChannelPasteCsv(c.rows, 0, kExport);
        if (c.csv == nullptr) {
            EXPECT_EQ(paste.refusal, kPasteColumnOrder);
            // The refused case has no CSV; going on would compare a string with a null pointer.
            continue;
        }
        EXPECT_EQ(paste.refusal, "");
        EXPECT_EQ(paste.csv, c.csv);
        EXPECT_FALSE(paste.inExportOrder);
    }
    // Rows that can be in the export's order are taken so, and say it.
    EXPECT_TRUE(ChannelPasteCsv({{"7", "A", "145.5"}}, 0, kExport).inExportOrder);
    // No frequency is needed for this: a number followed by a text is enough, whereas FOO, BAR,
    // BAZ above was refused.
    EXPECT_TRUE(ChannelPasteCsv({{"7", "TOOLONGNAME"}}, 0, kExport).inExportOrder);
}

TEST(ChannelPaste, AHeaderWithoutLocationGetsOne) {
    // The header cell is matched without its trailing space, and the row with one cell is filled
    // up with an empty name before the location 3 is added.
    const ChannelPaste paste = ChannelPasteCsv({{"Frequency ", "Name"}, {"145.5"}}, 3, kExport);
    EXPECT_EQ(paste.csv, "Frequency,Name,Location\r\n145.5,,3\r\n");
}

TEST(ChannelPaste, RefusedPastChannel199OrWithoutRows) {
    const std::vector<TextRow> two = {{"0", "A", "145.5"}, {"1", "B", "145.5"}};
    // Channel 199 is the last one, so two rows starting at 198 just fit.
    EXPECT_EQ(ChannelPasteCsv(two, 198, kExport).rows, (std::vector<int>{198, 199}));
    // The second row would need channel 200. The whole paste is refused: no CSV and no rows, not
    // even for the row that would fit.
    const ChannelPaste late = ChannelPasteCsv(two, 199, kExport);
    EXPECT_EQ(late.refusal, kPastePastEnd);
    EXPECT_EQ(late.csv, "");
    EXPECT_TRUE(late.rows.empty());
    EXPECT_EQ(ChannelPasteCsv(two, -1, kExport).refusal, kPastePastEnd);
    // A header followed only by blank cells leaves nothing to paste, and is refused just like no
    // rows at all.
    EXPECT_NE(ChannelPasteCsv({{"Location", "Frequency"}, {"", ""}}, 0, kExport).refusal, "");
    EXPECT_NE(ChannelPasteCsv({}, 0, kExport).refusal, "");
}

} // namespace
} // namespace tq
