// Setting fields of several channels at once, through the dialog's commit.
#include "core/BulkEdit.h"

#include "ChannelFixture.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::EmptyList;
using test::PutChannel;

class BulkEditTest : public ::testing::Test {
protected:
    BulkEditTest() {
        PutChannel(image, 0, "A", "145", "5000");
        PutChannel(image, 2, "C", "146", "0000");
        // Channel 3 tunes in 12.5 kHz steps.
        const EditContext context{.EditGrid = 1, .EditRow = 3};
        DialogFields fields = OpenEditFields(image, context);
        fields.optStep = kStep12k5;
        CommitEdit(image, context, fields);
        // The commits above raise DataChanged; it is lowered so that a test sees only what its own
        // edit does.
        image.DataChanged = false;
    }
    // Initialised before the constructor body runs, although it is declared below it, so
    // PutChannel already finds a filled image.
    Image image = EmptyList();
};

// Channel 1 is selected but empty, so it is skipped: it stays in the resulting selection yet is
// missing from the rows kept for undo.
TEST_F(BulkEditTest, SetsAFieldOnTheChannelsInUseAndLeavesEmptyOnesEmpty) {
    const Image original = image;
    BulkEdit edit;
    edit.power = 2;
    const ChannelEdit result = ApplyBulkEdit(image, {0, 1, 2}, edit);
    for (const int row : {0, 2}) {
        EXPECT_EQ(image.MemText[row][ColPower], "High") << row;
        EXPECT_EQ(image.MemValue[row][ColPower], 2) << row;
    }
    EXPECT_FALSE(image.MemFlag[1]);
    EXPECT_EQ(image.MemText[1], original.MemText[1]);
    EXPECT_EQ(image.MemValue[1], original.MemValue[1]);
    EXPECT_EQ(image.MemText[3][ColPower], "Low"); // not selected
    EXPECT_EQ(image.MemText[0][ColName], "A");    // the other fields stay
    EXPECT_EQ(image.MemText[2][ColFreq], "146.0000");
    EXPECT_TRUE(image.DataChanged);
    EXPECT_EQ(result.before.Rows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(result.selection, (std::vector<int>{0, 1, 2}));
}

// A field left unset in BulkEdit means leave it alone. Setting a field to the value the channels
// already have also counts as no change, so neither call keeps rows or raises DataChanged.
TEST_F(BulkEditTest, NothingToSetOrTheSameValuesChangeNothing) {
    EXPECT_FALSE(ApplyBulkEdit(image, {0, 2, 3}, BulkEdit{}).Changed());
    BulkEdit same;
    same.power = 0;
    same.skip = false;
    same.shift = 0;
    EXPECT_FALSE(ApplyBulkEdit(image, {0, 2, 3}, same).Changed());
    EXPECT_FALSE(image.DataChanged);
}

TEST_F(BulkEditTest, TextsAndNumbersComeOutAsTheDialogWritesThem) {
    BulkEdit edit;
    // The edit uses the dialog's option numbers, which can differ from the stored codes: tone mode
    // 2 is stored as 3, with the text "TSQ".
    edit.toneMode = 2;
    edit.txTone = 12;
    edit.rxTone = 12;
    edit.shift = 2;
    edit.offset = BulkEdit::Offset{"0", "6100"};
    edit.batterySave = 1;
    edit.clockShift = true;
    edit.busyLockout = true;
    edit.skip = true;
    ApplyBulkEdit(image, {0, 3}, edit);
    for (const int row : {0, 3}) {
        const auto& text = image.MemText[row];
        const auto& value = image.MemValue[row];
        EXPECT_EQ(text[ColToneMode], "TSQ");
        EXPECT_EQ(value[ColToneMode], 3);
        EXPECT_EQ(text[ColTxTone], "100.0Hz");
        EXPECT_EQ(text[ColRxTone], "100.0Hz");
        EXPECT_EQ(text[ColShiftDir], "+Shift");
        EXPECT_EQ(text[ColBatterySave], "On1");
        EXPECT_EQ(text[ColClock], "On");
        EXPECT_EQ(text[ColLockout], "On");
        EXPECT_EQ(value[ColSkip], 1);
        // Skip shows in two places, the number in its own column and a mark at the end of the
        // frequency text, and both must be kept in step.
        EXPECT_EQ(text[ColFreq].back(), '*'); // the skip mark
    }
    // Each channel puts the offset on the raster of its own step.
    EXPECT_EQ(image.MemText[0][ColOffset], "0.6100");
    EXPECT_DOUBLE_EQ(image.MemValue[0][ColOffset], 0.61);
    // Channel 3 has steps of 0.0125: 0.61 / 0.0125 = 48.8, which is cut to 48 steps, or 0.6000.
    // Channel 0 has steps of 0.005, and 0.61 is exactly 122 of them, so it stays.
    EXPECT_EQ(image.MemText[3][ColOffset], "0.6000");
}

} // namespace
} // namespace tq
