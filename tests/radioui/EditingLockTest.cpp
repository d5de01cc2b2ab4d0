// While a read fills the image nothing else may edit or replace it; when the
// read ends, whatever its outcome, every control is as its own rules make it.
// A write sends its snapshot and leaves editing free.
#include "RadioWindowFixture.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QToolBar>

namespace tq::ui::test {

namespace {

// Runs transfers between the window and the virtual radio and compares which controls are enabled
// before, during and after them. ExpectEditing checks the visible half of the lock, the enabled
// states; ExpectEditsRefused goes behind those controls to the handlers and signals and looks for
// any effect on dialogs, file name or row activation. Reads run through a table of outcomes with a
// fresh window and radio per case, and two further tests try to open a file in mid-read and edit
// during a write. StartRadio has to precede Attach, since it provides the device.
constexpr int kSettings2Tab = 1;
constexpr int kMemoryTab = 2;

class EditingLock : public RadioWindowFixture {
protected:
    // The toolbar's New and Open buttons.
    std::vector<QAction*> ToolbarFileButtons() const {
        std::vector<QAction*> buttons;
        for (QAction* button : WindowWidgets(*window).tbToolBar->actions()) {
            const QString key = button->data().toString();
            // The buttons are known by their data, not their caption. If a key changed, fewer than
            // two would be found and ExpectEditing would stop at its size check instead of passing
            // over nothing.
            if (key == QString::fromUtf8("新規作成") || key == QString::fromUtf8("開く")) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    // Every control that edits or replaces the image; the access flags, which
    // have a rule of their own, apart.
    std::vector<QWidget*> EditingWidgets() const {
        SettingsPage1& p1 = *WindowWidgets(*window).Frame1Settings1;
        SettingsPage2& p2 = *WindowWidgets(*window).Frame1Settings2;
        std::vector<QWidget*> widgets = {p1.cmbBat,
                                         p1.cmbLamp,
                                         p1.cmbScan,
                                         p1.cmbTB,
                                         p1.chkLock,
                                         p1.chkAPO,
                                         p1.chkBeep,
                                         p1.chkCharge,
                                         p1.cmbTOT,
                                         p1.cmbTOTP,
                                         p1.Slider1,
                                         p1.Slider2,
                                         p2.cmbDWait,
                                         p2.cmbDFirst,
                                         p2.cmbDBurst,
                                         p2.chkChannel,
                                         WindowWidgets(*window).Frame1Memory->cmbClear,
                                         WindowWidgets(*window).Frame1Memory->cmbClAll};
        widgets.insert(widgets.end(), p1.opbModel.begin(), p1.opbModel.end());
        widgets.insert(widgets.end(), p2.txtDial.begin(), p2.txtDial.end());
        return widgets;
    }
    std::vector<QCheckBox*> AccessFlags() const {
        SettingsPage2& p2 = *WindowWidgets(*window).Frame1Settings2;
        return {p2.chkScanEn, p2.chkPowerEn, p2.chkLockEn, p2.chkMoniEn,
                p2.chkToneEn, p2.chkBurstEn, p2.chkNameEn};
    }

    void ExpectEditing(bool free) const {
        for (QAction* item :
             {WindowWidgets(*window).mnuFileNew, WindowWidgets(*window).mnuFileOpen}) {
            EXPECT_EQ(item->isEnabled(), free) << item->text().toStdString();
        }
        const std::vector<QAction*> buttons = ToolbarFileButtons();
        // A failed assertion in a helper leaves just the helper: the checks below are skipped, and
        // the calling test goes on, already marked as failed.
        ASSERT_EQ(buttons.size(), 2u);
        for (QAction* button : buttons) {
            EXPECT_EQ(button->isEnabled(), free) << button->text().toStdString();
        }
        // Undo has a further condition: it is off on the second settings tab even with editing
        // free, as after the Read Settings case, which ends on that tab.
        EXPECT_EQ(WindowWidgets(*window).mnuEditUndo->isEnabled(),
                  free && WindowWidgets(*window).TabStrip1->currentIndex() != kSettings2Tab);
        for (QWidget* widget : EditingWidgets()) {
            // isEnabled would be false on a page not in front, whatever the lock does, so the
            // widget's own state is asked for.
            EXPECT_EQ(OwnEnabled(widget), free)
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
        // Taken from the box at the time of the check, because a read may have changed it. With
        // chkChannel off the flags are expected to be disabled even when editing is free.
        const bool flagsFree =
            free && WindowWidgets(*window).Frame1Settings2->chkChannel->isChecked();
        for (QCheckBox* flag : AccessFlags()) {
            EXPECT_EQ(OwnEnabled(flag), flagsFree) << flag->text().toStdString();
        }
        // Looking around and saving stay possible.
        for (QAction* item :
             {WindowWidgets(*window).mnuFileSave, WindowWidgets(*window).mnuFileSaveAs}) {
            EXPECT_TRUE(item->isEnabled());
        }
        EXPECT_TRUE(OwnEnabled(WindowWidgets(*window).Frame1Memory->Command4));
        EXPECT_TRUE(OwnEnabled(WindowWidgets(*window).Frame1Memory->Command5));
    }

    // What a user could still try past the disabled controls during a read:
    // none of it may reach the image.
    void ExpectEditsRefused() {
        QSignalSpy memoryRows(window.get(), &frmMain::memoryRowActivated);
        QSignalSpy vfoRows(window.get(), &frmMain::vfoRowActivated);
        const std::string fileBefore = state.CurrentFile;
        const int openDialogs = prompts.openDialogs;
        // A file stands ready, so an Open that got through would show as a counted dialog or a new
        // CurrentFile.
        prompts.openNames = {WriteSampleFile(QStringLiteral("other.380"))};
        // Called directly, as a disabled action ignores trigger; this reaches the refusal in the
        // handlers, not just the disabled menu items.
        window->mnuFileOpen_Click();
        window->mnuFileNew_Click();
        WindowWidgets(*window).mnuEditUndo->trigger();
        emit window->MSFlexGrid1().doubleClicked(window->MSFlexGrid1().Model().index(3, 0));
        emit window->MSFlexGrid1().horizontalHeader()->sectionDoubleClicked(2);
        emit window->MSFlexGrid2().doubleClicked(window->MSFlexGrid2().Model().index(0, 0));
        EXPECT_EQ(prompts.openDialogs, openDialogs);
        EXPECT_EQ(state.CurrentFile, fileBefore);
        EXPECT_TRUE(memoryRows.isEmpty());
        EXPECT_TRUE(vfoRows.isEmpty());
        prompts.openNames.clear();
    }
};

TEST_F(EditingLock, EveryReadLocksEditingUntilItEndsWhateverTheOutcome) {
    enum class Start { ReadMemory, ReadSettings, ReadAll, AutoSelect };
    const struct Case {
        const char* name;
        Start start;
        int silentAfter; // -1: the read succeeds
        bool channelMode;
        // How many transferEnded signals the action gives. Read ALL gives two even when its first
        // half fails.
        int transfers;
    } cases[] = {
        {"Read Memory to the end", Start::ReadMemory, -1, true, 1},
        {"Read Memory failing", Start::ReadMemory, 6, false, 1},
        {"Read Settings failing", Start::ReadSettings, 3, true, 1},
        {"Read ALL failing in both halves", Start::ReadAll, 4, false, 2},
        {"Auto Select failing", Start::AutoSelect, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator::FaultPlan faults;
        faults.silentAfter = c.silentAfter;
        StartRadio(FullImage(), faults);
        Attach();
        WindowWidgets(*window).Frame1Settings2->chkChannel->setChecked(c.channelMode);
        ExpectEditing(true);

        // Made before the start, so that no end is missed.
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        switch (c.start) {
        case Start::ReadMemory:
            // The page has to be in front first: a click on a disabled button does nothing.
            WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
            WindowWidgets(*window).Frame1Memory->cmbRxData->click();
            break;
        case Start::ReadSettings:
            WindowWidgets(*window).TabStrip1->setCurrentIndex(kSettings2Tab);
            WindowWidgets(*window).Frame1Settings2->cmbRxData2->click();
            break;
        case Start::ReadAll:
            WindowWidgets(*window).mnuReAll->trigger();
            break;
        case Start::AutoSelect:
            WindowWidgets(*window).Frame1Settings1->cmdAuto->click();
            break;
        }
        // No event loop runs between the click and this check, so the lock has to be in place when
        // the click returns.
        ASSERT_TRUE(commands->Busy());
        ExpectEditing(false);
        ExpectEditsRefused();
        // For Read ALL this runs once, with done = 1, and the wait after the loop sees the second
        // end; for a single transfer it does not run.
        for (int done = 1; done < c.transfers; ++done) {
            // Between the halves of ALL nothing is let go.
            ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == done; }, 15000));
            ASSERT_TRUE(commands->Busy());
            ExpectEditing(false);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == c.transfers; }, 15000));

        EXPECT_FALSE(commands->Busy());
        ExpectEditing(true);
        if (c.silentAfter >= 0) {
            EXPECT_FALSE(prompts.shown.empty());
        }
        // Takes the window and radio down so the next case begins afresh. GoogleTest calls it once
        // more after the test, when both pointers are already null.
        TearDown();
    }
}

// The rows of a read land in the image it started on, never in one the user
// tried to open meanwhile.
TEST_F(EditingLock, OpenDuringReadMemoryIsRefusedAndTheRowsLandInTheImage) {
    StartRadio(FullImage());
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    // Progress above 0 means the read is already moving, so the attempts below fall in its middle.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowWidgets(*window).Frame1Memory->ProgressBar1->value() > 0; }));
    prompts.openNames = {WriteSampleFile(QStringLiteral("other.380"))};
    WindowWidgets(*window).mnuFileOpen->trigger();
    for (QAction* button : ToolbarFileButtons()) {
        button->trigger();
    }
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(prompts.openDialogs, 0);
    EXPECT_TRUE(state.CurrentFile.empty());
    // FullImage names channel 150 M150; the image and the grid's model are checked separately, as
    // both must hold the radio's row.
    EXPECT_EQ(image().MemText[150][ColName], "M150");
    EXPECT_EQ(window->MSFlexGrid1().Model().Text(150, ColName), "M150");
}

TEST_F(EditingLock, AWriteLeavesEditingFree) {
    emulator::FaultPlan faults;
    faults.silentAfter = 20; // keeps the write running for the reply limit
    StartRadio(StartUpImage(), faults);
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbTxData->click();
    // Twenty commands have reached the radio, so the edits below meet a write that is really under
    // way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return radio->Commands().size() >= 20; }));
    ASSERT_TRUE(commands->Busy());
    ExpectEditing(true);

    QSignalSpy memoryRows(window.get(), &frmMain::memoryRowActivated);
    WindowWidgets(*window).mnuEditUndo->trigger();
    // One signal, where the same trigger gave none during a read.
    EXPECT_EQ(memoryRows.size(), 1);
    WindowWidgets(*window).TabStrip1->setCurrentIndex(0);
    WindowWidgets(*window).Frame1Settings1->chkBeep->click();
    EXPECT_EQ(image().settings.chkBeep, 1);
    EXPECT_TRUE(image().DataChanged);
    // WaitForEnd listens just from its call on, so the write must still be running here; the
    // silent radio keeps it waiting.
    ASSERT_TRUE(WaitForEnd());
    ExpectEditing(true);
}

} // namespace
} // namespace tq::ui::test
