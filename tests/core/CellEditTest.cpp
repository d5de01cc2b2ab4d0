// One grid cell edited in place: what each column takes, the dialog's
// corrections on the way in, and the refusals that leave the image alone.
#include "core/CellEdit.h"
#include "ChannelFixture.h"
#include "core/Tables.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// EditGrid 1 selects the memory channels, with EditRow as the channel number; EditGrid 0 selects
// the rows such as RowVfo and RowRepeater.
constexpr EditContext kChannel5{.EditGrid = 1, .EditRow = 5};

// wholeDigits is the width of the box before the point. Without a point the digits fill that box
// first and the rest spill over: 1465 with width 3 gives 146 and 5, 123 with width 2 gives 12 and
// 3. Refused are a second point, nothing before the point, too many digits on either side, letters
// and empty text.
TEST(CellEditTest, TypedNumbersFillTheDialogsTwoBoxes) {
    const struct {
        const char* typed;
        std::size_t wholeDigits;
        bool ok;
        const char* whole;
        const char* decimals;
    } cases[] = {
        {"146.52", 3, true, "146", "52"}, {"1465", 3, true, "146", "5"},
        {"146", 3, true, "146", ""},      {" 145.0125 ", 3, true, "145", "0125"},
        {"0.6", 2, true, "0", "6"},       {"123", 2, true, "12", "3"},
        {"1.2.3", 2, false, "", ""},      {".5", 3, false, "", ""},
        {"1450.5", 3, false, "", ""},     {"145.01255", 3, false, "", ""},
        {"14a", 3, false, "", ""},        {"", 3, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string whole;
        std::string decimals;
        ASSERT_EQ(SplitTypedNumber(c.typed, c.wholeDigits, whole, decimals), c.ok);
        // After a refusal the two strings are not checked, so callers should not count on their
        // contents.
        if (c.ok) {
            EXPECT_EQ(whole, c.whole);
            EXPECT_EQ(decimals, c.decimals);
        }
    }
}

// column is the cell edited and checkColumn the one inspected; they differ where one edit moves
// another field. Typing 146.5130 lands on 146.5125, which is 11721 steps of 12.5 kHz but no
// multiple of 5 kHz, so the step becomes 12.5KHz. Inputs with empty text pick from a list by
// index, and the index need not be the stored number: tone mode choice 2 is stored as 3.
TEST(CellEditTest, ACellCommitsAsTheDialogsOkWithThatFieldChanged) {
    const struct {
        int column;
        CellInput input;
        int checkColumn;
        const char* text;
        double value;
    } cases[] = {
        // Decimals aligned down; the step follows the raster they land on.
        {ColFreq, {"146.5130"}, ColFreq, "146.5125", 146.5125},
        {ColFreq, {"146.5130"}, ColStep, "12.5KHz", kStep12k5},
        {ColFreq, {"147"}, ColFreq, "147.0000", 147},
        // The offset on the raster of the channel's step (5 kHz here).
        {ColOffset, {"0.065"}, ColOffset, "0.0650", 0.065},
        {ColName, {"ab-1"}, ColName, "AB-1", 0},
        {ColToneMode, {"", 2}, ColToneMode, "TSQ", 3},
        {ColTxTone, {"", 8}, ColTxTone, "88.5Hz", 8},
        {ColPower, {"", 2}, ColPower, "High", 2},
        {ColLockout, {"", 1}, ColLockout, "On", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.text + std::to_string(c.column));
        Image image = test::EmptyList();
        // Each case starts from a fresh channel on 145.5000, so no correction carries over from
        // the case before.
        test::PutChannel(image, 5, "OLD", "145", "5000");
        ASSERT_EQ(EditCell(image, kChannel5, c.column, c.input), CellRefusal::None);
        EXPECT_EQ(image.MemText[5][c.checkColumn], c.text);
        // A name is text alone, so there is no number to compare for it.
        if (c.checkColumn != ColName) {
            EXPECT_DOUBLE_EQ(image.MemValue[5][c.checkColumn], c.value);
        }
        EXPECT_TRUE(image.MemFlag[5]);
    }
}

// The refusal tells malformed input from input that is well formed but not allowed: 14.5.2 is
// BadFrequency, 200.0000 is OutsideBand. kDcsCount is tried as the first index past the end of the
// list. What may be edited depends on the row as well as the column: frequency is open on a
// channel but not on the repeater row.
TEST(CellEditTest, RefusalsLeaveTheImageAsItWas) {
    const struct {
        EditContext context;
        int column;
        CellInput input;
        CellRefusal refusal;
    } cases[] = {
        {kChannel5, ColFreq, {"200.0000"}, CellRefusal::OutsideBand},
        {kChannel5, ColFreq, {"135"}, CellRefusal::OutsideBand},
        {kChannel5, ColFreq, {"14.5.2"}, CellRefusal::BadFrequency},
        {kChannel5, ColOffset, {"123.4"}, CellRefusal::BadOffset},
        {kChannel5, ColName, {"TOOLONG"}, CellRefusal::BadName},
        {kChannel5, ColName, {"A?"}, CellRefusal::BadName},
        {kChannel5, ColDcs, {"", kDcsCount}, CellRefusal::BadChoice},
        // The step of a memory channel follows its frequency.
        {kChannel5, ColStep, {"", 1}, CellRefusal::NotEditable},
        {kChannel5, ColDashes, {"x"}, CellRefusal::NotEditable},
        {{.EditGrid = 0, .EditRow = RowRepeater}, ColFreq, {"145"}, CellRefusal::NotEditable},
        {{.EditGrid = 0, .EditRow = RowRepeater}, ColPower, {"", 0}, CellRefusal::NotEditable},
        {{.EditGrid = 0, .EditRow = RowVfo}, ColName, {"A"}, CellRefusal::NotEditable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.text + std::to_string(c.column));
        Image image = test::EmptyList();
        test::PutChannel(image, 5, "OLD", "145", "5000");
        // Both grids are compared with this copy, since the cases address memory channels as well
        // as VFO rows.
        const Image before = image;
        EXPECT_EQ(EditCell(image, c.context, c.column, c.input), c.refusal);
        EXPECT_EQ(image.MemText, before.MemText);
        EXPECT_EQ(image.VfoText, before.VfoText);
        EXPECT_EQ(image.MemFlag, before.MemFlag);
    }
}

TEST(CellEditTest, AnEmptyChannelIsSetUpFromTheTemplateRow) {
    Image image = test::EmptyList();
    // The channel has to start out unused, or the edit would not go through the template at all.
    ASSERT_FALSE(image.MemFlag[9]);
    const EditContext channel9{.EditGrid = 1, .EditRow = 9};
    ASSERT_EQ(EditCell(image, channel9, ColName, {"NEW"}), CellRefusal::None);
    // As the dialog's OK on the template's values with the name typed.
    Image byDialog = test::EmptyList();
    // The dialog's own path, open then commit, serves as the reference. Text and numbers must both
    // match it, so a cell edit cannot drift from what the dialog would store.
    DialogFields fields = OpenEditFields(byDialog, channel9);
    fields.txtName = "NEW";
    CommitEdit(byDialog, channel9, fields);
    EXPECT_TRUE(image.MemFlag[9]);
    EXPECT_EQ(image.MemText[9], byDialog.MemText[9]);
    EXPECT_EQ(image.MemValue[9], byDialog.MemValue[9]);
    // A refused cell leaves the channel empty and without the template's copy.
    Image refused = test::EmptyList();
    // The frequency is refused only once it is judged against the band, yet neither the in-use
    // flag nor any template text may remain in the row.
    ASSERT_EQ(EditCell(refused, channel9, ColFreq, {"300"}), CellRefusal::OutsideBand);
    EXPECT_FALSE(refused.MemFlag[9]);
    EXPECT_EQ(refused.MemText[9], test::EmptyList().MemText[9]);
}

TEST(CellEditTest, TheRepeaterRowKeepsTheGroupsItDoesNotUse) {
    Image image = test::EmptyList();
    const EditContext repeater{.EditGrid = 0, .EditRow = RowRepeater};
    // The row's numbers before the edit, to show that changing the offset leaves power, battery
    // save and step alone.
    const auto values = image.VfoValue[RowRepeater];
    ASSERT_EQ(EditCell(image, repeater, ColOffset, {"7.6"}), CellRefusal::None);
    EXPECT_EQ(image.VfoText[RowRepeater][ColOffset], "7.6000");
    EXPECT_EQ(image.VfoValue[RowRepeater][ColPower], values[ColPower]);
    EXPECT_EQ(image.VfoValue[RowRepeater][ColBatterySave], values[ColBatterySave]);
    EXPECT_EQ(image.VfoValue[RowRepeater][ColStep], values[ColStep]);
    // For the shift direction the choice index equals the stored number, unlike the tone mode.
    EXPECT_EQ(CurrentChoice(image, repeater, ColShiftDir), static_cast<int>(values[ColShiftDir]));
}

} // namespace
} // namespace tq
