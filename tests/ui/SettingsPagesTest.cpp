// The settings pages: their captions and lists as the radio owner sees them,
// every kind of control marking the image changed and writing its field, the
// access-flag rule, and the dialer boxes' filter.
#include "WindowFixture.h"
#include "ui/DialerBox.h"
#include "ui/MemoryPage.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace tq::ui::test {
namespace {

// The page pointers belong to the window and stay null until SetUp has loaded it. A test starts
// with its own window over an all-zero settings image, shown on screen because focus and key
// events need visible widgets.
class SettingsPagesTest : public WindowFixture {
protected:
    // The base SetUp comes first, since it fills in the folders of the state that Load hands to
    // the window. The pages exist only after Load, so they are looked up last.
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        window->show();
        page1 = WindowWidgets(*window).Frame1Settings1;
        page2 = WindowWidgets(*window).Frame1Settings2;
    }
    // Returns the texts untrimmed and in list order, so a lost leading blank or a swapped item
    // makes a comparison fail.
    QStringList Items(const QComboBox& list) const {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) {
            items.append(list.itemText(i));
        }
        return items;
    }
    SettingsPage1* page1 = nullptr;
    SettingsPage2* page2 = nullptr;
};

// Shorter numbers are padded on the left, as " 30" beside "120". The strings are compared exactly,
// so the blanks here are part of the expected result.
TEST_F(SettingsPagesTest, ListsKeepTheirItemsAndLeadingBlanks) {
    const std::vector<std::pair<QComboBox*, QStringList>> lists = {
        {page1->cmbBat, {"Ni-MH", "Li-ion"}},
        {page1->cmbLamp, {"5 second", "Permanent on"}},
        {page1->cmbScan, {"Timer", "Busy"}},
        {page1->cmbTB, {"1750", "2100", "1000", "1450"}},
        {page1->cmbTOT,
         {"OFF", " 30", " 60", " 90", "120", "150", "180", "210", "240", "270", "300", "330", "360",
          "390", "420", "450"}},
        {page1->cmbTOTP,
         {"  0", "  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", " 10", " 11", " 12",
          " 13", " 14", " 15"}},
        {page2->cmbDWait, {" 100", " 400", " 700", "1000"}},
        {page2->cmbDFirst, {"  60", "  80", " 160", " 200"}},
        {page2->cmbDBurst, {"  60", "  80", " 160", " 200"}},
    };
    for (const auto& [list, items] : lists) {
        EXPECT_EQ(Items(*list), items);
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->currentIndex(), 0); // all-zero settings at start
    }
}

// Captions are compared as raw text, so a mnemonic '&' added to one of them would fail here. Load
// was called without a language, which makes these the English captions.
TEST_F(SettingsPagesTest, ControlsCarryTheirCaptions) {
    const MemoryPage& memory = *WindowWidgets(*window).Frame1Memory;
    const std::vector<std::pair<const QAbstractButton*, const char*>> buttons = {
        {page1->chkLock, "Keylock"},
        {page1->chkAPO, "Auto Power Off"},
        {page1->chkBeep, "Beep"},
        {page1->chkCharge, "Repeater mode"},
        {page1->opbModel[0], "TQ-380 T"},
        {page1->opbModel[1], "TQ-380 E"},
        {page1->opbModel[2], "TQ-380 TFH"},
        {page1->cmdAuto, "Auto Select"},
        {page1->cmbRxData1, "Read Settings"},
        {page1->cmbTxData1, "Write Settings"},
        {page2->chkChannel, "Channel Mode"},
        {page2->chkScanEn, "Scan Start"},
        {page2->chkPowerEn, "TX Power"},
        {page2->chkLockEn, "Key Lock"},
        {page2->chkMoniEn, "Monitor Function"},
        {page2->chkToneEn, "CTCSS / DCS"},
        {page2->chkBurstEn, "Tone Burst Output"},
        {page2->chkNameEn, "Name Opration"},
        {page2->cmbRxData2, "Read Settings"},
        {page2->cmbTxData2, "Write Settings"},
        {memory.cmbRxData, "Read Memory"},
        {memory.cmbTxData, "Write Memory"},
        {memory.cmbClear, "Clear"},
        {memory.cmbClAll, "Clear All"},
        {memory.Command5, "Up"},
        {memory.Command4, "Down"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), QString::fromLatin1(caption));
    }
    EXPECT_EQ(page2->fraAccess->title(), "Allow the access to :");
    EXPECT_TRUE(page1->opbModel[0]->isChecked());
    // The fourth model button exists but stays hidden. isVisibleTo asks whether it would show if
    // the page did, so the answer does not depend on which tab is in front.
    EXPECT_FALSE(page1->opbModel[3]->isVisibleTo(page1));
}

// One user action and the image field it must reach. The first character of name, '1' or '2',
// selects the tab, so a new case has to start with its page's digit. expected must differ from the
// zero the field starts with, or the case would pass without any write.
struct ControlCase {
    const char* name;
    std::function<void(SettingsPage1&, SettingsPage2&)> edit;
    std::function<int(const SettingsControls&)> field;
    int expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class ControlEditTest : public SettingsPagesTest,
                        public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlEditTest, MarksTheImageChangedAndWritesItsField) {
    // The page has to be in front before the edit, because a control on a hidden tab cannot take
    // the focus that the keyboard cases need.
    WindowWidgets(*window).TabStrip1->setCurrentIndex(GetParam().name[0] == '2' ? 1 : 0);
    // Loading and changing tabs must leave the image unmarked. Otherwise the check after the edit
    // could pass without the edit having done anything.
    ASSERT_FALSE(window->image().DataChanged);
    GetParam().edit(*page1, *page2);
    EXPECT_TRUE(window->image().DataChanged);
    EXPECT_EQ(GetParam().field(window->image().settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsPages, ControlEditTest,
    ::testing::Values(ControlCase{"1ListTOT", [](auto& p, auto&) { p.cmbTOT->setCurrentIndex(4); },
                                  [](const auto& s) { return s.cmbTOT; }, 4},
                      ControlCase{"1ListKeyboard",
                                  [](auto& p, auto&) {
                                      // Down moves the list from item 0 to item 1, which covers a
                                      // change made by key as well as one made through
                                      // setCurrentIndex.
                                      p.cmbBat->setFocus();
                                      QTest::keyClick(p.cmbBat, Qt::Key_Down);
                                  },
                                  [](const auto& s) { return s.cmbBat; }, 1},
                      ControlCase{"1Check", [](auto& p, auto&) { p.chkAPO->click(); },
                                  [](const auto& s) { return s.chkAPO; }, 1},
                      ControlCase{"1Slider",
                                  [](auto& p, auto&) {
                                      // One press of Right moves the slider by a single step, from
                                      // 0 to 1.
                                      p.Slider2->setFocus();
                                      QTest::keyClick(p.Slider2, Qt::Key_Right);
                                  },
                                  [](const auto& s) { return s.Slider2; }, 1},
                      ControlCase{"1Model", [](auto& p, auto&) { p.opbModel[2]->click(); },
                                  [](const auto& s) { return s.opbModel; }, 2},
                      ControlCase{"2List", [](auto&, auto& p) { p.cmbDFirst->setCurrentIndex(3); },
                                  [](const auto& s) { return s.cmbDFirst; }, 3},
                      ControlCase{"2ChannelMode", [](auto&, auto& p) { p.chkChannel->click(); },
                                  [](const auto& s) { return s.chkChannel; }, 1},
                      ControlCase{"2AccessFlag",
                                  [](auto&, auto& p) {
                                      // click() does nothing on a disabled button, and the access
                                      // flags are disabled until channel mode is on, so chkChannel
                                      // has to be clicked first.
                                      p.chkChannel->click();
                                      p.chkNameEn->click();
                                  },
                                  [](const auto& s) { return s.chkNameEn; }, 1},
                      ControlCase{"2Dialer",
                                  [](auto&, auto& p) { QTest::keyClicks(p.txtDial[8], "5"); },
                                  [](const auto& s) { return s.txtDial[8] == "5" ? 1 : 0; }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPagesTest, SliderLabelsFollowTheThumb) {
    // With the thumb held down, setSliderPosition emits sliderMoved as a real drag does. The label
    // must show 13 and then 20 before the release, and the image must hold 20 after it.
    page1->Slider1->setSliderDown(true); // the user holds the thumb
    page1->Slider1->setSliderPosition(13);
    EXPECT_EQ(page1->lblVol->text(), "13");
    page1->Slider1->setSliderPosition(20);
    EXPECT_EQ(page1->lblVol->text(), "20");
    page1->Slider1->setSliderDown(false);
    EXPECT_EQ(window->image().settings.Slider1, 20);
}

// Runs channel mode off, on, and off again, with one flag ticked in between. Switching the mode
// off may only disable the flags: the tick on chkToneEn and its 1 in the image must both survive.
TEST_F(SettingsPagesTest, ChannelModeEnablesTheAccessFlagsAndKeepsTheirMarks) {
    const std::vector<QCheckBox*> flags = {page2->chkScanEn, page2->chkPowerEn, page2->chkLockEn,
                                           page2->chkMoniEn, page2->chkToneEn,  page2->chkBurstEn,
                                           page2->chkNameEn};
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    // isEnabled is also false for a child of a disabled parent, so the frame and its flags are
    // checked together. The caption in the message tells which flag failed.
    auto expectEnabled = [&](bool enabled) {
        EXPECT_EQ(page2->fraAccess->isEnabled(), enabled);
        for (QCheckBox* flag : flags) {
            EXPECT_EQ(flag->isEnabled(), enabled) << flag->text().toStdString();
        }
    };
    expectEnabled(false);
    page2->chkChannel->click();
    expectEnabled(true);
    page2->chkToneEn->click();
    page2->chkChannel->click();
    expectEnabled(false);
    EXPECT_TRUE(page2->chkToneEn->isChecked());
    EXPECT_EQ(window->image().settings.chkToneEn, 1);
}

// The sample is a separate image written to disk, so its values can reach the controls only by
// opening the file. No click on chkChannel takes place here, which shows that loading applies the
// rule as well.
TEST_F(SettingsPagesTest, OpenedSettingsApplyTheEnablingRule) {
    Image sample;
    InitDataTables(sample);
    SetVFODefault(sample);
    sample.settings.chkChannel = 1;
    sample.settings.chkPowerEn = 1;
    ASSERT_EQ(WriteCloneFile(sample, LocalPathOf("channel.380")), FileResult::Ok);
    // The script answers the file dialog that mnuFileOpen_Click asks for, so the name must be
    // queued before the call. With an empty queue the dialog would count as cancelled.
    prompts.openNames = {PathOf("channel.380")};
    window->mnuFileOpen_Click();
    EXPECT_TRUE(page2->chkChannel->isChecked());
    EXPECT_TRUE(page2->chkPowerEn->isChecked());
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    EXPECT_TRUE(page2->chkPowerEn->isEnabled());
}

// typed is sent key by key; shown is what must then stand both in the box and in the image.
struct DialCase {
    const char* name;
    const char* typed;
    const char* shown;
};
void PrintTo(const DialCase& c, std::ostream* os) {
    *os << c.name;
}

class DialerFilterTest : public SettingsPagesTest,
                         public ::testing::WithParamInterface<DialCase> {};

TEST_P(DialerFilterTest, LetsInOnlyDialerKeys) {
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    DialerBox* box = page2->txtDial[0];
    box->setFocus();
    QTest::keyClicks(box, GetParam().typed);
    EXPECT_EQ(box->text(), GetParam().shown);
    EXPECT_EQ(window->image().settings.txtDial[0], GetParam().shown);
}

// In "1e.F 2?z" only 1 and 2 get through: e and F are letters outside A to D, and the blank and
// the punctuation are refused. The last case types 20 digits, of which the first 16 stay.
INSTANTIATE_TEST_SUITE_P(SettingsPages, DialerFilterTest,
                         ::testing::Values(DialCase{"DtmfSymbols", "12A*#-", "12A*#-"},
                                           DialCase{"LowerCaseRaised", "abcd", "ABCD"},
                                           DialCase{"OthersRefused", "1e.F 2?z", "12"},
                                           DialCase{"SixteenAtMost", "01234567890123456789",
                                                    "0123456789012345"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste arrives as one insertion rather than as separate keys. From "1-e2 *x#b" the e, the blank
// and the x are dropped and b is raised, leaving "1-2*#B".
TEST_F(SettingsPagesTest, PastedTextIsFilteredToo) {
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    DialerBox* box = page2->txtDial[3];
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("1-e2 *x#b"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "1-2*#B");
}

TEST_F(SettingsPagesTest, TextFromAFileIsShownAsItIs) {
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    DialerBox* box = page2->txtDial[2];
    // "ab1E" would not survive typing: a and b would be raised and E refused. Text set this way
    // must stay unaltered even when the user types after it.
    box->SetTextUnfiltered(QStringLiteral("ab1E"));
    EXPECT_EQ(box->text(), "ab1E");
    box->setFocus();
    // Puts the cursor at the end without selecting, so the keys are appended and do not replace
    // the text. Of "9x" only the 9 is let in.
    box->end(false);
    QTest::keyClicks(box, "9x");
    EXPECT_EQ(box->text(), "ab1E9"); // what the user typed is filtered, the rest kept
}

TEST_F(SettingsPagesTest, EnterMovesToTheNextDialerBox) {
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    window->activateWindow();
    // hasFocus is true only in the active window, so the test stops here if the window cannot be
    // activated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int n : {0, 4, 8}) {
        page2->txtDial[n]->setFocus();
        QTest::keyClick(page2->txtDial[n], Qt::Key_Return);
        // The modulo makes the last box lead back to the first.
        EXPECT_TRUE(page2->txtDial[(n + 1) % kDialCount]->hasFocus()) << "from M" << n + 1;
    }
}

TEST_F(SettingsPagesTest, DialerBoxesKeepTheirFixedPitchFont) {
    // QFontInfo describes the font actually in use after matching, whereas font() below gives the
    // one requested. The Arial check therefore holds on a machine without that font.
    EXPECT_TRUE(QFontInfo(page2->txtDial[0]->font()).fixedPitch());
    EXPECT_EQ(page2->cmbDWait->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(page2->cmbDWait->font().pointSizeF(), 8.25);
}

} // namespace
} // namespace tq::ui::test
