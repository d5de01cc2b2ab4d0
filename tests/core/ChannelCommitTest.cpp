// Opening a row of the channel store into the edit fields and committing them
// back, without the dialog: what the CSV import of the command-line tool
// relies on to give a channel the dialog's texts and values.
#include "core/ChannelCommit.h"

#include "core/Tables.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// Gives each test the default VFO rows and the channel template, which is what an empty channel
// opens from.
class EditFieldsTest : public ::testing::Test {
protected:
    EditFieldsTest() {
        InitDataTables(image);
        SetVFODefault(image);
        SetMemTemplate(image);
    }
    Image image;
};

// EditGrid 1 addresses the channel list and 0 the VFO rows; EditRow counts within that grid.
constexpr EditContext Memory(int row) {
    return {.EditGrid = 1, .EditRow = row};
}

TEST_F(EditFieldsTest, EmptyChannelOpensAsTheTemplateAndOkRewritesItInTheDialogsTexts) {
    image.MemText[kTemplateRow][ColName] = "NEW";
    const DialogFields f = OpenEditFields(image, Memory(7));
    // Opening already writes to the store: the template's texts are copied into row 7. The row
    // still counts as empty until CommitEdit sets MemFlag.
    EXPECT_EQ(image.MemText[7], image.MemText[kTemplateRow]);
    EXPECT_FALSE(image.MemFlag[7]);
    EXPECT_EQ(f.txtFreq, "145");
    EXPECT_EQ(f.txtFreq2, "0000");
    EXPECT_EQ(f.optStep, kStep5k);
    // The field pads the MHz part to two digits, "00", while the committed text is "0.6000".
    EXPECT_EQ(f.txtShift, "00");
    EXPECT_EQ(f.txtShift2, "6000");
    EXPECT_EQ(f.txtName, "NEW");

    CommitEdit(image, Memory(7), f);
    EXPECT_TRUE(image.MemFlag[7]);
    EXPECT_TRUE(image.DataChanged);
    const std::array<const char*, 14> texts = {"145.0000", "5KHz", "None",   "88.5Hz", "88.5Hz",
                                               "023",      "None", "0.6000", "Low",    "------",
                                               "Off",      "Off",  "Off",    "NEW"};
    for (int col = 0; col < 14; ++col) {
        EXPECT_EQ(image.MemText[7][col], texts[col]) << "column " << col;
    }
}

// Odd stored codes select no option and a list index outside its list keeps
// what the dialog showed; the commit then falls back the dialog's way.
TEST_F(EditFieldsTest, OddStoredCodesFallBackAsTheDialogDoes) {
    image.MemValue[kTemplateRow][ColPower] = 7;
    image.MemValue[kTemplateRow][ColShiftDir] = 9;
    image.MemValue[kTemplateRow][ColStep] = 12;
    image.MemValue[kTemplateRow][ColTxTone] = 50;
    image.MemValue[kTemplateRow][ColToneMode] = 5;
    // Passed as what the dialog currently shows. Tone 50 is outside the list, so cmbTxTone keeps
    // this 4 instead of being reset.
    DialogFields shown;
    shown.cmbTxTone = 4;
    const DialogFields f = OpenEditFields(image, Memory(2), shown);
    // -1 means that no option button is selected.
    EXPECT_EQ(f.optATT, -1);
    EXPECT_EQ(f.optSift, -1);
    EXPECT_EQ(f.optStep, -1);
    EXPECT_EQ(f.cmbTxTone, 4);
    EXPECT_EQ(f.optTone, 3);

    // Row 2 is still empty, so it opens from the template again, this time over default fields.
    // The 4 from above therefore plays no part and the tone comes out as 67.0Hz. With no option
    // selected, power falls to High and shift to +Shift.
    CommitEdit(image, Memory(2), OpenEditFields(image, Memory(2)));
    EXPECT_EQ(image.MemText[2][ColPower], "High");
    EXPECT_EQ(image.MemText[2][ColShiftDir], "+Shift");
    EXPECT_EQ(image.MemText[2][ColTxTone], "67.0Hz");
    EXPECT_EQ(image.MemText[2][ColToneMode], "DCS");
    EXPECT_EQ(image.MemValue[2][ColStep], 12); // an unknown step is kept
}

// The repeater row supplies only part of the fields. Power, step and name keep what was shown, and
// the frequency box reads "RPT".
TEST_F(EditFieldsTest, RepeaterRowTakesTonesAndShiftAndKeepsTheRestShown) {
    image.VfoValue[RowRepeater][ColTxTone] = 12;
    image.VfoValue[RowRepeater][ColShiftDir] = 1;
    image.VfoText[RowRepeater][ColOffset] = "5.0000";
    image.VfoValue[RowRepeater][ColClock] = 1;
    DialogFields shown;
    shown.optATT = 1;
    shown.optStep = 4;
    shown.txtName = "KEPT";
    shown.chkClock = true;
    const DialogFields f = OpenEditFields(image, {.EditGrid = 0, .EditRow = RowRepeater}, shown);
    EXPECT_EQ(f.txtFreq, "RPT");
    EXPECT_EQ(f.txtFreq2, "");
    EXPECT_EQ(f.cmbTxTone, 12);
    EXPECT_EQ(f.optSift, 1);
    // "5.0000" is split at the point and its MHz part padded to two digits.
    EXPECT_EQ(f.txtShift, "05");
    // The clock box is cleared even though both the stored number and the shown field are set.
    EXPECT_FALSE(f.chkClock);
    EXPECT_EQ(f.optATT, 1);
    EXPECT_EQ(f.optStep, 4);
    EXPECT_EQ(f.txtName, "KEPT");
}

// Tries one row before the channel list, one after it and one past the VFO rows. Opening must hand
// back the shown fields, and committing must leave the texts of both grids as they were.
TEST_F(EditFieldsTest, RowsOutsideTheTablesOpenAndCommitNothing) {
    const Image before = image;
    DialogFields shown;
    shown.txtName = "SAME";
    for (const EditContext context : {Memory(-1), Memory(kChannelCount),
                                      EditContext{.EditGrid = 0, .EditRow = RowRepeater + 1}}) {
        EXPECT_EQ(OpenEditFields(image, context, shown).txtName, "SAME");
        CommitEdit(image, context, shown);
    }
    EXPECT_EQ(image.MemText, before.MemText);
    EXPECT_EQ(image.VfoText, before.VfoText);
}

} // namespace
} // namespace tq
