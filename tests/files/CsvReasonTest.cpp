// The reasons of the CSV import as template and values: the English text is
// the template filled in, every reason the imports give is one of the listed
// templates, and the values go in exactly as they are.
#include "files/CsvReason.h"
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "files/CsvAdapt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace tq {
namespace {

bool IsTemplate(const std::string& pattern) {
    const auto templates = CsvReasonTemplates();
    return std::find(templates.begin(), templates.end(), pattern) != templates.end();
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(TQ_FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Image NewT() {
    Image image = StartUpImage(0, false);
    NewImage(image);
    return image;
}

TEST(CsvReason, FillPutsEachValueInItsPlaceOnce) {
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {"placed in channel %1", {"5"}, "placed in channel 5"},
        {"%1 fields, the header has %2", {"3", "21"}, "3 fields, the header has 21"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value from the file that looks like a place is not filled again.
        {"cut to 6 characters, \"%1\"", {"%2%1"}, "cut to 6 characters, \"%2%1\""},
        {"%1 fields, the header has %2", {"%2", "3"}, "%2 fields, the header has 3"},
        {"is not one of %1", {}, "is not one of %1"},
        {"100% sure, %0 and %", {"v"}, "100% sure, %0 and %"},
        {"", {"v"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FillReason(c.pattern, c.arguments), c.text);
    }
}

TEST(CsvReason, TheTemplatesAreDistinct) {
    const auto templates = CsvReasonTemplates();
    EXPECT_EQ(std::set<std::string>(templates.begin(), templates.end()).size(), templates.size());
}

// Every entry of the adapting import (adapted cells, rows left out, packing,
// a short row) and every refusal of the strict one.
TEST(CsvReason, EveryReasonIsATemplateFilledWithItsValues) {
    std::vector<CsvReportLine> entries;
    for (const CsvAdaptOptions& options :
         {CsvAdaptOptions{}, CsvAdaptOptions{.pack = true, .start = 190}}) {
        const CsvAdaptResult result = AdaptChannelsCsv(NewT(), Fixture("other-radio.csv"), options);
        ASSERT_TRUE(result.readable) << result.error;
        entries.insert(entries.end(), result.report.begin(), result.report.end());
    }
    const CsvAdaptResult shortRow =
        AdaptChannelsCsv(NewT(), "Location,Frequency,Name\r\n1,146.52\r\n");
    entries.insert(entries.end(), shortRow.report.begin(), shortRow.report.end());
    std::set<std::string> seen;
    for (const CsvReportLine& entry : entries) {
        SCOPED_TRACE(CsvReportLineText(entry));
        EXPECT_TRUE(IsTemplate(entry.why.pattern));
        EXPECT_TRUE(CsvReportLineText(entry).ends_with(": " + entry.why.Text()));
        seen.insert(entry.why.pattern);
    }
    EXPECT_TRUE(seen.count(kReasonPlaced));
    EXPECT_TRUE(seen.count(kReasonNoFreeChannel));
    EXPECT_TRUE(seen.count(kReasonFieldCount));
    EXPECT_GE(seen.size(), 10u);
    EXPECT_EQ(shortRow.report.at(0).why.arguments, (std::vector<std::string>{"2", "3"}));

    const struct {
        const char* csv;
        const char* pattern;
        std::vector<std::string> arguments;
    } strict[] = {
        {"Location,Frequency\r\n1,146.52\r\n1,146.54\r\n", kReasonChannelGiven, {"2"}},
        {"Location,Frequency\r\n200,146.52\r\n", kReasonNotAChannel, {}},
        {"Location,Frequency,Name\r\n1,146.52,TOOLONG\r\n", kReasonNameTooLong, {}},
        {"Location,Frequency,Duplex\r\n1,146.52,split\r\n",
         kReasonNotAChoice,
         {"\"\", \"-\", \"+\""}},
        {"Location,Frequency,TStep\r\n1,146.52,12.50\r\n", kReasonNotTheStep, {"5.00"}},
    };
    for (const auto& c : strict) {
        SCOPED_TRACE(c.csv);
        Image image = NewT();
        std::string error;
        CsvReason why;
        EXPECT_FALSE(ImportChannelsCsv(image, c.csv, error, &why));
        EXPECT_EQ(why.pattern, c.pattern);
        EXPECT_EQ(why.arguments, c.arguments);
        EXPECT_TRUE(error.ends_with(why.Text())) << error;
    }
    // A CSV that cannot be read at all has no row reason.
    Image image = NewT();
    std::string error;
    CsvReason why;
    EXPECT_FALSE(ImportChannelsCsv(image, "Location,Name\r\n1,A\r\n", error, &why));
    EXPECT_TRUE(why.pattern.empty());
}

} // namespace
} // namespace tq
