// The key filters and the raster rules, checked over their whole input range.
#include "core/EditRules.h"

#include <gtest/gtest.h>

#include <string>

namespace tq {
namespace {

// Checks the channel edit rules in three ways: the key filters and raster rounding by sweeping
// number ranges against an expectation worked out in the test, the padding and text-splitting
// helpers against fixed examples, and the whole-channel check against a table of small images.
// Frequency and shift decimals are four digits counted in 100 Hz, so 50 stands for 5 kHz and 125
// for 12.5 kHz. The tests share no state.
TEST(KeyFilters, NameFilterPassesTheNameCharactersAndUpperCasesLetters) {
    const std::string passes = "\b #$()*+-/0123456789=ABCDEFGHIJKLMNOPQRSTUVWXYZ\\_";
    for (int code = 0; code < 256; ++code) {
        int expected = passes.find(static_cast<char>(code)) != std::string::npos ? code : 0;
        // Lower-case letters are missing from the pass list, so the line above gives them 0; this
        // replaces it with the capital, e.g. 'r' (114) becomes 'R' (82).
        if (code >= 'a' && code <= 'z') {
            expected = code - 'a' + 'A';
        }
        EXPECT_EQ(FilterNameKey(code), expected) << "code " << code;
    }
    EXPECT_EQ(FilterNameKey(0x3042), 0); // beyond ASCII
}

TEST(KeyFilters, DigitFilterPassesDigitsAndBackspaceOnly) {
    for (int code = 0; code < 256; ++code) {
        const bool passes = (code >= '0' && code <= '9') || code == kBackspace;
        EXPECT_EQ(FilterDigitKey(code), passes ? code : 0) << "code " << code;
    }
}

// For every four-digit entry the result is the largest value not above it on
// a 5 kHz or 12.5 kHz raster, and 5 kHz wins where both fit.
TEST(StepRaster, FreqStepCheckRoundsDownToTheNearestRaster) {
    for (int entry = 0; entry <= 9999; ++entry) {
        int expected = entry;
        // Ends at 0 at the latest, which fits both rasters. Entry 0130 walks down to 125, a 12.5
        // kHz multiple only; 0250 stays put and counts as 5 kHz.
        while (expected % 50 != 0 && expected % 125 != 0) {
            --expected;
        }
        char text[5];
        std::snprintf(text, sizeof text, "%04d", entry);
        const StepAlignment aligned = FreqStepCheck(text);
        // The rounded text carries no leading zeros: "0130" comes back as "125".
        ASSERT_EQ(aligned.text, std::to_string(expected)) << text;
        ASSERT_EQ(aligned.step, expected % 50 == 0 ? kStep5k : kStep12k5) << text;
    }
}

TEST(StepRaster, ShiftStepCheckFollowsTheSelectedStepFamily) {
    // Starts at -1, no step selected, which rounds by 50 like the other steps outside the 12.5 and
    // 25 kHz pair.
    for (int step = -1; step < kStepOptions; ++step) {
        const int unit = step == kStep12k5 || step == kStep25k ? 125 : 50;
        // 7 shares no factor with 50 or 125, so the sweep still meets every remainder of both.
        // Entry 0133 gives 125 or 100.
        for (int entry = 0; entry <= 9999; entry += 7) {
            char text[5];
            std::snprintf(text, sizeof text, "%04d", entry);
            ASSERT_EQ(ShiftStepCheck(text, step), std::to_string(entry - entry % unit))
                << text << " step " << step;
        }
    }
}

struct PaddingCase {
    const char* typed;
    int step;
    const char* decimals;
};

TEST(StepRaster, BoxCorrectionsPadAndAlign) {
    // Decimals are filled with zeros on the right before rounding, and the result keeps four
    // digits: "065" becomes 0650, then 0625 on the 12.5 kHz raster.
    const PaddingCase cases[] = {
        {"", kStep5k, "0000"},       {"5", 1, "5000"},          {"065", 1, "0650"},
        {"065", kStep12k5, "0625"},  {"065", kStep25k, "0625"}, {"0001", -1, "0000"},
        {"9999", kStep12k5, "9875"},
    };
    for (const PaddingCase& c : cases) {
        EXPECT_EQ(CorrectShiftDecimals(c.typed, c.step), c.decimals) << c.typed;
    }
    // Whole MHz are filled on the left instead, so "6" means 06, not 60.
    EXPECT_EQ(PadShiftMhz(""), "00");
    EXPECT_EQ(PadShiftMhz("6"), "06");
    EXPECT_EQ(PadShiftMhz("12"), "12");
}

TEST(StoredTexts, BoxesTakeTheirPartsOfTheStoredTexts) {
    EXPECT_EQ(FreqMhzPart("145.0125*"), "145");
    EXPECT_EQ(MemFreqDecimals("145.0125*"), "0125");
    EXPECT_EQ(MemFreqDecimals(""), "");
    EXPECT_EQ(VfoFreqDecimals("155.5000"), "5000");
    EXPECT_EQ(OffsetMhzPart("0.6000"), "00");
    EXPECT_EQ(OffsetMhzPart("6.0000"), "06");
    EXPECT_EQ(OffsetMhzPart("12.5000"), "12");
    EXPECT_EQ(OffsetDecimals("12.5000"), "5000");
    // An empty stored text stays empty here, whereas PadShiftMhz turns an empty box into "00".
    EXPECT_EQ(OffsetMhzPart(""), "");
}

TEST(ChannelRules, AChannelInUseIsHeldToTheBandAndRasterOfTheImagesModel) {
    const struct {
        int variant;
        bool kindA;
        const char* freq;
        bool inUse;
        ChannelRuleBreak expected;
    } cases[] = {
        {0, false, "162.5500", true, ChannelRuleBreak::None},
        {1, false, "162.5500", true, ChannelRuleBreak::OutsideBand},
        {1, true, "162.5500", true, ChannelRuleBreak::None}, // kind A: the wide band
        {1, false, "145.9950*", true, ChannelRuleBreak::None},
        {1, false, "146.0000", true, ChannelRuleBreak::OutsideBand},
        {1, false, "143.9950", true, ChannelRuleBreak::OutsideBand},
        {0, false, "145.0125", true, ChannelRuleBreak::None},
        {0, false, "145.0130*", true, ChannelRuleBreak::FrequencyOffRaster},
        {0, false, "146.5062", true, ChannelRuleBreak::FrequencyOffRaster},
        {1, false, "162.5500", false, ChannelRuleBreak::None}, // an empty channel holds nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.freq) + " variant " + std::to_string(c.variant));
        Image image;
        image.settings.opbModel = c.variant;
        image.CloneKindA = c.kindA;
        image.MemFlag[7] = c.inUse;
        image.MemText[7][ColFreq] = c.freq;
        // The offset is the same in every case, so only the model, kind, frequency and in-use flag
        // can change the result.
        image.MemText[7][ColOffset] = "0.6000";
        EXPECT_EQ(CheckMemoryChannel(image, 7), c.expected);
    }
}

} // namespace
} // namespace tq
