/*
 * Checks the fixed tables and the small text helpers against known entries and their edges. The
 * label functions take a code that may lie outside their table and answer with an empty text, so
 * callers can pass a stored code on unchecked. The band checks go by model variant and image kind
 * together. The last two tests cover the file argument from the command line and the reading of
 * numbers from stored texts.
 */
#include "core/Tables.h"
#include "core/CommandLine.h"
#include "core/Number.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(Tables, LabelTablesHaveTheirEnds) {
    EXPECT_EQ(StepName[0], "5KHz");
    EXPECT_EQ(StepName[2], "12.5KHz");
    EXPECT_EQ(StepName[6], "30KHz");
    // The step table has more slots than steps; those from 7 on are there but blank.
    for (int code = 7; code < kStepSlots; ++code) {
        EXPECT_EQ(StepLabel(code), "") << code;
    }
    EXPECT_EQ(StepLabel(19), "");
    EXPECT_EQ(StepLabel(-1), "");

    EXPECT_EQ(CtcssName[0], "67.0Hz");
    EXPECT_EQ(CtcssName[8], "88.5Hz");
    EXPECT_EQ(CtcssName[38], "250.3Hz");
    EXPECT_EQ(ToneLabel(39), "");
    EXPECT_EQ(DcsCode[0], "023");
    EXPECT_EQ(DcsCode[103], "754");
    EXPECT_EQ(DcsLabel(104), "");
}

TEST(Tables, FileLinesAreAllThirtyTwoCharacters) {
    for (const auto& row : FileHeader) {
        for (const auto& header : row) {
            // Header and trailer lines share one fixed width, so a changed text has to be padded
            // back to 32 characters.
            EXPECT_EQ(header.size(), 32u) << header;
        }
    }
    EXPECT_EQ(HeaderFor(1, true), "Korvax TQ-380E Clone A FileStart");
    EXPECT_EQ(HeaderFor(3, false), "Korvax TQ-380A Clone 0 FileStart");
    EXPECT_EQ(FileTrailer, "Korvax  TQ-380  Clone  File  End");
    EXPECT_EQ(FileTrailer.size(), 32u);
    EXPECT_EQ(AppTitle, "Korvax TQ-380 Clone Utility");
    EXPECT_EQ(GridColWidth[1], 870);
    EXPECT_EQ(GridColWidth[13], 500);
    EXPECT_EQ(GridColWidth[14], 0);
}

struct BandCase {
    int variant;
    bool kindA;
    double mhz;
    bool inside;
};

TEST(Tables, BandEdges) {
    // The lower edge belongs to the band and the upper one does not: 145.995 is inside, 146.0 is
    // outside. Variant 1 has the narrow band only while the image is not of kind A.
    const BandCase cases[] = {
        {1, false, 144.0, true},  {1, false, 145.995, true}, {1, false, 143.995, false},
        {1, false, 146.0, false}, {1, true, 136.0, true},    {1, true, 173.995, true},
        {1, true, 174.0, false},  {0, false, 136.0, true},   {0, false, 135.995, false},
        {2, true, 173.995, true}, {3, false, 174.0, false},  {3, true, 136.0, true},
        {-1, false, 136.0, true}, // no model option selected reads as variant 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInBand(c.variant, c.kindA, c.mhz), c.inside)
            << c.variant << " " << c.kindA << " " << c.mhz;
    }
    EXPECT_EQ(BandLabelFor(1, false), "(144.000-145.995MHz)");
    EXPECT_EQ(BandLabelFor(1, true), "(136.000-173.995MHz)");
}

TEST(CommandLine, OnlyAFullPairOfQuotesIsRemoved) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"/home/ham/my radio.380\"", "/home/ham/my radio.380"},
        {"/home/ham/a.380", "/home/ham/a.380"},
        {"", ""},
        {"a.380", "a.380"},
        {"\"a.380", "\"a.380"},
        {"a.380\"", "a.380\""},
        {"\"\"", ""},
        {"\"", "\""},
    };
    for (const auto& [argument, expected] : cases) {
        EXPECT_EQ(PrepareCommandFile(argument), expected) << argument;
    }
}

TEST(Number, LeadingDigitsAndOnePoint) {
    // Reading stops at the first character that does not fit: "12.5.3" ends at its second point,
    // "1E5.000" at the E, as exponents are not read, and "-3" before it has begun, which gives 0.
    const std::pair<const char*, double> cases[] = {
        {"145.5000", 145.5}, {"145.5000*", 145.5}, {"0.6000", 0.6}, {"", 0},   {".", 0},
        {"RPT", 0},          {"12.5.3", 12.5},     {"1E5.000", 1},  {"-3", 0}, {"007", 7},
        {".5", 0.5},         {"10.", 10},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(text), expected) << text;
    }
    // 400 nines exceed the largest double, about 1.8e308, and the result is then 0 rather than
    // infinity.
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), 0); // too large for a double
}

} // namespace
} // namespace tq
