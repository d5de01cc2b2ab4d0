/*
 * Checks how an image's tables are emptied and filled with their defaults. Each cell has a text
 * and a number in parallel arrays, and memory rows also have an in-use flag, so the tests look at
 * these sides separately. SetMemTemplate fills a row that lies outside the channels and that
 * InitDataTables leaves alone. SetVFODefault reads the model option, which therefore has to be set
 * before the call.
 */
#include "core/Image.h"
#include "core/Tables.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(Store, InitDataTablesEmptiesChannelsAndKeepsTemplate) {
    Image image;
    SetMemTemplate(image);
    image.MemText[5][ColFreq] = "145.0000";
    image.MemValue[5][ColFreq] = 145;
    image.MemFlag[5] = true;
    image.VfoText[RowCall][ColStep] = "5KHz";
    image.CloneKindA = true;

    InitDataTables(image);

    // The loop covers the channels only; the template row lies beyond them and must still hold its
    // frequency afterwards.
    for (int row = 0; row < kChannelCount; ++row) {
        EXPECT_FALSE(image.MemFlag[row]);
        for (int col = 0; col < kMemCols; ++col) {
            EXPECT_EQ(image.MemText[row][col], "");
            EXPECT_EQ(image.MemValue[row][col], 0);
        }
    }
    EXPECT_EQ(image.VfoText[RowCall][ColStep], "");
    EXPECT_FALSE(image.CloneKindA);
    EXPECT_EQ(image.MemText[kTemplateRow][ColFreq], "145.0000");
}

TEST(Store, TemplateRow) {
    Image image;
    SetMemTemplate(image);
    const auto& text = image.MemText[kTemplateRow];
    const auto& value = image.MemValue[kTemplateRow];
    const std::array<const char*, 13> texts = {"145.0000", "5KHz", "None",   "88.5Hz", "88.5Hz",
                                               "023",      "None", "0.6000", "Lo",     "Off",
                                               "On",       "Off",  "Off"};
    // Frequency and offset are stored as real numbers, the other columns as codes: 88.5Hz is 8,
    // its index in the tone table. A code has a meaning only within its column, as 0 stands for
    // "On" in one and "Off" in others.
    const std::array<double, 13> values = {145.0, 0, 0, 8, 8, 0, 0, 0.6, 0, 0, 0, 0, 0};
    for (int col = 0; col < 13; ++col) {
        EXPECT_EQ(text[col], texts[col]) << col;
        EXPECT_DOUBLE_EQ(value[col], values[col]) << col;
    }
    EXPECT_EQ(text[ColName], "");
    EXPECT_EQ(value[ColSkip], 0);
    // The template is filled but never counts as a channel in use.
    EXPECT_FALSE(image.MemFlag[kTemplateRow]);
}

struct VfoDefaultCase {
    int model;
    const char* freq;
    double freqValue;
    const char* step;
    int stepCode;
};

TEST(Store, VfoDefaultsFollowTheModelOption) {
    // Model 1 differs in its step, where code 2 is the index of 12.5KHz in the step table, and
    // model 2 in its frequency.
    const VfoDefaultCase cases[] = {
        {0, "145.0000", 145.0, "5KHz", 0},
        {1, "145.0000", 145.0, "12.5KHz", 2},
        {2, "155.0000", 155.0, "5KHz", 0},
        {3, "145.0000", 145.0, "5KHz", 0},
    };
    for (const auto& c : cases) {
        Image image;
        image.settings.opbModel = c.model;
        SetVFODefault(image);
        SetMemTemplate(image);
        for (int row : {RowVfo, RowCall}) {
            EXPECT_EQ(image.VfoText[row][ColFreq], c.freq) << c.model;
            EXPECT_DOUBLE_EQ(image.VfoValue[row][ColFreq], c.freqValue) << c.model;
            EXPECT_EQ(image.VfoText[row][ColStep], c.step) << c.model;
            EXPECT_EQ(image.VfoValue[row][ColStep], c.stepCode) << c.model;
            EXPECT_EQ(image.VfoText[row][ColDashes], "------");
            EXPECT_EQ(image.VfoText[row][ColPower], "Lo");
            EXPECT_EQ(image.VfoText[row][ColBatterySave], "On");
        }
        // The template does not follow the model: it stays at 145 even for model 2, whose VFO rows
        // start at 155.
        EXPECT_DOUBLE_EQ(image.MemValue[kTemplateRow][ColFreq], 145.0);
        // The repeater row keeps its numbers but shows only its own fields.
        EXPECT_EQ(image.VfoValue[RowRepeater][ColFreq], c.freqValue);
    }
}

TEST(Store, RepeaterRowShowsOnlyItsOwnFields) {
    Image image;
    SetVFODefault(image);
    const std::array<const char*, 13> expected = {
        "", "", "Tone", "88.5Hz", "88.5Hz", "023", "-Shift", "0.6000", "", "", "", "", ""};
    for (int col = 0; col < 13; ++col) {
        EXPECT_EQ(image.VfoText[RowRepeater][col], expected[col]) << col;
    }
    // "Tone" and "-Shift" are both code 1, each in its own column.
    EXPECT_EQ(image.VfoValue[RowRepeater][ColToneMode], 1);
    EXPECT_EQ(image.VfoValue[RowRepeater][ColShiftDir], 1);
}

TEST(Store, ClearChannelEmptiesOneRowOnly) {
    Image image;
    for (int row : {4, 5, 6}) {
        image.MemFlag[row] = true;
        image.MemText[row][ColName] = "HOME";
        image.MemValue[row][ColSkip] = 1;
    }
    ClearChannel(image, 5);
    // One row below and one row past the table: both calls must return without touching anything.
    ClearChannel(image, -1);
    ClearChannel(image, kMemRows);
    EXPECT_FALSE(image.MemFlag[5]);
    EXPECT_EQ(image.MemText[5][ColName], "");
    EXPECT_EQ(image.MemValue[5][ColSkip], 0);
    EXPECT_TRUE(image.MemFlag[4]);
    EXPECT_TRUE(image.MemFlag[6]);
}

} // namespace
} // namespace tq
