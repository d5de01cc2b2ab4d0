// Opening rows in the real dialog, and what OK and Cancel leave in the store.
#include "DialogFixture.h"

#include <array>

namespace tq::ui {
namespace {

using Texts = std::array<const char*, 14>;

// Compares only the first count columns. A Texts slot left out of the initializer is a null
// pointer, so count must stop short of it: the Repeater test lists 13 texts and passes 13.
template <typename TextRow> void ExpectTexts(const TextRow& row, const Texts& expected, int count) {
    for (int col = 0; col < count; ++col) {
        EXPECT_EQ(row[col], expected[col]) << "column " << col;
    }
}

TEST_F(DialogTest, OkWritesEveryColumnOfTheChannel) {
    OpenMemory(5);
    // No step is chosen here. A memory channel keeps the step options disabled, so the expected
    // 12.5KHz comes from leaving the decimals box with 0125 in it, which picks option 2.
    FillEveryField("6000");
    QSignalSpy written(dialog.get(), &dlgModify::MemoryRowWritten);
    ClickOk();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(image.DataChanged);
    EXPECT_TRUE(image.MemFlag[5]);
    // The stored texts are joined or converted from the input: skip adds the asterisk to the
    // frequency, DCS entry 103 reads 754, the offset boxes 00 and 6000 become 0.6000, and the name
    // is stored in capitals.
    ExpectTexts(image.MemText[5],
                {"145.0125*", "12.5KHz", "TSQ", "88.5Hz", "100.0Hz", "754", "+Shift", "0.6000",
                 "Mid", "------", "On2", "On", "Off", "RPT 1"},
                14);
    const auto& v = image.MemValue[5];
    EXPECT_NEAR(v[ColFreq], 145.0125, 1e-9);
    // Indexed by column. The first entry is a filler, since the loop starts at ColStep and the
    // frequency is checked above. Tone codes are list indexes, such as 8 for 88.5Hz, but the tone
    // mode is not its option index: option 2, TSQ, is stored as 3.
    const std::array<double, 14> values{0, 2, 3, 8, 12, 103, 2, 0.6, 1, 0, 2, 1, 0, 0};
    for (int col = ColStep; col <= ColLockout; ++col) {
        EXPECT_NEAR(v[col], values[col], 1e-9) << "column " << col;
    }
    EXPECT_EQ(v[ColSkip], 1);
    // Fatal on failure, because the next line reads the first emission and would index an empty
    // list.
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.at(0).at(0).toInt(), 5);
}

TEST_F(DialogTest, OffsetAndSkipTexts) {
    struct Case {
        const char* mhz;
        const char* decimals;
        bool skip;
        const char* freqText;
        const char* offsetText;
        double offset;
    };
    const Case cases[] = {
        {"00", "6000", false, "145.0000", "0.6000", 0.6},
        {"10", "0000", true, "145.0000*", "10.0000", 10},
        {"06", "0000", false, "145.0000", "6.0000", 6},
    };
    // Each pass reopens channel 9, which the first pass puts in use, so later passes start from
    // the stored row. The third case therefore also shows that unchecking skip removes the
    // asterisk stored by the second.
    for (const Case& c : cases) {
        OpenMemory(9);
        TypeInto(dialog->txtShift, c.mhz);
        TypeInto(dialog->txtShift2, c.decimals);
        dialog->chkSkip->setChecked(c.skip);
        ClickOk();
        EXPECT_EQ(image.MemText[9][ColFreq], c.freqText);
        EXPECT_EQ(image.MemValue[9][ColSkip], c.skip ? 1 : 0);
        EXPECT_EQ(image.MemText[9][ColOffset], c.offsetText);
        EXPECT_NEAR(image.MemValue[9][ColOffset], c.offset, 1e-9);
    }
}

TEST_F(DialogTest, OkWithoutChangesRewritesTheRowInTheDialogsTexts) {
    // Channel 0 is empty in a fresh image, so it opens with the template. OK then counts as a
    // change even though nothing was edited.
    OpenMemory(0);
    ClickOk();
    EXPECT_TRUE(image.DataChanged);
    // The template's "Lo", "Off" and "On" become the dialog's texts.
    ExpectTexts(image.MemText[0],
                {"145.0000", "5KHz", "None", "88.5Hz", "88.5Hz", "023", "None", "0.6000", "Low",
                 "------", "Off", "Off", "Off", ""},
                14);
}

TEST_F(DialogTest, EmptyChannelOpensWithTheTemplateAndCancelKeepsItEmpty) {
    image.MemText[kTemplateRow][ColName] = "NEW";
    OpenMemory(199);
    EXPECT_EQ(dialog->windowTitle(), "Modify Memory Channel Parameter");
    EXPECT_EQ(dialog->lblMode->text(), "Memory");
    EXPECT_EQ(dialog->lblCH->text(), "199CH");
    EXPECT_EQ(dialog->lblMHz->text(), "(136.000-173.995MHz)");
    EXPECT_EQ(dialog->txtFreq->text(), "145");
    EXPECT_EQ(dialog->txtFreq2->text(), "0000");
    EXPECT_EQ(dialog->txtName->text(), "NEW");
    EXPECT_TRUE(dialog->txtFreq->hasFocus());
    EXPECT_EQ(dialog->txtFreq->selectedText(), "145");
    // A memory channel shows its step, here option 0 for 5KHz, but does not let the user choose
    // one.
    EXPECT_FALSE(dialog->frmStep->isEnabled());
    EXPECT_FALSE(dialog->optStep[0]->isEnabled());
    EXPECT_TRUE(dialog->optStep[0]->isChecked());
    QSignalSpy written(dialog.get(), &dlgModify::MemoryRowWritten);
    ClickCancel();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(image.MemFlag[199]);
    EXPECT_FALSE(image.DataChanged);
    EXPECT_EQ(written.count(), 0);
    // The template copy stays behind, unflagged.
    EXPECT_EQ(image.MemText[199][ColFreq], "145.0000");
}

TEST_F(DialogTest, ChannelInUseOpensWithItsValues) {
    StoreChannel(5, "145.0125*");
    // Options and lists open from the numeric codes, the offset boxes from the text: only MemText
    // receives 12.5000, and the boxes show 12 and 5000. Tone mode code 12 selects option 3, DCS.
    image.MemValue[5][ColStep] = 2;
    image.MemValue[5][ColToneMode] = 12;
    image.MemValue[5][ColDcs] = 11;
    image.MemText[5][ColOffset] = "12.5000";
    image.MemValue[5][ColShiftDir] = 1;
    image.MemValue[5][ColBatterySave] = 1;
    image.MemValue[5][ColLockout] = 1;
    image.settings.opbModel = 1;
    OpenMemory(5);
    EXPECT_EQ(dialog->lblCH->text(), "5CH");
    EXPECT_EQ(dialog->lblMHz->text(), "(144.000-145.995MHz)");
    EXPECT_EQ(dialog->txtFreq->text(), "145");
    EXPECT_EQ(dialog->txtFreq2->text(), "0125");
    EXPECT_TRUE(dialog->chkSkip->isChecked());
    EXPECT_TRUE(dialog->optStep[2]->isChecked());
    EXPECT_TRUE(dialog->optTone[3]->isChecked());
    EXPECT_EQ(dialog->cmbDCS->currentText(), "065");
    EXPECT_TRUE(dialog->optSift[1]->isChecked());
    EXPECT_EQ(dialog->txtShift->text(), "12");
    EXPECT_EQ(dialog->txtShift2->text(), "5000");
    EXPECT_TRUE(dialog->optBs[1]->isChecked());
    EXPECT_TRUE(dialog->chkBCLO->isChecked());
    EXPECT_FALSE(dialog->chkClock->isChecked());
}

TEST_F(DialogTest, HoldOpensAnEmptyChannelWithThePreviousEdit) {
    OpenMemory(3);
    TypeInto(dialog->txtFreq, "146");
    TypeInto(dialog->txtFreq2, "0125");
    TypeInto(dialog->txtName, "HOLD");
    dialog->chkSkip->setChecked(true);
    dialog->optATT[2]->setChecked(true);
    dialog->chkHold->setChecked(true);
    ClickOk();
    // A copy of the whole row, taken before the next edit, so that channel 4 can be compared with
    // what channel 3 held.
    const auto stored = image.MemText[3];

    OpenMemory(4);
    EXPECT_TRUE(dialog->chkHold->isChecked());
    EXPECT_EQ(dialog->txtFreq->text(), "146");
    EXPECT_EQ(dialog->txtFreq2->text(), "0125");
    EXPECT_EQ(dialog->txtName->text(), "HOLD");
    EXPECT_TRUE(dialog->chkSkip->isChecked());
    EXPECT_EQ(dialog->lblCH->text(), "4CH");
    // Unlike a normal memory opening, the step is offered.
    EXPECT_TRUE(dialog->frmStep->isEnabled());
    EXPECT_TRUE(dialog->optStep[6]->isEnabled());
    EXPECT_EQ(image.MemText[4][ColFreq], ""); // no template copy
    ClickOk();
    EXPECT_TRUE(image.MemFlag[4]);
    EXPECT_EQ(image.MemText[4], stored);
    EXPECT_EQ(image.MemText[4][ColFreq], "146.0125*");

    // A channel in use is filled from the store even with Hold checked.
    StoreChannel(8, "150.0000");
    OpenMemory(8);
    EXPECT_EQ(dialog->txtFreq->text(), "150");
    EXPECT_FALSE(dialog->frmStep->isEnabled());
    ClickCancel();

    // With Hold off, an empty channel opens with the template again, whose name is empty.
    dialog->chkHold->setChecked(false);
    OpenMemory(6);
    EXPECT_EQ(dialog->txtName->text(), "");
    EXPECT_EQ(dialog->txtFreq2->text(), "0000");
}

// After a Repeater-access edit the frequency boxes hold "RPT" and nothing; a
// Hold opening takes that over, and OK must still commit a whole frequency.
TEST_F(DialogTest, HoldAfterARepeaterEditCommitsAWholeFrequency) {
    OpenVfo(RowRepeater);
    ClickOk();
    dialog->chkHold->setChecked(true);
    OpenMemory(10);
    // The case depends on the decimals box still being empty after the opening. If it were filled
    // here, the commit below would prove nothing, so the test stops.
    ASSERT_EQ(dialog->txtFreq2->text(), "");
    ClickOk(); // the decimals box is never visited
    EXPECT_EQ(image.MemText[10][ColFreq], "145.0000");
    EXPECT_DOUBLE_EQ(image.MemValue[10][ColFreq], 145.0);
    EXPECT_EQ(image.MemText[10][ColStep], "5KHz");
    EXPECT_TRUE(image.MemFlag[10]);
}

TEST_F(DialogTest, RepeaterRowOffersOnlyTonesAndShift) {
    image.VfoValue[RowRepeater][ColTxTone] = 12;
    // The whole part is padded to the two digits of its box, so 5.0000 opens as 05. The commit
    // drops the padding and stores 5.0000 again.
    image.VfoText[RowRepeater][ColOffset] = "5.0000";
    OpenVfo(RowRepeater);
    EXPECT_EQ(dialog->windowTitle(), "Modifi Repeater Access Parameters");
    EXPECT_EQ(dialog->lblMode->text(), "Repeater");
    EXPECT_EQ(dialog->txtFreq->text(), "RPT");
    EXPECT_EQ(dialog->txtFreq2->text(), "");
    // The list type is spelled out because the members are pointers to different widget classes,
    // from which a braced list cannot deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{
             dialog->txtFreq, dialog->txtFreq2, dialog->frmStep, dialog->optStep[0], dialog->frmATT,
             dialog->optATT[0], dialog->frmBS, dialog->optBs[0], dialog->chkClock,
             dialog->chkBCLO}) {
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog->Frame3, dialog->optTone[0], dialog->cmbTxTone,
                                         dialog->Frame4, dialog->optSift[0], dialog->txtShift}) {
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             dialog->txtName, dialog->Label3, dialog->chkSkip, dialog->chkHold, dialog->lblCH}) {
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_FALSE(dialog->chkClock->isChecked());
    EXPECT_FALSE(dialog->txtFreq->hasFocus());
    EXPECT_TRUE(dialog->optTone[1]->isChecked());
    EXPECT_TRUE(dialog->optSift[1]->isChecked());
    EXPECT_EQ(dialog->cmbTxTone->currentText(), "100.0Hz");
    EXPECT_EQ(dialog->txtShift->text(), "05");

    // The first edit after start selects no step, power or battery save.
    dialog->optSift[2]->setChecked(true);
    QSignalSpy written(dialog.get(), &dlgModify::VfoRowWritten);
    ClickOk();
    const auto& text = image.VfoText[RowRepeater];
    const auto& value = image.VfoValue[RowRepeater];
    ExpectTexts(
        text, {"", "", "Tone", "100.0Hz", "88.5Hz", "023", "+Shift", "5.0000", "", "", "", "", ""},
        13);
    EXPECT_EQ(value[ColFreq], 0);
    EXPECT_EQ(value[ColStep], 0); // not written: kept from the defaults
    EXPECT_EQ(value[ColShiftDir], 2);
    // With no power or battery save option checked, the code of the last option, 2, is stored for
    // both, while their texts stay empty in this row.
    EXPECT_EQ(value[ColPower], 2);
    EXPECT_EQ(value[ColBatterySave], 2);
    EXPECT_EQ(value[ColClock], 0);
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.at(0).at(0).toInt(), RowRepeater);
}

TEST_F(DialogTest, VfoRowAfterTheRepeaterRowIsUsableAgain) {
    // One dialog object serves all openings. The Repeater row goes first because it disables the
    // frequency, step, power and battery save controls, which the VFO opening has to enable again.
    OpenVfo(RowRepeater);
    ClickCancel();
    image.VfoValue[RowVfo][ColStep] = 5;
    image.VfoValue[RowVfo][ColPower] = 1;
    image.VfoValue[RowVfo][ColClock] = 1;
    OpenVfo(RowVfo);
    EXPECT_EQ(dialog->windowTitle(), "Modify VFO Parameters");
    EXPECT_EQ(dialog->lblMode->text(), "VFO");
    EXPECT_EQ(dialog->txtFreq->text(), "145");
    EXPECT_EQ(dialog->txtFreq2->text(), "0000");
    EXPECT_TRUE(dialog->txtFreq->hasFocus());
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog->txtFreq2, dialog->frmStep, dialog->optStep[5],
                                         dialog->frmATT, dialog->optBs[2], dialog->chkClock}) {
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    }
    EXPECT_TRUE(dialog->optStep[5]->isChecked());
    EXPECT_TRUE(dialog->optATT[1]->isChecked());
    EXPECT_TRUE(dialog->chkClock->isChecked());
    // Leaving the decimals box puts the step back on the frequency's raster.
    QTest::mouseClick(dialog->txtFreq2, Qt::LeftButton);
    LeaveBox();
    // The decimals 0000 lie on the 5KHz raster, so option 0 replaces the stored option 5.
    EXPECT_TRUE(dialog->optStep[0]->isChecked());

    dialog->optStep[4]->setChecked(true); // chosen after leaving the box: it stays
    ClickOk();
    EXPECT_EQ(image.VfoText[RowVfo][ColStep], "20KHz");
    EXPECT_EQ(image.VfoValue[RowVfo][ColStep], 4);
    EXPECT_EQ(image.VfoText[RowVfo][ColPower], "Mid");
    // Every VFO-table commit leaves the Repeater row's meaningless texts empty.
    image.VfoText[RowRepeater][ColPower] = "Lo";
    OpenVfo(RowCall);
    EXPECT_EQ(dialog->windowTitle(), "Modify Call Channel Parameters");
    EXPECT_EQ(dialog->lblMode->text(), "Call");
    EXPECT_FALSE(dialog->txtName->isVisible());
    ClickOk();
    EXPECT_EQ(image.VfoText[RowRepeater][ColPower], "");
    EXPECT_EQ(image.VfoText[RowCall][ColPower], "Low");
}

// The codes lie past the choices: power and shift have three options each, the tone lists 39
// entries and the step seven options. Each must open and commit without being used as an index
// into them.
TEST_F(DialogTest, OddStoredCodesSelectNothingAndCommitSafely) {
    StoreChannel(2, "145.0000");
    image.MemValue[2][ColPower] = 7;
    image.MemValue[2][ColShiftDir] = 9;
    image.MemValue[2][ColTxTone] = 50;
    image.VfoValue[RowVfo][ColStep] = 12;
    OpenMemory(2);
    // The sum counts the checked power options, so zero means that none is selected.
    EXPECT_EQ(dialog->optATT[0]->isChecked() + dialog->optATT[1]->isChecked() +
                  dialog->optATT[2]->isChecked(),
              0);
    EXPECT_EQ(dialog->cmbTxTone->currentIndex(), 0);
    ClickOk();
    // With nothing selected, power and shift commit as their last option, High and +Shift. The
    // tone list has no empty state here, so code 50 falls back to entry 0, 67.0Hz.
    EXPECT_EQ(image.MemText[2][ColPower], "High");
    EXPECT_EQ(image.MemText[2][ColShiftDir], "+Shift");
    EXPECT_EQ(image.MemText[2][ColTxTone], "67.0Hz");

    OpenVfo(RowVfo);
    EXPECT_EQ(CheckedStep(), -1);
    ClickOk();
    EXPECT_EQ(image.VfoValue[RowVfo][ColStep], 12); // an unknown step is kept
}

} // namespace
} // namespace tq::ui
