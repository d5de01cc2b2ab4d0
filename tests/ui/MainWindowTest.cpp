// The main window's shape and commands: pages and Modify, the View toggles,
// the toolbar, the grids and their selection, the hooks for the radio and
// editing code, and the About box.
#include "WindowFixture.h"
#include "core/Tables.h"
#include "ui/ChannelGrids.h"
#include "ui/MemoryPage.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/StatusPanels.h"
#include "ui/frmAbout.h"
#include "ui/frmSplash.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace tq::ui::test {
namespace {

// Drives a loaded, visible main window through its menu actions, buttons and mouse events, then
// checks widget state, grid models and emitted signals. Controls are reached through
// WindowWidgets, channel data is changed through the window's document, and file and message
// dialogs are answered by the scripted prompts. Setup must finish before geometry, visibility or
// mouse positions mean anything, so it waits until the window is exposed. The About box and splash
// tests at the end build their windows directly and need no main window.
class MainWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        // The base setup comes first because Load and the window it fills belong to the base
        // fixture.
        WindowFixture::SetUp();
        Load();
        window->show();
        // A fatal failure here makes GoogleTest skip the test body, so no test measures or clicks
        // a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST_F(MainWindowTest, ModifyIsDisabledOnSettings2Only) {
    // The list starts at page 1 because page 0 is already current and selecting it again would
    // change nothing. Page 1 comes back at the end to show that Modify is switched off again after
    // having been on.
    const std::vector<std::pair<int, bool>> cases = {{1, false}, {0, true}, {2, true}, {1, false}};
    for (const auto& [tab, enabled] : cases) {
        WindowWidgets(*window).TabStrip1->setCurrentIndex(tab);
        EXPECT_EQ(WindowWidgets(*window).mnuEditUndo->isEnabled(), enabled) << "tab " << tab;
        for (int t = 0; t < 3; ++t) {
            // Just the current page is enabled: with tab 2 chosen, pages 0 and 1 must be disabled.
            // Their controls then cannot take focus or clicks while hidden.
            EXPECT_EQ(WindowWidgets(*window).TabStrip1->widget(t)->isEnabled(), t == tab);
        }
    }
}

TEST_F(MainWindowTest, StartsWithSettings1AndBothBarsShown) {
    EXPECT_EQ(WindowWidgets(*window).TabStrip1->currentIndex(), 0);
    EXPECT_EQ(WindowWidgets(*window).TabStrip1->tabText(1), "Settings 2");
    EXPECT_EQ(WindowWidgets(*window).TabStrip1->tabText(2), "Memory");
    EXPECT_TRUE(WindowWidgets(*window).mnuViewToolbar->isChecked());
    EXPECT_TRUE(WindowWidgets(*window).mnuStatusBar->isChecked());
    EXPECT_TRUE(WindowWidgets(*window).sbStatusBar->textPanel->text().isEmpty());
    // The date and time depend on when the test runs, so only their presence is checked.
    EXPECT_FALSE(WindowWidgets(*window).sbStatusBar->datePanel->text().isEmpty());
    EXPECT_FALSE(WindowWidgets(*window).sbStatusBar->timePanel->text().isEmpty());
    // A twip is 1/1440 inch. At 96 dpi one pixel is 15 twips, so 10200 by 7905 twips is 680 by 527
    // pixels, and the tolerance of 15 allows one pixel of rounding.
    const double twips = 1440.0 / window->logicalDpiX();
    EXPECT_NEAR(window->width() * twips, 10200, 15);
    EXPECT_NEAR(window->height() * twips, 7905, 15);
}

TEST_F(MainWindowTest, ViewTogglesHideTheBarsAndThePagesStayPut) {
    // Where the page frames and the Settings 1 controls are in the window.
    auto placed = [&] {
        QStringList rects;
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 WindowWidgets(*window).TabStrip1, WindowWidgets(*window).Frame1Settings1,
                 &window->MSFlexGrid2(), WindowWidgets(*window).Frame1Settings1->cmbRxData1,
                 WindowWidgets(*window).Frame1Settings1->cmbTxData1}) {
            // Positions are taken relative to the window, not the parent, so a shift of any
            // container in between shows up too. Each entry is text such as "8,40 600x300", which
            // makes a failed comparison readable.
            const QPoint at = widget->mapTo(window.get(), QPoint(0, 0));
            rects.append(QStringLiteral("%1,%2 %3x%4")
                             .arg(at.x())
                             .arg(at.y())
                             .arg(widget->width())
                             .arg(widget->height()));
        }
        return rects;
    };
    // The reference is taken with both bars shown; every later state must match it exactly.
    const QStringList before = placed();
    WindowWidgets(*window).mnuViewToolbar->trigger();
    // Hiding a bar can post a layout request. It has to be handled before measuring, or the
    // comparison would see the old positions and pass for the wrong reason.
    QApplication::processEvents();
    EXPECT_FALSE(WindowWidgets(*window).tbToolBar->isVisible());
    EXPECT_FALSE(WindowWidgets(*window).mnuViewToolbar->isChecked());
    EXPECT_EQ(placed(), before);

    WindowWidgets(*window).mnuStatusBar->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(WindowWidgets(*window).sbStatusBar->isVisible());
    EXPECT_FALSE(WindowWidgets(*window).mnuStatusBar->isChecked());
    EXPECT_EQ(placed(), before);

    // The bars come back one at a time, so the state with the toolbar shown and the status bar
    // still hidden is compared as well.
    WindowWidgets(*window).mnuViewToolbar->trigger();
    QApplication::processEvents();
    EXPECT_EQ(placed(), before);
    WindowWidgets(*window).mnuStatusBar->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(WindowWidgets(*window).tbToolBar->isVisible());
    EXPECT_TRUE(WindowWidgets(*window).sbStatusBar->isVisible());
    EXPECT_EQ(placed(), before);
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheirCommands) {
    const QList<QAction*> buttons = WindowWidgets(*window).tbToolBar->actions();
    // The separator counts as an action, so the Help button is at index 4. The size is asserted
    // because the at() calls below need valid indexes.
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_TRUE(buttons.at(3)->isSeparator());
    WindowWidgets(*window).Frame1Settings1->chkBeep->click();
    // The save dialog takes its answer from this list, so it must be filled before Save is
    // triggered.
    prompts.saveNames = {PathOf("tool.380")};
    buttons.at(2)->trigger(); // Save
    EXPECT_TRUE(QFile::exists(PathOf("tool.380")));
    buttons.at(1)->trigger(); // Open, cancelled
    // No name was scripted for opening, so the dialog ends as cancelled; the counter shows that it
    // was asked for at all.
    EXPECT_EQ(prompts.openDialogs, 1);
    buttons.at(0)->trigger(); // New
    // New leaves no current file name behind, whatever the earlier steps saved.
    EXPECT_TRUE(state.CurrentFile.empty());
}

TEST_F(MainWindowTest, GridsHaveTheirHeadersLabelsAndWidths) {
    const ChannelGridModel& memory = window->MSFlexGrid1().Model();
    const ChannelGridModel& vfo = window->MSFlexGrid2().Model();
    EXPECT_EQ(memory.rowCount(), 200);
    EXPECT_EQ(memory.columnCount(), 14);
    EXPECT_EQ(memory.headerData(0, Qt::Horizontal, Qt::DisplayRole), "Frequency");
    EXPECT_EQ(memory.headerData(13, Qt::Horizontal, Qt::DisplayRole), "Name");
    // Row labels count from zero, so the last of the 200 rows reads 199.
    EXPECT_EQ(memory.headerData(199, Qt::Vertical, Qt::DisplayRole), "199");
    // This grid has one column fewer than the memory grid, whose last column, 13, is Name.
    EXPECT_EQ(vfo.columnCount(), 13);
    EXPECT_EQ(vfo.headerData(9, Qt::Horizontal, Qt::DisplayRole), "------");
    QStringList labels;
    for (int r = 0; r < vfo.rowCount(); ++r) {
        labels.append(vfo.headerData(r, Qt::Vertical, Qt::DisplayRole).toString());
    }
    // Comparing the whole list also fixes the row count at three.
    EXPECT_EQ(labels, QStringList({"VFO", "CALL", "RPT"}));
    // Columns are at least as wide as their twips say.
    const double pixelsPerTwip = window->logicalDpiX() / 1440.0;
    // The product is cut down to whole pixels: at 96 dpi, 1050 twips is 70 pixels.
    EXPECT_GE(window->MSFlexGrid1().columnWidth(13), int(1050 * pixelsPerTwip));
    // The width table is indexed one higher than the grid column, so column 1 uses entry 2.
    EXPECT_GE(window->MSFlexGrid1().columnWidth(1), int(GridColWidth[2] * pixelsPerTwip));
    // The view never opens a cell editor by itself; a row is handed on through the activation
    // signals tested below.
    EXPECT_EQ(window->MSFlexGrid1().editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(MainWindowTest, RepeaterRowShowsOnlyItsFields) {
    const ChannelGridModel& vfo = window->MSFlexGrid2().Model();
    QStringList repeater;
    for (int k = 0; k < 13; ++k) {
        // Row 2 is the one labelled RPT. Only columns 2 to 7 hold text there, and the others,
        // frequency included, must be empty strings.
        repeater.append(vfo.Text(2, k));
    }
    EXPECT_EQ(repeater, QStringList({"", "", "Tone", "88.5Hz", "88.5Hz", "023", "-Shift", "0.6000",
                                     "", "", "", "", ""}));
}

TEST_F(MainWindowTest, UnusedChannelShowsAnEmptyRow) {
    // Both channels get a frequency text but only channel 4 gets its flag, so the test shows that
    // the flag, not the text, decides whether a row is filled.
    window->document().Edit(QStringLiteral("Modify"), [](Image& image) {
        image.MemText[3][ColFreq] = "146.0000";
        image.MemText[4][ColFreq] = "147.0000";
        image.MemFlag[4] = true;
    });
    EXPECT_TRUE(window->MSFlexGrid1().Model().Text(3, 0).isEmpty());
    EXPECT_EQ(window->MSFlexGrid1().Model().Text(4, 0), "147.0000");
}

TEST_F(MainWindowTest, DragInTheMemoryGridSelectsTheRowWhereItEnded) {
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    MemoryGridView& grid = window->MSFlexGrid1();
    // The page has just become current, so its pending layout is handled before row positions are
    // read.
    QApplication::processEvents();
    // visualRect gives viewport coordinates, which is why the events below are sent to the
    // viewport and not to the grid.
    auto rowCentre = [&](int row) { return grid.visualRect(grid.Model().index(row, 3)).center(); };
    QWidget* viewport = grid.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(5));
    // The event is built by hand because a drag needs a move with no button as its cause and the
    // left button as still held.
    QMouseEvent drag(QEvent::MouseMove, rowCentre(9), viewport->mapToGlobal(rowCentre(9)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 5); // rows 5 to 9 while dragging
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(9));

    const QModelIndexList rows = grid.selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    // The row under the release wins, not row 5 where the button went down.
    EXPECT_EQ(rows.front().row(), 9);
    // The single row is selected across all 14 columns.
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 14);
    // The current cell moves to column 0 although the drag ran through column 3.
    EXPECT_EQ(grid.currentIndex(), grid.Model().index(9, 0));
}

TEST_F(MainWindowTest, GridActivationAndModifyRaiseTheEditHooks) {
    // The spies must exist before the first trigger, since they record only what is emitted after
    // they connect.
    QSignalSpy memoryRows(window.get(), &frmMain::memoryRowActivated);
    QSignalSpy vfoRows(window.get(), &frmMain::vfoRowActivated);
    // Page 0 is current here, so Modify takes row 2 of the VFO grid. After the switch to page 2
    // the same action takes row 42 of the memory grid.
    window->MSFlexGrid2().SelectRow(2);
    WindowWidgets(*window).mnuEditUndo->trigger();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    window->MSFlexGrid1().SelectRow(42);
    WindowWidgets(*window).mnuEditUndo->trigger();
    // A count of exactly one per spy also shows that Modify did not raise the hook of the other
    // page.
    ASSERT_EQ(vfoRows.size(), 1);
    EXPECT_EQ(vfoRows.front().front().toInt(), 2);
    ASSERT_EQ(memoryRows.size(), 1);
    EXPECT_EQ(memoryRows.front().front().toInt(), 42);
}

TEST_F(MainWindowTest, RadioControlsRaiseTheirHooks) {
    QSignalSpy readSettings(window.get(), &frmMain::readSettingsRequested);
    QSignalSpy writeMemory(window.get(), &frmMain::writeMemoryRequested);
    QSignalSpy toolRead(window.get(), &frmMain::toolReadRequested);
    QSignalSpy comSetup(window.get(), &frmMain::comPortSetupRequested);
    WindowWidgets(*window).Frame1Settings1->cmbRxData1->click();
    // Each page is made current before its button is clicked, because the other pages are disabled
    // and click() does nothing on a disabled button.
    WindowWidgets(*window).TabStrip1->setCurrentIndex(1);
    WindowWidgets(*window).Frame1Settings2->cmbRxData2->click();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    WindowWidgets(*window).Frame1Memory->cmbTxData->click();
    WindowWidgets(*window).mnuReAll->trigger();
    WindowWidgets(*window).mnuToolsOptions->trigger();
    // The read buttons of both settings pages raise the same signal, so two clicks give two
    // entries.
    EXPECT_EQ(readSettings.size(), 2);
    EXPECT_EQ(writeMemory.size(), 1);
    ASSERT_EQ(toolRead.size(), 1);
    // The argument arrives as a QVariant and is converted back to the enum before it is compared.
    EXPECT_EQ(toolRead.front().front().value<RadioScope>(), RadioScope::All);
    EXPECT_EQ(comSetup.size(), 1);
}

TEST_F(MainWindowTest, ModelOptionRefreshesTheMemoryGrid) {
    window->document().Edit(QStringLiteral("Modify"), [](Image& image) {
        // Without the flag row 0 would stay empty, and the check after the model change could not
        // find its text.
        image.MemFlag[0] = true;
        image.MemText[0][ColFreq] = "150.0000";
    });
    WindowWidgets(*window).Frame1Settings1->opbModel[1]->click();
    EXPECT_EQ(window->MSFlexGrid1().Model().Text(0, 0), "150.0000");
}

TEST_F(MainWindowTest, HelpShowsTheSameAboutBoxEachTime) {
    std::vector<QWidget*> shown;
    auto closeWhenShown = [&shown] {
        // The timer is set before the box opens. The trigger that follows does not return while
        // the box is up, so the zero timeout fires inside the box's own event loop and closes it
        // there.
        QTimer::singleShot(0, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            // A null pointer is recorded too, so the count still comes to two and the assertion
            // below reports that no box was seen.
            shown.push_back(box);
            if (box != nullptr) {
                box->close();
            }
        });
    };
    closeWhenShown();
    WindowWidgets(*window).mnuHelpAbout->trigger();
    closeWhenShown();
    WindowWidgets(*window).tbToolBar->actions().at(4)->trigger(); // the Help button
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_NE(shown[0], nullptr);
    // The same address both times means that the menu and the toolbar button show one box and do
    // not build a new one.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[0]->parentWidget(), window.get());
}

TEST(AboutBoxTest, SystemInformationSaysItCannotBeUsed) {
    ScriptedPrompts prompts;
    frmAbout about(prompts);
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Korvax Clone Utility");
    EXPECT_EQ(about.lblVersion->text(), "Version 0.43.00 Beta");
    EXPECT_EQ(about.lblTitle->text(), "Korvax TQ-380 Clone Utility");
    // The caption is Japanese although the title is English. The & marks the letter S as its
    // shortcut key.
    EXPECT_EQ(about.cmdSysInfo->text(), QString::fromUtf8("ｼｽﾃﾑ情報(&S)..."));
    about.cmdSysInfo->click();
    // The message goes to the scripted prompts, which record it, so no real message box blocks the
    // test.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().text, QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません"));
    EXPECT_EQ(prompts.shown.front().title, "Korvax TQ-380 Clone Utility");
    EXPECT_EQ(prompts.shown.front().buttons, QMessageBox::Ok);
    // The notice leaves the About box open; only OK closes it.
    EXPECT_TRUE(about.isVisible());
    about.cmdOK->click();
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutBoxTest, SplashShowsTheSameTextsAndPictures) {
    ScriptedPrompts prompts;
    const frmAbout about(prompts);
    const frmSplash splash;
    // Each pair puts the splash label first and the About label it must match second, so a text
    // changed in one window alone fails here.
    const std::pair<const QLabel*, const QLabel*> texts[] = {
        {splash.lblTitle, about.lblTitle},
        {splash.lblVersion, about.lblVersion},
        {splash.lblDescription, about.lblDescription},
        {splash.lblDisclaimer, about.lblDisclaimer},
    };
    for (const auto& [shown, expected] : texts) {
        EXPECT_EQ(shown->text(), expected->text());
    }
    for (const QLabel* picture : {splash.Picture1, splash.picIcon}) {
        // A pixmap is null when its image could not be loaded, which would otherwise show only as
        // an empty label.
        EXPECT_FALSE(picture->pixmap().isNull());
    }
}

} // namespace
} // namespace tq::ui::test
