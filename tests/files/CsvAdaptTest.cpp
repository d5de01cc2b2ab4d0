// Lists of other radios: each row imported as it is, adapted with a report
// line, or left out with one; the round trip of this program's own export.
#include "files/CsvAdapt.h"
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace tq {
namespace {

// The column set other radios' programming tools write.
const char* const kOtherColumns[] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// Builds one data line in the column order of kOtherColumns, starting from a row that imports
// without a report line. The replaced cells are then the only cause of an adaptation or a refusal.
std::string OtherRow(const std::map<std::string, std::string>& cells) {
    std::map<std::string, std::string> row = {{"Location", "20"},
                                              {"Name", "CLUB"},
                                              {"Frequency", "146.520000"},
                                              {"Offset", "0.000000"},
                                              {"rToneFreq", "88.5"},
                                              {"cToneFreq", "88.5"},
                                              {"DtcsCode", "023"},
                                              {"DtcsPolarity", "NN"},
                                              {"RxDtcsCode", "023"},
                                              {"CrossMode", "Tone->Tone"},
                                              {"Mode", "FM"},
                                              {"TStep", "5.00"},
                                              {"Power", "High"},
                                              {"Comment", "from another radio"}};
    for (const auto& [name, value] : cells) {
        row[name] = value;
    }
    std::string line;
    for (const char* name : kOtherColumns) {
        // Columns missing from the map, such as Duplex, Skip and URCALL, are created empty by the
        // lookup, which keeps the field count equal to the header's. As the comma depends on the
        // line being non-empty, Location must have a value.
        line += (line.empty() ? "" : ",") + row[name];
    }
    return line + "\r\n";
}

std::string OtherCsv(const std::vector<std::map<std::string, std::string>>& rows) {
    std::string csv;
    for (const char* name : kOtherColumns) {
        csv += (csv.empty() ? "" : ",") + std::string(name);
    }
    csv += "\r\n";
    for (const auto& row : rows) {
        csv += OtherRow(row);
    }
    return csv;
}

// Gives an image with no channel in use, so every set flag after an import comes from the list
// under test.
Image NewT() {
    Image image = StartUpImage(0, false); // 136.000-173.995 MHz
    NewImage(image);
    return image;
}

// One expected report line. The reason is compared only from its start, which lets a case leave
// out the end of a long message.
struct Expected {
    const char* column;
    CsvReportLine::Action action;
    const char* reason; // its start
};
constexpr auto Adapted = CsvReportLine::Action::Adapted;
constexpr auto LeftOut = CsvReportLine::Action::LeftOut;

// Each case is a list of its own with one data row, so rules that look at the whole file, such as
// the ranking of powers, see only that row.
TEST(CsvAdapt, EachRowIsImportedAdaptedOrLeftOutWithItsReport) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> cells;
        std::vector<Expected> report; // of the row, on line 2
        int channel = 20;             // where it lands, -1 when left out
        int column = -1;              // a column to check, with its text
        const char* text = "";
    };
    // A row may be adapted more than once: "Ch.20 Repeater" first loses the full stop and becomes
    // "CH20 REPEATER", then is cut to "CH20 R", which makes two report lines. A row left out
    // reports one reason: the airband row has a wrong mode as well, but only its frequency is
    // named. 146.5075 MHz is 29301.5 steps of 5 kHz and 11720.6 steps of 12.5 kHz, so it is on
    // neither raster and is left out instead of moved. The step, in contrast, follows from the
    // frequency and can be replaced.
    const Case cases[] = {
        {"long name",
         {{"Name", "Golden Gate"}},
         {{"Name", Adapted, "cut to 6 characters, \"GOLDEN\""}},
         20,
         ColName,
         "GOLDEN"},
        {"characters dropped then cut",
         {{"Name", "Ch.20 Repeater"}},
         {{"Name", Adapted,
           "dropped the characters the radio cannot show, leaving \"CH20 REPEATER\""},
          {"Name", Adapted, "cut to 6 characters, \"CH20 R\""}},
         20,
         ColName,
         "CH20 R"},
        {"lower case is raised silently", {{"Name", "club"}}, {}, 20, ColName, "CLUB"},
        {"one power in watts is the highest",
         {{"Power", "5.0W"}},
         {{"Power", Adapted, "mapped to High"}},
         20,
         ColPower,
         "High"},
        {"NFM", {{"Mode", "NFM"}}, {{"Mode", Adapted, "taken as FM"}}, 20},
        {"empty mode", {{"Mode", ""}}, {}, 20},
        {"AM", {{"Mode", "AM"}}, {{"Mode", LeftOut, "is a mode this radio does not have"}}, -1},
        {"DV", {{"Mode", "DV"}}, {{"Mode", LeftOut, "is a mode"}}, -1},
        {"70 cm",
         {{"Frequency", "446.000000"}},
         {{"Frequency", LeftOut, "is outside the band (136.000-173.995MHz)"}},
         -1},
        {"airband",
         {{"Frequency", "121.500000"}, {"Mode", "AM"}},
         {{"Frequency", LeftOut, "is outside the band"}},
         -1},
        {"off the raster, never rounded",
         {{"Frequency", "146.507500"}},
         {{"Frequency", LeftOut, "is not on the 5 kHz or 12.5 kHz raster"}},
         -1},
        {"6.25 kHz channel to the hertz",
         {{"Frequency", "146.506250"}},
         {{"Frequency", LeftOut, "is not on the 5 kHz or 12.5 kHz raster"}},
         -1},
        {"hertz outside the band",
         {{"Frequency", "446.006250"}},
         {{"Frequency", LeftOut, "is outside the band (136.000-173.995MHz)"}},
         -1},
        {"split",
         {{"Duplex", "split"}, {"Offset", "147.000000"}},
         {{"Duplex", LeftOut, "is not one of"}},
         -1},
        {"off", {{"Duplex", "off"}}, {{"Duplex", LeftOut, "is not one of"}}, -1},
        {"cross mode Tone->Tone",
         {{"Tone", "Cross"}, {"rToneFreq", "100.0"}},
         {},
         20,
         ColToneMode,
         "TSQ"},
        {"cross mode DTCS->Tone",
         {{"Tone", "Cross"}, {"CrossMode", "DTCS->Tone"}},
         {{"CrossMode", LeftOut, "is a cross mode this radio cannot represent"}},
         -1},
        {"tone outside the list",
         {{"Tone", "Tone"}, {"rToneFreq", "159.8"}},
         {{"rToneFreq", LeftOut, "is not a tone"}},
         -1},
        {"unpadded DCS code",
         {{"Tone", "DTCS"}, {"DtcsCode", "23"}, {"RxDtcsCode", "23"}},
         {},
         20,
         ColDcs,
         "023"},
        {"DCS code outside the list",
         {{"Tone", "DTCS"}, {"DtcsCode", "24"}},
         {{"DtcsCode", LeftOut, "is not one of the radio's 104 DCS codes"}},
         -1},
        {"step the frequency does not give",
         {{"TStep", "12.50"}},
         {{"TStep", Adapted, "replaced by 5.00"}},
         20,
         ColStep,
         "5KHz"},
        {"5 kHz step on the 12.5 kHz raster",
         {{"Frequency", "146.512500"}, {"TStep", "5.00"}},
         {{"TStep", Adapted, "replaced by 12.50"}},
         20,
         ColStep,
         "12.5KHz"},
        {"a step no radio has",
         {{"TStep", "6.25"}},
         {{"TStep", Adapted, "replaced by 5.00"}},
         20,
         ColStep,
         "5KHz"},
        {"location 0", {{"Location", "0"}}, {}, 0},
        {"location 199", {{"Location", "199"}}, {}, 199},
        {"location 200",
         {{"Location", "200"}},
         {{"Location", LeftOut, "is not a channel number 0 to 199"}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = NewT();
        const CsvAdaptResult result = AdaptChannelsCsv(image, OtherCsv({c.cells}));
        ASSERT_TRUE(result.readable) << result.error;
        // An ASSERT, because the loop below indexes the report with the expected count. On failure
        // the real report is printed.
        ASSERT_EQ(result.report.size(), c.report.size()) << CsvReportText(result.report);
        for (std::size_t i = 0; i < c.report.size(); ++i) {
            const CsvReportLine& line = result.report[i];
            EXPECT_EQ(line.line, 2);
            EXPECT_EQ(line.columnName, c.report[i].column);
            EXPECT_EQ(line.action, c.report[i].action);
            // rfind with position 0 succeeds only if the reason begins with the expected text.
            EXPECT_EQ(line.why.Text().rfind(c.report[i].reason, 0), 0u) << line.why.Text();
        }
        EXPECT_EQ(result.imported, c.channel >= 0 ? 1 : 0);
        EXPECT_EQ(result.leftOut, c.channel >= 0 ? 0 : 1);
        // Counts rows, not report lines: the name that is both stripped and cut gives two lines
        // and still counts as 1. A row left out is not counted as adapted, although it has a
        // report line.
        EXPECT_EQ(result.adapted, c.channel >= 0 && !c.report.empty() ? 1 : 0);
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // With c.channel at -1 no channel number matches, so the same line then demands that
            // no channel at all is in use.
            EXPECT_EQ(result.image.MemFlag[channel], channel == c.channel) << channel;
        }
        if (c.channel < 0) { // a refused row leaves its channel exactly as it was
            EXPECT_EQ(result.image.MemText, image.MemText);
            EXPECT_EQ(result.image.MemValue, image.MemValue);
        } else if (c.column >= 0) {
            EXPECT_EQ(result.image.MemText[c.channel][c.column], c.text);
        }
    }
}

// Runs one list in three ways over the same image: by its own numbers, packed from channel 0, and
// packed from channel 198. The image itself is not changed by AdaptChannelsCsv, so the runs do not
// influence each other.
TEST(CsvAdapt, LocationsWithAndWithoutPacking) {
    Image image = NewT();
    // Channels 0 and 2 are in use: packing skips them, numbering replaces them.
    std::string error;
    // The strict import sets up the two used channels. Each row also carries a name, so that a
    // later overwrite would be seen.
    ASSERT_TRUE(ImportChannelsCsv(
        image,
        OtherCsv({{{"Location", "0"}, {"Name", "KEEP0"}}, {{"Location", "2"}, {"Name", "KEEP2"}}}),
        error))
        << error;
    const std::string csv = OtherCsv({{{"Location", "1"}, {"Name", "A"}},
                                      {{"Location", "1"}, {"Name", "B"}},
                                      {{"Location", "250"}, {"Name", "C"}},
                                      {{"Location", "2"}, {"Name", "D"}, {"Mode", "AM"}},
                                      {{"Location", "3"}, {"Name", "E"}}});

    const CsvAdaptResult numbered = AdaptChannelsCsv(image, csv);
    EXPECT_EQ(numbered.imported, 2);
    // B, C and D are left out, each for its own reason. B loses to A because the first row that
    // names a channel keeps it.
    EXPECT_EQ(numbered.leftOut, 3);
    ASSERT_EQ(numbered.report.size(), 3u) << CsvReportText(numbered.report);
    EXPECT_EQ(CsvReportLineText(numbered.report[0]),
              "line 3, column 1 (Location): \"1\" left out: names a channel already imported "
              "from line 2");
    EXPECT_EQ(numbered.report[1].line, 4);
    EXPECT_EQ(numbered.report[2].columnName, "Mode");
    EXPECT_EQ(numbered.image.MemText[1][ColName], "A");
    // D named channel 2 but was left out for its mode, so the channel keeps what it held before.
    EXPECT_EQ(numbered.image.MemText[2][ColName], "KEEP2");
    EXPECT_EQ(numbered.image.MemText[3][ColName], "E");

    // Packing gives each accepted row the next free channel, so a repeated or impossible Location
    // no longer matters. Channels 0 and 2 are taken: A goes to 1, B to 3, C to 4 and E to 5. D is
    // still left out for its mode and uses up no channel.
    const CsvAdaptResult packed = AdaptChannelsCsv(image, csv, {.pack = true, .start = 0});
    EXPECT_EQ(packed.imported, 4);
    EXPECT_EQ(packed.adapted, 3); // A lands on its own Location
    EXPECT_EQ(packed.leftOut, 1);
    const std::map<int, std::string> names = {{0, "KEEP0"}, {1, "A"}, {2, "KEEP2"},
                                              {3, "B"},     {4, "C"}, {5, "E"}};
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Checks all channels, so a row placed in a second spot or a used channel that was cleared
        // would be noticed.
        ASSERT_EQ(packed.image.MemFlag[channel], names.count(channel) > 0) << channel;
    }
    for (const auto& [channel, name] : names) {
        EXPECT_EQ(packed.image.MemText[channel][ColName], name) << channel;
    }
    EXPECT_EQ(CsvReportLineText(packed.report[0]),
              "line 3, column 1 (Location): \"1\" adapted: placed in channel 3");

    // From a start channel on; what does not fit before 199 is left out.
    const CsvAdaptResult late = AdaptChannelsCsv(image, csv, {.pack = true, .start = 198});
    EXPECT_EQ(late.imported, 2);
    EXPECT_EQ(late.image.MemText[198][ColName], "A");
    EXPECT_EQ(late.image.MemText[199][ColName], "B");
    EXPECT_EQ(late.leftOut, 3);
    // The report is in file order, so its last line belongs to E, the last row.
    EXPECT_EQ(late.report.back().why.Text(), "no free channel is left from channel 198 on");

    // A list numbered from 1 without a Location column at all packs too.
    const CsvAdaptResult noLocation =
        AdaptChannelsCsv(NewT(), "Frequency,Name\r\n146.52,X\r\n", {.pack = true});
    // Without a Location there is no number to differ from, so the placement is not reported as an
    // adaptation.
    EXPECT_EQ(noLocation.imported, 1);
    EXPECT_TRUE(noLocation.report.empty());
    // The same list without packing cannot be read at all, because nothing says where its rows
    // belong.
    EXPECT_FALSE(AdaptChannelsCsv(NewT(), "Frequency,Name\r\n146.52,X\r\n").readable);
}

// Replacing a channel that was in use before the import is reported and counted apart from
// adapting, and only if the new row is really imported.
TEST(CsvAdapt, EachChannelInUseARowReplacesIsNamedAndCounted) {
    Image image = NewT();
    std::string error;
    // Channels 1, 2 and 4 are put in use and 3 stays free, so the list below meets used channels,
    // a free one, and a used one whose row is left out.
    ASSERT_TRUE(ImportChannelsCsv(image,
                                  "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Skip\r\n"
                                  "1,SIMPLX,146.520000,,,,,\r\n"
                                  "2,RPT,145.600000,-,0.6,Tone,88.5,S\r\n"
                                  "4,KEEP,145.700000,,,,,\r\n",
                                  error))
        << error;
    const std::string csv = OtherCsv({{{"Location", "1"}, {"Name", "SIMP"}},
                                      {{"Location", "2"}, {"Name", "NEW"}, {"Power", "5W"}},
                                      {{"Location", "3"}, {"Name", "FREE"}},
                                      {{"Location", "4"}, {"Name", "AIR"}, {"Mode", "AM"}}});
    // The complete report and the summary are compared as text, so the order of the lines matters
    // too: the row with the power 5W first reports its channel and then its power.
    const struct {
        const char* what;
        CsvAdaptOptions options;
        int replaced;
        std::vector<std::string> report; // in file order
        const char* summary;
    } cases[] = {
        {"numbered",
         {},
         2,
         {"line 2, column 1 (Location): \"1\" replaces: channel 1 \"SIMPLX\" 146.5200 MHz by "
          "\"SIMP\" 146.5200 MHz",
          "line 3, column 1 (Location): \"2\" replaces: channel 2 \"RPT\" 145.6000 MHz by "
          "\"NEW\" 146.5200 MHz",
          "line 3, column 16 (Power): \"5W\" adapted: mapped to High by its order among the "
          "powers of the file",
          // A row left out replaces nothing.
          "line 5, column 13 (Mode): \"AM\" left out: is a mode this radio does not have (only "
          "FM)"},
         "3 rows imported (1 adapted), 1 left out; 2 channels in use replaced"},
        {"packed: nothing in use is replaced",
         {.pack = true, .start = 0},
         0,
         {"line 2, column 1 (Location): \"1\" adapted: placed in channel 0",
          "line 3, column 1 (Location): \"2\" adapted: placed in channel 3",
          "line 3, column 16 (Power): \"5W\" adapted: mapped to High by its order among the "
          "powers of the file",
          "line 4, column 1 (Location): \"3\" adapted: placed in channel 5",
          "line 5, column 13 (Mode): \"AM\" left out: is a mode this radio does not have (only "
          "FM)"},
         "3 rows imported (3 adapted), 1 left out"},
    };
    // In the numbered run only the power counts as adapted, which gives 1. In the packed run three
    // rows move, to channels 0, 3 and 5, since 1, 2 and 4 are taken; the row that moves and also
    // has its power mapped counts once, which gives 3. The summary mentions replaced channels only
    // if there are any.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvAdaptResult result = AdaptChannelsCsv(image, csv, c.options);
        EXPECT_EQ(result.replaced, c.replaced);
        std::vector<std::string> lines;
        for (const CsvReportLine& entry : result.report) {
            lines.push_back(CsvReportLineText(entry));
        }
        EXPECT_EQ(lines, c.report);
        EXPECT_EQ(CsvAdaptSummary(result), c.summary);
    }
    // The report as CSV carries the same entries.
    const std::string reportCsv = CsvReportCsv(AdaptChannelsCsv(image, csv).report);
    // The search text starts with the line ending of the record before, so the match must begin at
    // the start of a record. The reason contains quotes, so its cell is quoted and each inner
    // quote doubled.
    EXPECT_NE(reportCsv.find("\r\n2,Location,1,replaces,\"channel 1 \"\"SIMPLX\"\" 146.5200 MHz by "
                             "\"\"SIMP\"\" 146.5200 MHz\"\r\n"),
              std::string::npos)
        << reportCsv;
}

// Powers in watts are ranked by their value within the file, while names are mapped by their
// meaning. A rank needs all rows, so a single row cannot be judged without the rest of the list.
TEST(CsvAdapt, PowersMapByTheirOrderAmongTheFilesPowers) {
    const std::string csv = OtherCsv({{{"Location", "0"}, {"Power", "0.5W"}},
                                      {{"Location", "1"}, {"Power", "1.0W"}},
                                      {{"Location", "2"}, {"Power", "5.0W"}},
                                      {{"Location", "3"}, {"Power", "5W"}},
                                      {{"Location", "4"}, {"Power", "Low"}},
                                      {{"Location", "5"}, {"Power", "L"}},
                                      {{"Location", "6"}, {"Power", "Med"}},
                                      {{"Location", "7"}, {"Power", "Turbo"}},
                                      {{"Location", "8"}, {"Power", "lots"}}});
    const CsvAdaptResult result = AdaptChannelsCsv(NewT(), csv);
    // The distinct watt values are 0.5, 1 and 5, which become Low, Mid and High. 5.0W and 5W are
    // the same number and share a rank. Low, L, Med and Turbo are understood as names.
    const char* expected[] = {"Low", "Mid", "High", "High", "Low", "Low", "Mid", "High"};
    // Covers channels 0 to 7 only, because the ninth row has a power that cannot be understood and
    // is left out.
    for (int channel = 0; channel < 8; ++channel) {
        EXPECT_EQ(result.image.MemText[channel][ColPower], expected[channel]) << channel;
    }
    EXPECT_FALSE(result.image.MemFlag[8]);
    // Eight rows are imported, and all but the one with Low needed a change: four in watts and the
    // three other names.
    EXPECT_EQ(result.adapted, 7); // "Low" is this radio's own
    EXPECT_EQ(result.report.back().why.Text().rfind("is neither a power in watts", 0), 0u);
}

// Returns a fixture's bytes unchanged; binary mode keeps the line endings as they are in the file.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(TQ_FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Imports a larger list and then checks it through a saved file, so a channel must survive both
// the adapting and the encoding.
TEST(CsvAdapt, AMixedListOfAnotherRadio) {
    const CsvAdaptResult result = AdaptChannelsCsv(NewT(), Fixture("other-radio.csv"));
    ASSERT_TRUE(result.readable) << result.error;
    // Adapted rows are part of the imported ones, so the list has 23 + 18 = 41 rows in all. The
    // table below has one entry for each of the 23.
    EXPECT_EQ(result.imported, 23);
    EXPECT_EQ(result.adapted, 13);
    EXPECT_EQ(result.leftOut, 18);

    // What the saved file holds, channel by channel: frequency, step, tone
    // mode, TX / RX tone, DCS, shift, offset, power, name.
    Image saved = result.image;
    // The encoded bytes are decoded into a separate start-up image. What is compared below is
    // therefore what the file format kept, not what the import left in memory.
    Image reopened = StartUpImage();
    ASSERT_EQ(DecodeCloneFile(reopened, EncodeCloneFileBytes(saved), OpenMode::StartUp),
              FileResult::Ok);
    // Each string joins ten columns with spaces, in the order of the loop below; a change to one
    // needs the same change to the other. Channel 17 shows the step following the frequency,
    // 12.5KHz for 146.5125 MHz, and channel 16 shows TSQ with two different tones.
    const std::map<int, std::string> expected = {
        {0, "146.7400 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low LOC0"},
        {1, "146.5200 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Mid CALLIN"},
        {3, "146.9400 5KHz Tone 100.0Hz 88.5Hz 023 -Shift 0.6000 Mid RPT-A"},
        {4, "147.3000 5KHz TSQ 123.0Hz 123.0Hz 023 +Shift 0.6000 Mid RPT B"},
        {7, "146.5500 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Mid NFM CH"},
        {12, "146.4600 5KHz DCS 88.5Hz 88.5Hz 023 None 0.0000 Mid DCS23"},
        {16, "146.5150 5KHz TSQ 100.0Hz 123.0Hz 023 None 0.0000 Mid X-TT"},
        {17, "146.5125 12.5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low 12K5"},
        {18, "146.5250 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low BAD ST"},
        {19, "146.5300 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low MLAUT"},
        {20, "146.5400 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low CH20"},
        {21, "146.5650* 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low SIMPLE"},
        {22, "146.5800 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low LOWPWR"},
        {23, "146.5950 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low NOMODE"},
        {24, "146.6100 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low PLAIN"},
        {27, "173.9950 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low 2M HI"},
        {29, "136.0000 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low LOEDGE"},
        {30, "162.5500 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low WX2"},
        {31, "162.4750 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low WX3"},
        {36, "156.8000 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 High MARINE"},
        {37, "147.0000 5KHz Tone 141.3Hz 88.5Hz 023 +Shift 0.6000 Low RPT D"},
        {40, "146.6200 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low MEGA"},
        {199, "146.7600 5KHz None 88.5Hz 88.5Hz 023 None 0.0000 Low LOC199"},
    };
    for (int channel = 0; channel < kChannelCount; ++channel) {
        SCOPED_TRACE(channel);
        const auto it = expected.find(channel);
        // Channels missing from the table must not be in use, which catches a left-out row that
        // still reached the image.
        ASSERT_EQ(reopened.MemFlag[channel], it != expected.end());
        if (it == expected.end()) {
            // Nothing is compared for an unused channel, since its columns have no entry in the
            // table.
            continue;
        }
        const auto& text = reopened.MemText[channel];
        std::string shown;
        for (int column : {ColFreq, ColStep, ColToneMode, ColTxTone, ColRxTone, ColDcs, ColShiftDir,
                           ColOffset, ColPower, ColName}) {
            shown += (shown.empty() ? "" : " ") + text[column];
        }
        EXPECT_EQ(shown, it->second);
    }
    // Line 33 names channel 3 again: the first row keeps it.
    EXPECT_EQ(reopened.MemText[3][ColName], "RPT-A");
}

// Every value export writes comes back, strictly and adapting: each stored
// battery-save and lockout byte, and each step a record can hold.
TEST(CsvAdapt, ExportImportsBackUnchanged) {
    // Lives outside the loop, so the list grows with every pass up to 200 channels. From code 200
    // on, code % 200 starts again at channel 0 and the import replaces channels written earlier.
    Image image = NewT();
    for (int code = 0; code <= 255; ++code) {
        std::string error;
        // Creates the channel first, as only channels in use are exported. Odd codes get 145.0125
        // MHz and even ones 145.5 MHz, so both steps occur; the empty TStep lets the import pick
        // the step.
        ASSERT_TRUE(
            ImportChannelsCsv(image,
                              OtherCsv({{{"Location", std::to_string(code % 200)},
                                         {"Frequency", code % 2 ? "145.012500" : "145.500000"},
                                         {"TStep", ""}}}),
                              error));
        // These values are written past the import, straight into the image, as a record read from
        // a radio could hold them.
        image.MemValue[code % 200][ColBatterySave] = code;
        image.MemText[code % 200][ColBatterySave] = "on" + std::to_string(code);
        // Another channel, 100 further on, so that the two bytes are not tested on the same
        // channel. Up to code 99 that channel is not in use yet; code 100 lands on channel 0,
        // which is.
        image.MemValue[(code + 100) % 200][ColLockout] = code;
        // Deliberately unrelated to the frequency: code 5 stores step 5 on a channel at 145.0125
        // MHz. The export must not pass such a step on, or the import would refuse or replace it.
        image.MemValue[code % 200][ColStep] = code % 7; // what a radio may have stored
        const std::string csv = ExportChannelsCsv(image);
        for (bool adapting : {false, true}) {
            SCOPED_TRACE(std::to_string(code) + (adapting ? " adapting" : " strict"));
            // Starts empty for each kind of import, so all it holds afterwards comes from the
            // exported text.
            Image again = NewT();
            if (adapting) {
                CsvAdaptResult result = AdaptChannelsCsv(again, csv);
                EXPECT_EQ(result.leftOut, 0);
                // The program's own export must pass the adapting import without a single report
                // line, not merely without rows left out.
                EXPECT_TRUE(result.report.empty()) << CsvReportText(result.report);
                again = result.image;
            } else {
                ASSERT_TRUE(ImportChannelsCsv(again, csv, error)) << error;
            }
            // Compares the text first, which covers all the exported channels at once; the checks
            // after it look at the stored values behind the text.
            EXPECT_EQ(ExportChannelsCsv(again), csv);
            EXPECT_EQ(again.MemValue[code % 200][ColBatterySave], code);
            // An unused channel is not exported, so its lockout byte does not reach the new image
            // and 0 is expected there.
            EXPECT_EQ(again.MemValue[(code + 100) % 200][ColLockout],
                      image.MemFlag[(code + 100) % 200] ? code : 0);
            // The step comes back as the frequency demands, not as it was stored. Odd codes sit on
            // 145.0125 MHz and give 2, the 12.5 kHz step; even ones give 0, the 5 kHz step. 200 is
            // even, so code % 200 keeps the parity.
            EXPECT_EQ(again.MemValue[code % 200][ColStep], code % 2 ? 2 : 0);
        }
    }
}

// The report is meant to be opened in a spreadsheet, so cells taken from a foreign list must not
// act as formulas or carry control bytes. The second row has its own Location, so that its mode is
// the reason it is left out and not a repeated channel.
TEST(CsvAdapt, ReportAsCsvEscapesCutsAndDisarmsCells) {
    const CsvAdaptResult result = AdaptChannelsCsv(
        NewT(), OtherCsv({{{"Name", "=HYPERLINK(\"x\")"}},
                          {{"Location", "21"}, {"Mode", "\x1B[2J" + std::string(50, 'A')}}}));
    // The name loses its quotes and is raised to capitals, then cut to =HYPER, which gives two
    // lines for row 2. The value column shows the cell as it was given, with an apostrophe before
    // the equals sign. The mode is cut at 40 bytes: the escape byte and the three characters after
    // it make 4, so 36 of the 50 letters remain.
    const std::string expected =
        "line,column,value,action,reason\r\n"
        "2,Name,\"'=HYPERLINK(\"\"x\"\")\",adapted,\"dropped the characters the radio cannot "
        "show, leaving \"\"=HYPERLINK(X)\"\"\"\r\n"
        "2,Name,\"'=HYPERLINK(\"\"x\"\")\",adapted,\"cut to 6 characters, \"\"=HYPER\"\"\"\r\n"
        "3,Mode,\\x1B[2J" +
        std::string(36, 'A') + "...,left out,is a mode this radio does not have (only FM)\r\n";
    EXPECT_EQ(CsvReportCsv(result.report), expected);
    // Two report lines for the name count as one adapted row, and the summary uses the singular
    // for one row.
    EXPECT_EQ(CsvAdaptSummary(result), "1 row imported (1 adapted), 1 left out");
}

} // namespace
} // namespace tq
