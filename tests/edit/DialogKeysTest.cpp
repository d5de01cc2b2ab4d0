// The real dialog's captions, and keys typed into it: the filters, the focus
// advance, and the corrections made as a box is left.
#include "DialogFixture.h"

#include <QApplication>
#include <QClipboard>

namespace tq::ui {
namespace {

// Checks the lists and limits straight after construction, before any row is opened. List
// positions matter as well as texts, because the position is the code stored in the image: entry 8
// is committed as 8 and reads 88.5Hz.
TEST_F(DialogTest, ListsHoldTheTablesAndStartOnTheirFirstEntry) {
    for (QComboBox* list : {dialog->cmbTxTone, dialog->cmbRxTone}) {
        ASSERT_EQ(list->count(), 39);
        EXPECT_EQ(list->itemText(0), "67.0Hz");
        EXPECT_EQ(list->itemText(8), "88.5Hz");
        EXPECT_EQ(list->itemText(38), "250.3Hz");
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_FALSE(list->isEditable());
    }
    ASSERT_EQ(dialog->cmbDCS->count(), 104);
    EXPECT_EQ(dialog->cmbDCS->itemText(0), "023");
    EXPECT_EQ(dialog->cmbDCS->itemText(103), "754");
    EXPECT_EQ(dialog->cmbDCS->currentIndex(), 0);
    EXPECT_EQ(dialog->optStep[2]->text(), "12.5KHz");
    EXPECT_EQ(dialog->optBs[1]->text(), "On1");
    EXPECT_EQ(dialog->txtFreq->Limit(), 3);
    EXPECT_EQ(dialog->txtFreq2->Limit(), 4);
    EXPECT_EQ(dialog->txtShift->Limit(), 2);
    EXPECT_EQ(dialog->txtShift2->Limit(), 4);
    EXPECT_EQ(dialog->txtName->Limit(), 6);
}

TEST_F(DialogTest, FramesOptionsAndButtonsCarryTheirCaptions) {
    // The options are held in vectors because the groups differ in size, from three to seven.
    // Their order is that of the option arrays, whose indexes the other tests use to select a
    // choice.
    const struct {
        const QGroupBox* frame;
        const char* title;
        std::vector<QRadioButton*> options;
        QStringList captions;
    } groups[] = {
        {dialog->frmStep,
         "Tuning Step",
         {dialog->optStep.begin(), dialog->optStep.end()},
         {"5KHz", "10KHz", "12.5KHz", "15KHz", "20KHz", "25KHz", "30KHz"}},
        {dialog->Frame3,
         "Tone / TSQ / DCS",
         {dialog->optTone.begin(), dialog->optTone.end()},
         {"None", "Tone", "TSQ", "DCS"}},
        {dialog->Frame4,
         "Shift",
         {dialog->optSift.begin(), dialog->optSift.end()},
         {"None", "-Shift", "+Shift"}},
        {dialog->frmATT,
         "Tx Power",
         {dialog->optATT.begin(), dialog->optATT.end()},
         {"Low", "Mid", "High"}},
        {dialog->frmBS,
         "Battery Save",
         {dialog->optBs.begin(), dialog->optBs.end()},
         {"Off", "On1", "On2"}},
    };
    for (const auto& group : groups) {
        EXPECT_EQ(group.frame->title(), QString::fromLatin1(group.title));
        QStringList captions;
        for (const QRadioButton* option : group.options) {
            captions.append(option->text());
        }
        // Comparing the whole list catches a missing, extra or swapped option, not just a wrong
        // caption.
        EXPECT_EQ(captions, group.captions);
    }
    // The common base class lets check boxes and push buttons share one table; Label3 is a label
    // and is checked separately.
    const std::pair<const QAbstractButton*, const char*> buttons[] = {
        {dialog->chkClock, "Clock Shift"}, {dialog->chkBCLO, "Busy Channel Lock Out"},
        {dialog->chkSkip, "Skip"},         {dialog->chkHold, "Hold"},
        {dialog->OKButton, "OK"},          {dialog->CancelButton, "Cancel"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), QString::fromLatin1(caption));
    }
    EXPECT_EQ(dialog->Label3->text(), "Name");
}

TEST_F(DialogTest, ThreeDigitsInTheMhzBoxMoveTheFocusOn) {
    OpenMemory(0);
    TypeInto(dialog->txtFreq, "146");
    EXPECT_EQ(dialog->txtFreq->text(), "146");
    EXPECT_TRUE(dialog->txtFreq2->hasFocus());
    // The next box arrives with its text selected, so the next digit typed replaces 0000 instead
    // of being added to it.
    EXPECT_EQ(dialog->txtFreq2->selectedText(), "0000");
}

TEST_F(DialogTest, AnyKeyAtTheAdvanceLengthMovesTheFocus) {
    OpenMemory(0);
    // The focus moves on a key pressed while the box holds one character less than its limit, even
    // if the filter discards that key. Here 14 is in the box when x arrives.
    TypeInto(dialog->txtFreq, "14x");
    EXPECT_TRUE(dialog->txtFreq2->hasFocus());
    EXPECT_EQ(dialog->txtFreq->text(), "145"); // 14 was out of band as the box was left

    TypeInto(dialog->txtShift, "0");
    EXPECT_TRUE(dialog->txtShift->hasFocus());
    // The same rule with a limit of two: the box holds one digit, so even Backspace moves on.
    QTest::keyClick(dialog->txtShift, Qt::Key_Backspace);
    EXPECT_TRUE(dialog->txtShift2->hasFocus());
    EXPECT_EQ(dialog->txtShift->text(), "00"); // padded as it was left
    EXPECT_EQ(dialog->txtShift2->selectedText(), "6000");
}

TEST_F(DialogTest, DigitBoxesDiscardEverythingButDigits) {
    OpenMemory(0);
    TypeInto(dialog->txtFreq2, "1a.-2 3x4");
    EXPECT_EQ(dialog->txtFreq2->text(), "1234");
    QTest::keyClick(dialog->txtFreq2, Qt::Key_Backspace);
    EXPECT_EQ(dialog->txtFreq2->text(), "123");
    QTest::keyClicks(dialog->txtFreq2, "56");
    EXPECT_EQ(dialog->txtFreq2->text(), "1235"); // the fifth digit is refused
}

TEST_F(DialogTest, NameFilterUpperCasesAndRefusesTheRest) {
    OpenMemory(0);
    TypeInto(dialog->txtName, "abc");
    EXPECT_EQ(dialog->txtName->text(), "ABC");
    QTest::keyClicks(dialog->txtName, "?.%");
    EXPECT_EQ(dialog->txtName->text(), "ABC");
    // Only three places are left after ABC. The characters -, / and 1 are accepted and fill the
    // box to its limit of six, so z is refused for length, not for its kind.
    QTest::keyClicks(dialog->txtName, "-/1z");
    EXPECT_EQ(dialog->txtName->text(), "ABC-/1");
    EXPECT_TRUE(dialog->txtName->hasFocus()); // the name box never moves on
}

TEST_F(DialogTest, PastedTextIsFilteredLikeTypedText) {
    OpenMemory(0);
    QApplication::clipboard()->setText("x1?2.");
    // Typing one digit first shows that pasted text is added to what the box holds: 9 followed by
    // the digits 1 and 2 gives 912.
    TypeInto(dialog->txtFreq2, "9");
    dialog->txtFreq2->paste();
    EXPECT_EQ(dialog->txtFreq2->text(), "912");
    QApplication::clipboard()->setText("3456");
    dialog->txtFreq2->paste();
    EXPECT_EQ(dialog->txtFreq2->text(), "9123"); // cut to the box's four digits

    QApplication::clipboard()->setText("ab?c%d");
    dialog->txtName->clear();
    dialog->txtName->paste();
    EXPECT_EQ(dialog->txtName->text(), "ABCD");
    // Shift+Insert pastes through the same filter; Ctrl+V is a control key
    // and discarded like any other.
    QApplication::clipboard()->setText("e?");
    QTest::keyClick(dialog->txtName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog->txtName->text(), "ABCD");
    QTest::keyClick(dialog->txtName, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(dialog->txtName->text(), "ABCDE");
}

TEST_F(DialogTest, FilteringLeavesStoredCharactersAlone) {
    StoreChannel(0, "145.0000");
    image.MemText[0][ColName] = "A?B";
    OpenMemory(0);
    // Moves the caret to the end without a selection, so the keys are added after A?B instead of
    // replacing it. The filter acts on incoming characters only: the stored question mark stays
    // and the typed one is dropped.
    dialog->txtName->end(false);
    QTest::keyClicks(dialog->txtName, "c?");
    EXPECT_EQ(dialog->txtName->text(), "A?BC");
}

// A QDialog normally clicks its default button on Enter and closes on Escape. Here a key press
// must do neither, whichever kind of control has the focus, including the OK button itself.
TEST_F(DialogTest, EnterAndEscapePressNoButton) {
    OpenMemory(0);
    QSignalSpy written(dialog.get(), &dlgModify::MemoryRowWritten);
    for (QWidget* w : std::initializer_list<QWidget*>{dialog->txtFreq, dialog->txtName,
                                                      dialog->chkClock, dialog->OKButton}) {
        w->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(w, key);
            EXPECT_TRUE(dialog->isVisible()) << w->metaObject()->className() << " " << key;
        }
    }
    EXPECT_EQ(written.count(), 0);
    EXPECT_FALSE(image.MemFlag[0]);
    EXPECT_FALSE(dialog->OKButton->isDefault());
    EXPECT_FALSE(dialog->CancelButton->isDefault());
}

struct BandCase {
    // Written to settings.opbModel, and also the index of the model letter in the test name, so it
    // must stay within 0 to 3.
    int variant;
    bool kindA;
    int grid;           // 1 memory channel, 0 VFO row
    const char* stored; // frequency text of the row; empty: an empty channel
    const char* typed;
    // What the MHz box holds once it has lost the focus.
    const char* result;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in a
// failure, so it has to stay in the namespace of BandCase.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << "variant " << c.variant << (c.kindA ? " kind A " : " kind 0 ")
        << (c.grid == 1 ? "channel '" : "VFO '") << c.stored << "' typed '" << c.typed << "'";
}

// As "E0ChannelAt145Typed146": model letter, image kind, the row (empty or
// the MHz it holds) and what is typed.
std::string BandCaseName(const ::testing::TestParamInfo<BandCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names and needs each one to
    // be unique. Cutting the stored text at the dot also removes the asterisk, so 144.5000* gives
    // At144.
    const BandCase& c = info.param;
    const std::string stored = c.stored;
    std::string name = std::string(1, "TEJA"[c.variant]) + (c.kindA ? "A" : "0") +
                       (c.grid == 1 ? "Channel" : "Vfo");
    name += stored.empty() ? "Empty" : "At" + stored.substr(0, stored.find('.'));
    return name + "Typed" + (*c.typed == '\0' ? "Nothing" : c.typed);
}

class BandCheck : public DialogTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandCheck, LeavingTheMhzBoxKeepsItInTheBand) {
    const BandCase& c = GetParam();
    image.settings.opbModel = c.variant;
    image.CloneKindA = c.kindA;
    if (c.grid == 1) {
        // Without a stored frequency channel 7 is left unused, which tests the fallback for an
        // empty channel.
        if (*c.stored != '\0') {
            StoreChannel(7, c.stored);
        }
        OpenMemory(7);
    } else {
        image.VfoText[RowVfo][ColFreq] = c.stored;
        OpenVfo(RowVfo);
    }
    TypeInto(dialog->txtFreq, c.typed);
    // Three typed digits already move the focus on, but shorter input such as 99 or nothing does
    // not, so the box is left explicitly.
    LeaveBox();
    EXPECT_EQ(dialog->txtFreq->text(), c.result);
}

// Input outside the band falls back to the MHz the row holds: 136 over 144.5000* gives 144. An
// empty channel falls back to 145, or to 155 for variant 3. Variant 1 refuses 146 and 136 unless
// kindA is set, which widens its band to accept 136 and 173.
INSTANTIATE_TEST_SUITE_P(
    Variants, BandCheck,
    ::testing::Values(
        BandCase{1, false, 1, "145.0000", "146", "145"},
        BandCase{1, false, 1, "145.0000", "144", "144"},
        BandCase{1, false, 1, "145.0000", "143", "145"},
        BandCase{1, false, 1, "144.5000*", "136", "144"}, BandCase{1, false, 1, "", "173", "145"},
        BandCase{1, true, 1, "", "136", "136"}, BandCase{1, true, 1, "", "173", "173"},
        BandCase{1, true, 1, "", "135", "145"}, BandCase{3, false, 1, "", "200", "155"},
        BandCase{3, true, 1, "", "135", "155"}, BandCase{0, false, 1, "", "200", "145"},
        BandCase{0, false, 1, "", "173", "173"}, BandCase{0, false, 1, "", "174", "145"},
        BandCase{0, false, 1, "", "135", "145"}, BandCase{0, true, 1, "160.0000", "174", "160"},
        BandCase{2, false, 1, "", "136", "136"}, BandCase{2, true, 1, "", "", "145"},
        BandCase{0, false, 0, "155.0000", "99", "155"},
        BandCase{1, false, 0, "145.0000", "146", "145"},
        BandCase{2, false, 0, "155.0000", "174", "155"},
        BandCase{3, true, 0, "136.0000", "173", "173"}),
    BandCaseName);

struct DecimalsCase {
    const char* typed;
    const char* result;
    int step;
};

void PrintTo(const DecimalsCase& c, std::ostream* os) {
    *os << "'" << c.typed << "'";
}

class FrequencyDecimals : public DialogTest, public ::testing::WithParamInterface<DecimalsCase> {};

TEST_P(FrequencyDecimals, LeavingTheDecimalsBoxAlignsThemAndPicksTheStep) {
    const DecimalsCase& c = GetParam();
    OpenVfo(RowVfo);
    // No case expects option 6, so a step that was not updated on leaving the box shows up as a
    // failure.
    dialog->optStep[6]->setChecked(true);
    TypeInto(dialog->txtFreq2, c.typed);
    LeaveBox();
    EXPECT_EQ(dialog->txtFreq2->text(), c.result);
    EXPECT_EQ(CheckedStep(), c.step);
}

// Digits are padded on the right, then lowered to the nearest multiple of 50 or 125, whichever is
// higher. So 0130 becomes 0125 rather than 0100, and 0199 becomes 0150 rather than 0125. A
// multiple of 50 selects 5KHz, even when it is also one of 125, like 0250; otherwise 12.5KHz is
// selected.
INSTANTIATE_TEST_SUITE_P(
    Raster, FrequencyDecimals,
    ::testing::Values(DecimalsCase{"5", "5000", kStep5k}, DecimalsCase{"0130", "0125", kStep12k5},
                      DecimalsCase{"0199", "0150", kStep5k},
                      DecimalsCase{"0375", "0375", kStep12k5},
                      DecimalsCase{"0250", "0250", kStep5k}, DecimalsCase{"", "0000", kStep5k},
                      DecimalsCase{"9999", "9950", kStep5k}, DecimalsCase{"0874", "0850", kStep5k},
                      DecimalsCase{"0876", "0875", kStep12k5}),
    [](const auto& info) {
        return std::string("Typed") + (*info.param.typed == '\0' ? "Nothing" : info.param.typed);
    });

struct OffsetCase {
    // The option checked before the box is left; unlike in DecimalsCase, it is an input and not
    // only a result.
    int step;
    const char* typed;
    const char* result;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << "step " << c.step << " '" << c.typed << "'";
}

class OffsetDecimalsBox : public DialogTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetDecimalsBox, LeavingTheOffsetDecimalsAlignsThemToTheStepFamily) {
    const OffsetCase& c = GetParam();
    OpenVfo(RowCall);
    dialog->optStep[c.step]->setChecked(true);
    TypeInto(dialog->txtShift2, c.typed);
    LeaveBox();
    EXPECT_EQ(dialog->txtShift2->text(), c.result);
    EXPECT_EQ(CheckedStep(), c.step); // read, never changed
}

// Here the step decides the raster. The input 065 is padded to 0650, which the 10KHz option keeps
// as a multiple of 50, while 12.5KHz and 25KHz lower it to 0625, a multiple of 125.
INSTANTIATE_TEST_SUITE_P(
    Raster, OffsetDecimalsBox,
    ::testing::Values(OffsetCase{1, "065", "0650"}, OffsetCase{kStep12k5, "065", "0625"},
                      OffsetCase{kStep25k, "065", "0625"}, OffsetCase{kStep5k, "0699", "0650"},
                      OffsetCase{6, "", "0000"}),
    [](const auto& info) {
        // The step is part of the name because 065 is typed in three cases, and the typed text
        // alone would give duplicate names.
        const OffsetCase& c = info.param;
        return "Step" + std::to_string(c.step) + "Typed" + (*c.typed == '\0' ? "Nothing" : c.typed);
    });

TEST_F(DialogTest, BoxesNotVisitedAreNotCorrected) {
    // The decimals 0130 are off the raster and would become 0125 if their box were visited and
    // left. Only the MHz box is left here, so the stored text must come through unchanged.
    StoreChannel(3, "145.0130");
    OpenMemory(3);
    LeaveBox(); // leaves txtFreq, which the dialog focused
    ClickOk();
    EXPECT_EQ(image.MemText[3][ColFreq], "145.0130");
}

TEST_F(DialogTest, OkCommitsTheCorrectionOfTheBoxItLeaves) {
    OpenMemory(4);
    TypeInto(dialog->txtFreq2, "5");
    // The decimals box still has the focus and holds a single 5. The click takes the focus away
    // first, which pads the text to 5000, and only then commits; in the other order the unpadded
    // text would be read.
    ClickOk();
    EXPECT_EQ(image.MemText[4][ColFreq], "145.5000");
    EXPECT_DOUBLE_EQ(image.MemValue[4][ColFreq], 145.5);
}

} // namespace
} // namespace tq::ui
