// Channels as CSV: the export layout, and an import that sets a channel up as
// the edit dialog does or refuses the row, naming its line and column.
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "files/CsvAdapt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace tq {
namespace {

// Checks the CSV export and the strict import of channels against images in memory. SampleImage
// decodes a clone file fixture, CsvWithRow builds a list of one valid row with chosen cells
// replaced, and the tests pass such text to ImportChannelsCsv and look at the texts, values and
// in-use flags it leaves, or at its error. Several tests send the result through ExportChannelsCsv
// again, so that both directions have to agree. The tests share no state: each starts from its own
// image, and kHeader is the text that both the built lists and the expected exports begin with.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,BatterySave,ClockShift,BusyLockout";

// Reads the fixture in binary mode, so that no byte is translated, and decodes it over a start-up
// image. The check is an EXPECT because gtest's ASSERT macros need a function returning void;
// after a failed decode the image is still returned and the calling test runs on.
Image SampleImage() {
    std::ifstream in(std::string(TQ_FIXTURE_DIR) + "/sample.380", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Image image = StartUpImage();
    EXPECT_EQ(DecodeCloneFile(image, bytes.str(), OpenMode::StartUp), FileResult::Ok);
    return image;
}

// A CSV with the full header and one row built from a base row with some
// cells replaced.
std::string CsvWithRow(const std::map<std::string, std::string>& cells) {
    // The base row is valid as it stands, so a refusal comes from the cells a case replaces. The
    // frequency 145.500000 lies on the 5 kHz raster, which is why TStep is 5.00; a case that moves
    // the frequency to 145.0125 has to change or empty TStep too.
    std::map<std::string, std::string> row = {
        {"Location", "20"},     {"Name", "CLUB"},       {"Frequency", "145.500000"},
        {"Duplex", ""},         {"Offset", "0.600000"}, {"Tone", ""},
        {"rToneFreq", "88.5"},  {"cToneFreq", "88.5"},  {"DtcsCode", "023"},
        {"DtcsPolarity", "NN"}, {"RxDtcsCode", "023"},  {"CrossMode", ""},
        {"Mode", "FM"},         {"TStep", "5.00"},      {"Skip", ""},
        {"Power", "High"},      {"Comment", ""},        {"BatterySave", "Off"},
        {"ClockShift", "Off"},  {"BusyLockout", "Off"}};
    // A key that is not one of kCsvColumns ends up in the map but is not written to the line, so a
    // misspelt column name in a case leaves the base row as it was.
    for (const auto& [name, value] : cells) {
        row[name] = value;
    }
    std::string line;
    for (const char* name : kCsvColumns) {
        // Cells are joined without quoting, so a comma inside a value makes one more field:
        // "145,5" turns 20 fields into 21. The comma test looks at the line so far, which means
        // the first cell, Location, must not be empty, or the separator after it would be missing.
        line += (line.empty() ? "" : ",") + row[name];
    }
    // kHeader carries no line ending of its own. With the CR LF added here the first data row
    // starts at kHeader.size() + 2, an offset that other tests use to insert or cut out a row.
    return kHeader + "\r\n" + line + "\r\n";
}

// Splits the export into lines and compares the whole list at once, so a missing, additional or
// reordered row fails as well as a wrong cell.
TEST(ChannelCsvExport, ColumnLayoutAndRows) {
    const std::string csv = ExportChannelsCsv(SampleImage());
    std::istringstream lines(csv);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        ASSERT_FALSE(line.empty());
        // getline takes away only the LF, so the CR must still be there; this is what proves the
        // CR LF line endings. It is removed before the comparison because the expected rows are
        // written without it.
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        rows.push_back(line);
    }
    // Only the five channels in use get a row, in channel order. Channel 1 sits on 145.0125 MHz,
    // which is 11601 steps of 12.5 kHz but 29002.5 steps of 5 kHz, hence 12.50. The name of
    // channel 10 starts with a plus sign and so carries a leading apostrophe that is not part of
    // the name.
    const std::vector<std::string> expected = {
        kHeader,
        "0,,145.500000,,0.600000,,88.5,88.5,023,NN,023,,FM,5.00,,Low,,Off,Off,Off",
        "1,A 0,145.012500,-,0.600000,Tone,100.0,100.0,023,NN,023,,FM,12.50,S,High,,On1,On,On",
        // The step follows the frequency, whatever the record stored, and the
        // offset the step's raster, as the dialog aligns them.
        "2,BCD_$?,173.995000,+,9.985000,DTCS,250.3,67.0,754,NN,754,,FM,5.00,,Mid,,On2,Off,Off",
        "10,'+-/\\=(,144.512500,,10.000000,Cross,118.8,127.3,023,NN,023,Tone->Tone,FM,12.50,,Low,"
        ",Off,Off,Off",
        "199,)*#,136.000000,,0.000000,DTCS,67.0,250.3,266,NN,266,,FM,5.00,S,Low,,Off,Off,Off",
    };
    EXPECT_EQ(rows, expected);
}

// Each case imports one row into channel 20 of a fresh sample image and checks only the columns it
// lists.
TEST(ChannelCsvImport, SetsTheChannelUpAsTheEditDialogDoes) {
    struct Case {
        std::map<std::string, std::string> cells;
        // Keyed by column index. The text is what MemText must hold and the number is what
        // MemValue must hold; for list columns the number is a position, such as 12 for the tone
        // 100.0Hz.
        std::map<int, std::pair<std::string, double>> columns; // text and value
    };
    // The tone cases show which cell counts. Tone keeps rToneFreq and cToneFreq apart, TSQL takes
    // cToneFreq for both directions (88.5Hz, position 8, although rToneFreq says 67.0), and Cross
    // with Tone->Tone gives the same mode 3 but keeps two different tones. Differing DCS codes
    // pass while Tone is empty. An empty TStep is filled from the frequency, and an offset of
    // 0.6125 is accepted because 145.0125 MHz is on the 12.5 kHz raster. Skip shows as a star
    // behind the frequency text.
    const Case cases[] = {
        {{{"Frequency", "145.012500"}, {"Skip", "S"}, {"TStep", ""}},
         {{ColFreq, {"145.0125*", 145.0125}}, {ColStep, {"12.5KHz", 2}}, {ColSkip, {"", 1}}}},
        {{{"Duplex", "-"}, {"Offset", "10"}},
         {{ColShiftDir, {"-Shift", 1}}, {ColOffset, {"10.0000", 10}}}},
        {{{"Offset", "0.6"}}, {{ColOffset, {"0.6000", 0.6}}}},
        {{{"Tone", "Tone"}, {"rToneFreq", "100.0"}, {"cToneFreq", "67"}},
         {{ColToneMode, {"Tone", 1}}, {ColTxTone, {"100.0Hz", 12}}, {ColRxTone, {"67.0Hz", 0}}}},
        {{{"Tone", "TSQL"}, {"rToneFreq", "67.0"}, {"cToneFreq", "88.5"}},
         {{ColToneMode, {"TSQ", 3}}, {ColTxTone, {"88.5Hz", 8}}, {ColRxTone, {"88.5Hz", 8}}}},
        {{{"Tone", "Cross"},
          {"CrossMode", "Tone->Tone"},
          {"rToneFreq", "100.0"},
          {"cToneFreq", "123.0"}},
         {{ColToneMode, {"TSQ", 3}}, {ColTxTone, {"100.0Hz", 12}}, {ColRxTone, {"123.0Hz", 18}}}},
        {{{"Tone", "DTCS"}, {"DtcsCode", "754"}, {"RxDtcsCode", "754"}},
         {{ColToneMode, {"DCS", 12}}, {ColDcs, {"754", 103}}}},
        {{{"DtcsCode", "23"}, {"RxDtcsCode", "754"}}, {{ColDcs, {"023", 0}}}},
        {{{"Power", "Mid"}, {"BatterySave", "On2"}, {"ClockShift", "On"}, {"BusyLockout", "On"}},
         {{ColPower, {"Mid", 1}},
          {ColBatterySave, {"On2", 2}},
          {ColClock, {"On", 1}},
          {ColLockout, {"On", 1}},
          {ColDashes, {"------", 0}}}},
        {{{"BatterySave", ""}, {"ClockShift", ""}, {"BusyLockout", ""}},
         {{ColBatterySave, {"Off", 0}}, {ColClock, {"Off", 0}}, {ColLockout, {"Off", 0}}}},
        {{{"Frequency", "145.0125"}, {"TStep", "12.5"}, {"Offset", "0.612500"}},
         {{ColStep, {"12.5KHz", 2}}, {ColOffset, {"0.6125", 0.6125}}}},
        {{{"BatterySave", "On3"}, {"BusyLockout", "On255"}},
         {{ColBatterySave, {"On3", 3}}, {ColLockout, {"On", 255}}}},
        {{{"Name", "ab(1)"}}, {{ColName, {"AB(1)", 0}}}},
    };
    for (const Case& c : cases) {
        Image image = SampleImage();
        std::string error;
        const std::string csv = CsvWithRow(c.cells);
        // The cases have no names, so the trace prints the whole list to tell which one failed.
        SCOPED_TRACE(csv);
        ASSERT_TRUE(ImportChannelsCsv(image, csv, error)) << error;
        EXPECT_TRUE(image.MemFlag[20]);
        EXPECT_TRUE(image.DataChanged);
        for (const auto& [column, expected] : c.columns) {
            // For the skip column only the value is compared, and for the name column only the
            // text; the other half of those pairs in the cases is a filler. Numbers are compared
            // exactly, without a tolerance, so the import must arrive at the same number as the
            // literal.
            if (column != ColSkip) {
                EXPECT_EQ(image.MemText[20][column], expected.first) << "column " << column;
            }
            if (column != ColName) {
                EXPECT_EQ(image.MemValue[20][column], expected.second) << "column " << column;
            }
        }
    }
}

TEST(ChannelCsvImport, RefusesARowNamingLineAndColumnAndChangesNothing) {
    struct Case {
        std::map<std::string, std::string> cells;
        const char* error; // start of the message
    };
    // Each case breaks one rule. Location 0 is refused only because the good row has already named
    // channel 0. 145.013 MHz is on neither raster, and 174.000001 is reported as outside the band
    // rather than off the raster. An offset of 0.6125 fails here because the frequency is 145.5
    // MHz, on the 5 kHz raster. On256 is above the highest stored value, 255, and On03 has a
    // leading zero. A comma in the frequency gives a message with a line but no column, since the
    // fields no longer match the header.
    const Case cases[] = {
        {{{"Location", "200"}}, "line 3, column 1 (Location): \"200\""},
        {{{"Location", "-1"}}, "line 3, column 1 (Location)"},
        {{{"Location", "0"}},
         "line 3, column 1 (Location): \"0\" names a channel already given on line 2"},
        {{{"Name", "TOOLONG"}}, "line 3, column 2 (Name)"},
        {{{"Name", "A.B"}}, "line 3, column 2 (Name)"},
        {{{"Frequency", ""}}, "line 3, column 3 (Frequency)"},
        {{{"Frequency", "174.000000"}},
         "line 3, column 3 (Frequency): \"174.000000\" is outside the band (136.000-173.995MHz)"},
        {{{"Frequency", "135.995"}}, "line 3, column 3 (Frequency)"},
        {{{"Frequency", "145.013"}},
         "line 3, column 3 (Frequency): \"145.013\" is not on the 5 kHz or 12.5 kHz raster"},
        // Hertz as other programs write them: a number, judged as any other.
        {{{"Frequency", "145.50001"}},
         "line 3, column 3 (Frequency): \"145.50001\" is not on the 5 kHz or 12.5 kHz raster"},
        {{{"Frequency", "146.506250"}},
         "line 3, column 3 (Frequency): \"146.506250\" is not on the 5 kHz or 12.5 kHz raster"},
        {{{"Frequency", "146.50625"}},
         "line 3, column 3 (Frequency): \"146.50625\" is not on the 5 kHz or 12.5 kHz raster"},
        {{{"Frequency", "174.000001"}},
         "line 3, column 3 (Frequency): \"174.000001\" is outside the band (136.000-173.995MHz)"},
        {{{"Frequency", "146.5.06250"}},
         "line 3, column 3 (Frequency): \"146.5.06250\" is not a frequency in MHz"},
        {{{"Frequency", "145,5"}}, "line 3: 21 fields, the header has 20"},
        {{{"Duplex", "split"}}, "line 3, column 4 (Duplex)"},
        {{{"Offset", "100.000000"}}, "line 3, column 5 (Offset)"},
        {{{"Offset", "0.612500"}},
         "line 3, column 5 (Offset): \"0.612500\" is not on the 5 kHz raster"},
        {{{"Tone", "TSQL-R"}}, "line 3, column 6 (Tone)"},
        {{{"rToneFreq", "88.0"}}, "line 3, column 7 (rToneFreq)"},
        {{{"cToneFreq", "254.1"}}, "line 3, column 8 (cToneFreq)"},
        {{{"DtcsCode", "024"}}, "line 3, column 9 (DtcsCode)"},
        {{{"Tone", "DTCS"}, {"DtcsPolarity", "RN"}}, "line 3, column 10 (DtcsPolarity)"},
        {{{"Tone", "DTCS"}, {"RxDtcsCode", "754"}}, "line 3, column 11 (RxDtcsCode)"},
        {{{"Tone", "Cross"}, {"CrossMode", "DTCS->Tone"}}, "line 3, column 12 (CrossMode)"},
        {{{"Mode", "NFM"}}, "line 3, column 13 (Mode)"},
        {{{"TStep", "6.25"}}, "line 3, column 14 (TStep)"},
        {{{"TStep", "12.50"}},
         "line 3, column 14 (TStep): \"12.50\" is not 5.00, the step the channel edit dialog"},
        {{{"Frequency", "145.0125"}, {"Offset", "0"}, {"TStep", "5.00"}},
         "line 3, column 14 (TStep): \"5.00\" is not 12.50"},
        {{{"Skip", "P"}}, "line 3, column 15 (Skip)"},
        {{{"Power", "5.0W"}}, "line 3, column 16 (Power)"},
        {{{"BatterySave", "On256"}}, "line 3, column 18 (BatterySave)"},
        {{{"BatterySave", "On03"}}, "line 3, column 18 (BatterySave)"},
        {{{"ClockShift", "Yes"}}, "line 3, column 19 (ClockShift)"},
        {{{"BusyLockout", "1"}}, "line 3, column 20 (BusyLockout)"},
        {{{"BusyLockout", "On1"}}, "line 3, column 20 (BusyLockout)"},
    };
    // Channel 0 is in use in the sample, without a name and on another frequency, so a trace of
    // this row would show in the comparison with the earlier image.
    const std::string goodRow =
        "0,GOOD,146.000000,,0.6,,88.5,88.5,023,NN,023,,FM,5.00,,Low,,Off,Off,Off\r\n";
    for (const Case& c : cases) {
        std::string csv = CsvWithRow(c.cells);
        csv.insert(kHeader.size() + 2, goodRow); // a good row first: nothing of it may stay
        SCOPED_TRACE(csv);
        Image image = SampleImage();
        // Cleared first, so that a set flag afterwards could only come from the refused import.
        image.DataChanged = false;
        const Image before = image;
        std::string error;
        EXPECT_FALSE(ImportChannelsCsv(image, csv, error));
        // Compares just the start of the message, as long as the expected text. A message shorter
        // than that is returned whole by substr and fails the comparison.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
        EXPECT_EQ(image.MemText, before.MemText);
        EXPECT_EQ(image.MemFlag, before.MemFlag);
        EXPECT_FALSE(image.DataChanged);
    }
}

// Checks the complete message, since the point is how foreign bytes are shown: bytes outside
// printable ASCII as \xHH, and no more than 40 bytes of the cell, followed by three dots if there
// were more.
TEST(ChannelCsvImport, RefusedCellsAreShownEscapedAndCut) {
    const std::string forty(40, 'A');
    struct Case {
        const char* what;
        std::string csv;
        std::string error; // the whole message
    };
    // The limit counts bytes of the cell, not of the escaped text: 39 letters and one \xFF make
    // 40, so the \xFF is still shown in full and BBB is cut. Joining "\xFF" and "BBB" at run time
    // keeps the compiler from reading one long hex escape. The NUL case passes a length of 6
    // because the string would otherwise end at the NUL. An overlong name is reported as too long
    // even if it also holds a foreign byte, so the name character case stays within 6. The header
    // case shows that even an unknown column may not appear twice.
    const Case cases[] = {
        {"escape sequence", CsvWithRow({{"Frequency", "\x1B]0;owned\x07\x1B[2J145.5"}}),
         R"(line 2, column 3 (Frequency): "\x1B]0;owned\x07\x1B[2J145.5" is not a frequency in MHz)"},
        {"NUL", CsvWithRow({{"Frequency", std::string("145\0.5", 6)}}),
         R"(line 2, column 3 (Frequency): "145\x00.5" is not a frequency in MHz)"},
        {"non-ASCII", CsvWithRow({{"Frequency", "145.5\xC2\xA0MHz"}}),
         R"(line 2, column 3 (Frequency): "145.5\xC2\xA0MHz" is not a frequency in MHz)"},
        {"3 MB", CsvWithRow({{"Frequency", std::string(3 << 20, '9')}}),
         "line 2, column 3 (Frequency): \"" + std::string(40, '9') +
             "...\" is not a frequency in MHz"},
        {"cut after escaping", CsvWithRow({{"Name", std::string(39, 'A') + "\xFF" + "BBB"}}),
         "line 2, column 2 (Name): \"" + std::string(39, 'A') +
             "\\xFF...\" is longer than 6 characters"},
        {"40 bytes, not cut", CsvWithRow({{"Name", forty}}),
         "line 2, column 2 (Name): \"" + forty + "\" is longer than 6 characters"},
        {"41 bytes", CsvWithRow({{"Name", forty + "B"}}),
         "line 2, column 2 (Name): \"" + forty + "...\" is longer than 6 characters"},
        {"name character", CsvWithRow({{"Name", "\x1B[0m"}}),
         R"(line 2, column 2 (Name): "\x1B[0m" has a character outside the radio's name characters)"},
        {"header", "Location,Frequency,\x1B[31mX,\x1B[31mX\r\n",
         R"(line 1, column 4: the column \x1B[31mX is named twice)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image = SampleImage();
        std::string error;
        EXPECT_FALSE(ImportChannelsCsv(image, c.csv, error));
        EXPECT_EQ(error, c.error);
    }
}

// A spreadsheet evaluates a cell that starts with =, + or -: such a name is
// written as '=1+1 and read back without the apostrophe; other names are
// written and read as they are.
TEST(ChannelCsvImport, FormulaLikeNamesRoundTripBehindAnApostrophe) {
    struct Case {
        const char* name;
        const char* cell; // as export writes it
    };
    // Only the first character decides. In 1+1, A=B and the name starting with a space the formula
    // character comes later, so the cell equals the name. The apostrophe is not counted in the
    // length: =ABCDE fills all 6 characters and its cell has 7.
    const Case cases[] = {
        {"=1+1", "'=1+1"},   {"+", "'+"},       {"-", "'-"},           {"=", "'="},
        {"-RPT1", "'-RPT1"}, {"+A B", "'+A B"}, {"=ABCDE", "'=ABCDE"}, {"=(", "'=("},
        {"-\\/*", "'-\\/*"}, {"RPT1", "RPT1"},  {"1+1", "1+1"},        {"A=B", "A=B"},
        {" =X", " =X"},      {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = StartUpImage(1, false);
        NewImage(image);
        std::string error;
        // A name written bare, as typed into a spreadsheet cell kept as text, imports too.
        ASSERT_TRUE(
            ImportChannelsCsv(image, CsvWithRow({{"Location", "5"}, {"Name", c.name}}), error))
            << error;
        // Checks the stored name before the export, so that an apostrophe kept by the import is
        // not hidden by the round trip.
        ASSERT_EQ(image.MemText[5][ColName], c.name);

        const std::string csv = ExportChannelsCsv(image);
        // Skips the header and its CR LF. The next line then cuts the row before the frequency,
        // which leaves just the location and the name cell.
        const std::string row = csv.substr(kHeader.size() + 2);
        EXPECT_EQ(row.substr(0, row.find(",145.5")), "5," + std::string(c.cell));

        // A second, empty image makes sure that the name found after the import comes from the
        // exported text.
        Image again = StartUpImage(1, false);
        NewImage(again);
        ASSERT_TRUE(ImportChannelsCsv(again, csv, error)) << error;
        EXPECT_EQ(again.MemText[5][ColName], c.name);
        // Exporting once more must give the same bytes, so apostrophes neither pile up nor get
        // lost over repeated round trips.
        EXPECT_EQ(ExportChannelsCsv(again), csv);
    }

    // The apostrophe is taken away only before a formula character.
    for (const char* cell : {"'RPT1", "'", "''=1", "'=1234567"}) {
        // 'RPT1 has only 5 characters, so it is refused for the apostrophe and not for its length.
        // In '=1234567 the apostrophe stands before a formula character, but 8 characters remain,
        // more than the 6 allowed.
        SCOPED_TRACE(cell);
        Image image = StartUpImage(1, false);
        std::string error;
        EXPECT_FALSE(ImportChannelsCsv(image, CsvWithRow({{"Name", cell}}), error));
        // rfind with position 0 tests whether the message starts with this text. The refused cell
        // is quoted as it was given, with its apostrophe.
        EXPECT_EQ(error.rfind("line 2, column 2 (Name): \"" + std::string(cell) + "\"", 0), 0u)
            << error;
    }
}

// The limits come from the image that receives the list. All the frequencies lie on the 5 kHz
// raster, so only the band can decide: with variant 1 and kindA false, 145.995 is accepted and
// 146.000 refused, while 136.000 passes with kindA true.
TEST(ChannelCsvImport, BandFollowsTheFileVariantAndKind) {
    struct Case {
        int variant;
        bool kindA;
        const char* frequency;
        bool accepted;
    };
    const Case cases[] = {
        {1, false, "145.995", true}, {1, false, "146.000", false}, {1, false, "143.995", false},
        {1, true, "136.000", true},  {0, false, "173.995", true},  {3, false, "174.000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        Image image = StartUpImage(c.variant, c.kindA);
        std::string error;
        EXPECT_EQ(ImportChannelsCsv(image, CsvWithRow({{"Frequency", c.frequency}}), error),
                  c.accepted)
            << error;
    }
}

TEST(ChannelCsvImport, ColumnsInAnyOrderUnknownOnesIgnoredMissingOnesFromTheTemplate) {
    Image image = SampleImage();
    // Channel 1 is in use (a name, Tone, On1, skipped): the row replaces it.
    const std::string csv = "\xEF\xBB\xBF"
                            "Extra,Frequency,Location\n"
                            "\"any, thing\",146.5,1\n\n";
    // The list above also begins with a UTF-8 byte order mark, ends its lines with LF alone, has a
    // comma inside a quoted cell and closes with a blank line; none of these may disturb the
    // import.
    std::string error;
    ASSERT_TRUE(ImportChannelsCsv(image, csv, error)) << error;
    EXPECT_EQ(image.MemText[1][ColFreq], "146.5000");
    EXPECT_EQ(image.MemText[1][ColName], "");
    // Compared with the template row rather than with fixed texts, so the test holds whatever
    // defaults the template carries.
    EXPECT_EQ(image.MemText[1][ColToneMode], image.MemText[kTemplateRow][ColToneMode]);
    EXPECT_EQ(image.MemText[1][ColShiftDir], image.MemText[kTemplateRow][ColShiftDir]);
    EXPECT_EQ(image.MemValue[1][ColStep], 0); // picked from the frequency

    for (const char* bad : {"Location,Name\n1,A\n", "Frequency\n145.5\n", "\"Location\n"}) {
        Image untouched = SampleImage();
        EXPECT_FALSE(ImportChannelsCsv(untouched, bad, error)) << bad;
        EXPECT_EQ(error.rfind("line 1", 0), 0u) << error;
    }
}

// A row replaces the whole channel it names: over a channel in use it gives
// what it gives over an empty one, in the strict and the adapting import.
TEST(ChannelCsvImport, ARowOverAChannelInUseGivesWhatItGivesOverAnEmptyOne) {
    // Formats for snprintf, each with exactly one %d for the channel number. The columns vary so
    // that different cells are left to their defaults.
    const char* rows[] = {
        "Location,Name,Frequency\n%d,SIMP,145.5\n",
        "Frequency,Location\n145.5,%d\n",
        "Location,Frequency,Duplex,Offset\n%d,145.6,+,0.6\n",
        "Location,Frequency,Tone,rToneFreq\n%d,145.6,Tone,100.0\n",
        "Location,Frequency,Skip,Power\n%d,145.6,S,Mid\n",
    };
    Image sample = SampleImage();
    // Channel 1 is in use with a shift, a tone, a skip mark and stored codes.
    ASSERT_TRUE(sample.MemFlag[1]);
    // Channel 100 must be free, or the comparison would set one used channel against another.
    ASSERT_FALSE(sample.MemFlag[100]);
    // Text and value are set together because both are compared below; a shift left over from the
    // old channel would show in the rows that have no Duplex column.
    sample.MemText[1][ColShiftDir] = "-Shift";
    sample.MemValue[1][ColShiftDir] = 1;
    for (const char* pattern : rows) {
        for (const bool adapting : {false, true}) {
            SCOPED_TRACE(std::string(pattern) + (adapting ? " adapting" : " strict"));
            // Imports the same row into the given channel, starting from the unchanged sample each
            // time: the adapting import returns its own image and the strict one works on a copy.
            // Only EXPECT is possible here, because the lambda returns a value.
            auto import = [&](int channel) {
                char csv[200];
                std::snprintf(csv, sizeof csv, pattern, channel);
                if (adapting) {
                    CsvAdaptResult result = AdaptChannelsCsv(sample, csv);
                    EXPECT_EQ(result.imported, 1);
                    // Filling in missing columns and replacing a used channel do not count as
                    // adapting.
                    EXPECT_EQ(result.adapted, 0);
                    return result.image;
                }
                Image image = sample;
                std::string error;
                EXPECT_TRUE(ImportChannelsCsv(image, csv, error)) << error;
                return image;
            };
            const Image overUsed = import(1);
            const Image overEmpty = import(100);
            // Two different channels of two images are compared, all columns at once. This works
            // because the channel number is not part of the stored columns.
            EXPECT_EQ(overUsed.MemText[1], overEmpty.MemText[100]);
            EXPECT_EQ(overUsed.MemValue[1], overEmpty.MemValue[100]);
            EXPECT_TRUE(overUsed.MemFlag[1]);
        }
    }
}

// Lists of tools that write D-STAR columns (and more) import; export keeps
// to its own 20 columns.
TEST(ChannelCsvImport, ListsWithDStarColumnsImport) {
    const std::string csv =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
        "7,RPT,145.600000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,"
        "club,CQCQCQ,,,\r\n";
    // The battery, clock and lockout columns are missing from this list and come back as Off. The
    // comment and the call signs are dropped, and so is Tone->Tone, which has no effect unless
    // Tone is Cross.
    Image image = StartUpImage(0, false);
    NewImage(image);
    std::string error;
    ASSERT_TRUE(ImportChannelsCsv(image, csv, error)) << error;
    EXPECT_EQ(image.MemText[7][ColFreq], "145.6000");
    EXPECT_EQ(image.MemText[7][ColShiftDir], "-Shift");
    EXPECT_EQ(ExportChannelsCsv(image),
              kHeader + "\r\n" +
                  "7,RPT,145.600000,-,0.600000,Tone,88.5,88.5,023,NN,023,,FM,5.00,,High,,Off,Off,"
                  "Off\r\n");
}

TEST(ChannelCsvImport, ExportedListImportsBackUnchanged) {
    const Image sample = SampleImage();
    const std::string csv = ExportChannelsCsv(sample);
    // The sample holds 136.000 and 173.995 MHz, so the receiving image needs a band wide enough
    // for both; variant 1 with kindA false would refuse the upper one.
    Image image = StartUpImage(1, true);
    NewImage(image);
    std::string error;
    ASSERT_TRUE(ImportChannelsCsv(image, csv, error)) << error;
    EXPECT_EQ(ExportChannelsCsv(image), csv);
}

} // namespace
} // namespace tq
