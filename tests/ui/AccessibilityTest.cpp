// What a screen reader and a keyboard user meet: every control of the window
// and of its dialogs has a name to be read, and Tab walks a page and the edit
// dialog in the order they are laid out.
#include "WindowFixture.h"
#include "ui/AccessibleNames.h"
#include "ui/ChannelGrids.h"
#include "ui/DialerBox.h"
#include "ui/GuideWindow.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmAbout.h"
#include "ui/radio/dlgCOM.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace tq::ui::test {
namespace {

QString ReadName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// What a screen reader says a control is: its name or, for a control that the
// platform reads by its value (a list box on Linux), the label related to it.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        return {};
    }
    const QString name = accessible->text(QAccessible::Name);
    if (!widget->inherits("QComboBox")) {
        return name;
    }
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        return label->text(QAccessible::Name);
    }
    return {};
}

// The name the program gives a control, or else the one Qt takes from its
// caption.
QString GivenName(QWidget* widget) {
    return widget->accessibleName().isEmpty() ? ReadName(widget) : widget->accessibleName();
}

// The controls of the window that the keyboard can reach and a screen reader
// cannot name, by class and what it would say instead.
std::vector<std::string> UnnamedControls(QWidget& window) {
    std::vector<std::string> unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || (widget->focusPolicy() & Qt::TabFocus) == 0 ||
            widget->focusProxy() != nullptr) {
            continue;
        }
        if (SpokenName(widget).trimmed().isEmpty() || GivenName(widget).trimmed().isEmpty()) {
            unnamed.push_back(std::string(widget->metaObject()->className()) + " reading \"" +
                              ReadName(widget).toStdString() + "\"");
        }
    }
    return unnamed;
}

// The names of the controls Tab visits from the focused one until the focus
// comes round again.
QStringList TabWalk(QWidget& window) {
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) {
        return names;
    }
    QWidget* current = first;
    do {
        names << GivenName(current);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
    } while (current != nullptr && current != first && names.size() < 100 &&
             current->window() == &window);
    return names;
}

// The grid views have no meta-object of their own to find them by.
template <typename View> QWidget* Grid(QWidget& window) {
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (dynamic_cast<View*>(view) != nullptr) {
            return view;
        }
    }
    return nullptr;
}

class AccessibilityTest : public WindowFixture {
protected:
    void TearDown() override { QApplication::setActiveWindow(nullptr); }
};

TEST_F(AccessibilityTest, EveryControlOfTheWindowAndItsDialogsHasAName) {
    for (const Language language : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
        frmMain& main = Load(language);
        EXPECT_EQ(UnnamedControls(main), std::vector<std::string>{});

        Image image;
        InitDataTables(image);
        SetVFODefault(image);
        SetMemTemplate(image);
        dlgModify modify(image);
        EXPECT_EQ(UnnamedControls(modify), std::vector<std::string>{});
        dlgCOM com;
        EXPECT_EQ(UnnamedControls(com), std::vector<std::string>{});
        frmAbout about(prompts);
        EXPECT_EQ(UnnamedControls(about), std::vector<std::string>{});
        GuideWindow guide(QString(), language);
        EXPECT_EQ(UnnamedControls(guide), std::vector<std::string>{});
        EXPECT_EQ(ReadName(guide.txtGuide), guide.windowTitle());
    }
}

TEST_F(AccessibilityTest, NamesComeFromTheCaptionsAroundTheControl) {
    frmMain& main = Load();
    auto& page1 = *main.findChild<SettingsPage1*>();
    auto& page2 = *main.findChild<SettingsPage2*>();
    Image image;
    InitDataTables(image);
    dlgModify modify(image);
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {page1.cmbBat, "Battery Type"},                  // the label beside it
        {page1.cmbTOTP, "Time Out Timer, Penalty Time"}, // frame and label
        {page1.Slider2, "Squelch"},                      // the frame alone
        {page2.txtDial[0], "Auto Dialer, M1"},
        {Grid<MemoryGridView>(main), "Memory channels"},
        {Grid<VfoGridView>(main), "VFO / Call / Repeater"},
        {modify.txtFreq, "Frequency"},
        {modify.txtFreq2, "Frequency, decimals"}, // after the decimal point
        {modify.txtShift2, "Shift, Offset Frequency, decimals"},
        {modify.cmbDCS, "Tone / TSQ / DCS, DCS No"},
        {modify.txtName, "Name"},
        {modify.OKButton, "OK"}, // a button says its caption
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GivenName(c.control).toStdString(), c.name);
    }
    // The list boxes are read by their labels.
    EXPECT_EQ(SpokenName(page1.cmbTOTP), "Penalty Time");
    EXPECT_EQ(SpokenName(modify.cmbDCS), "DCS No");
}

TEST_F(AccessibilityTest, MnemonicsAreNotRead) {
    EXPECT_EQ(StripMnemonic(QStringLiteral("&Open")), "Open");
    EXPECT_EQ(StripMnemonic(QString::fromUtf8("ｼｽﾃﾑ情報(&S)...")),
              QString::fromUtf8("ｼｽﾃﾑ情報..."));
    EXPECT_EQ(StripMnemonic(QStringLiteral("Save && Exit")), "Save & Exit");
    frmAbout about(prompts);
    EXPECT_EQ(ReadName(about.cmdSysInfo), QString::fromUtf8("ｼｽﾃﾑ情報..."));
}

TEST_F(AccessibilityTest, TabWalksTheFirstPageAsItIsLaidOut) {
    frmMain& main = Load();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.findChild<QTabWidget*>()->setFocus(Qt::TabFocusReason);
    // Column by column as the frames stand; each option group is one stop,
    // its options are chosen with the arrow keys.
    const QStringList expected = {"Settings 1", // the tab strip, read by its current tab
                                  "Battery Type",
                                  "Lamp",
                                  "Scan Type",
                                  "Tone Burst",
                                  "Keylock",
                                  "Auto Power Off",
                                  "Beep",
                                  "Repeater mode",
                                  "Time Out Timer, TOT",
                                  "Time Out Timer, Penalty Time",
                                  "Squelch",
                                  "Volume",
                                  "TQ-380 T",
                                  "Auto Select",
                                  "VFO / Call / Repeater",
                                  "Read Settings",
                                  "Write Settings"};
    const QStringList walk = TabWalk(main);
    EXPECT_EQ(walk.join(" | ").toStdString(), expected.join(" | ").toStdString());
}

TEST_F(AccessibilityTest, TabWalksTheEditDialogAsItIsLaidOut) {
    Image image;
    InitDataTables(image);
    SetVFODefault(image);
    SetMemTemplate(image);
    dlgModify modify(image);
    // A channel in use, so that every field is there and filled.
    image.MemText[0] = image.MemText[kTemplateRow];
    image.MemValue[0] = image.MemValue[kTemplateRow];
    image.MemFlag[0] = true;
    ASSERT_TRUE(modify.PrepareMemoryChannel(0));
    modify.ShowModal();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modify));
    // The step follows the frequency of a memory channel, so its options
    // are not offered.
    const QStringList expected = {"Frequency",
                                  "Frequency, decimals",
                                  "None",
                                  "Tone / TSQ / DCS, TX Tone",
                                  "Tone / TSQ / DCS, RX Tone",
                                  "Tone / TSQ / DCS, DCS No",
                                  "None",
                                  "Shift, Offset Frequency",
                                  "Shift, Offset Frequency, decimals",
                                  "Low",
                                  "Off",
                                  "Clock Shift",
                                  "Busy Channel Lock Out",
                                  "Name",
                                  "Skip",
                                  "Hold",
                                  "OK",
                                  "Cancel"};
    EXPECT_EQ(TabWalk(modify).join(" | ").toStdString(), expected.join(" | ").toStdString());
    modify.hide();
}

} // namespace
} // namespace tq::ui::test
