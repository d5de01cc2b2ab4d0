// Channel editing in the main window: grid double clicks and Edit > Modify
// open the dialog, OK redraws the grid row, and the Memory page's Clear,
// Clear All, Up and Down.
#include "WindowFixture.h"
#include "files/CloneFile.h"
#include "tests/support/WindowWidgets.h"
#include "ui/ChannelGrids.h"
#include "ui/MemoryPage.h"
#include "ui/Prompts.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace tq::ui {
namespace {

// Drives the main window with synthetic mouse, key and focus events, then checks what came of it
// in the image held by the fixture's state, the grid models and the dialog's widgets. Each test
// gets a freshly loaded window with a ChannelEditing attached to its document. Tests that need
// filled channels write them through that same document, so grid and image change together. Page 2
// carries the memory grid and page 0 the VFO grid, and a page has to be shown before its grid is
// clicked, because click positions come from the laid-out widgets.
class WindowFlows : public test::WindowFixture {
protected:
    // Loading comes before the editor is attached and the window shown. A failed wait for exposure
    // is fatal here, so the test body does not run against a window that cannot take clicks.
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        editing = new ChannelEditing(window->document(), window->EditingSurface());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Tests that stop at a failed ASSERT can leave the modal dialog open, so it is hidden before
    // its window.
    void TearDown() override {
        Dialog().hide();
        window->hide();
    }

    dlgModify& Dialog() { return editing->Dialog(); }
    ui::MemoryGridView& MemoryGrid() { return window->MSFlexGrid1(); }
    ui::VfoGridView& VfoGrid() { return window->MSFlexGrid2(); }
    ui::MemoryPage& Page() { return *ui::WindowWidgets(*window).Frame1Memory; }

    // Processing events lets the new page settle its layout, since the helpers below read
    // positions and heights from it straight away.
    void ShowPage(int tab) {
        ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }
    // The row is scrolled into view first: visualRect of a row far down, such as 199, would
    // otherwise lie outside the viewport and the clicks would miss it.
    void DoubleClick(ui::ChannelGridView& grid, int row) {
        grid.scrollTo(grid.Model().index(row, 0));
        const QRect cell = grid.visualRect(grid.Model().index(row, 0));
        // The first click selects the cell, the second one makes the double click.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog()));
    }
    // Fills a channel as an edit of the document, which also marks the image changed. The trailing
    // star of the text decides the skip value: "150.0125*" stores 1, "145.5000" stores 0, and the
    // star stays in the stored text.
    void StoreChannel(int row, const std::string& freqText) {
        // freqText is captured by reference, so the edit has to run before StoreChannel returns.
        window->document().Edit(QStringLiteral("Modify"), [row, &freqText](Image& image) {
            // The template row is copied first to give the other columns their defaults; done
            // later, it would overwrite the frequency and skip value.
            image.MemText[row] = image.MemText[kTemplateRow];
            image.MemValue[row] = image.MemValue[kTemplateRow];
            image.MemText[row][ColFreq] = freqText;
            image.MemValue[row][ColSkip] = freqText.ends_with('*') ? 1 : 0;
            image.MemFlag[row] = true;
        });
    }
    // What the window holds now is its clean point, as if just opened.
    void TakeAsOpened() { window->document().Replace(state.image, state.CurrentFile); }
    // Double-clicks a heading: a column header, or a row label.
    static void DoubleClickHeading(QHeaderView& heading, int section) {
        // Middle of the section along the header, in viewport coordinates: a section at 60 that is
        // 20 long gives 70. Nothing is scrolled here, so the section must already be in view.
        const int along =
            heading.sectionViewportPosition(section) + heading.sectionSize(section) / 2;
        const int across =
            (heading.orientation() == Qt::Horizontal ? heading.height() : heading.width()) / 2;
        // Along is x for column headers but y for row labels.
        const QPoint at =
            heading.orientation() == Qt::Horizontal ? QPoint(along, across) : QPoint(across, along);
        QTest::mouseDClick(heading.viewport(), Qt::LeftButton, {}, at);
    }
    // Whole rows that fit the viewport, taking each row to have the default height. The division
    // drops a partly visible row: 250 pixels at 24 per row give 10.
    int VisibleRows() {
        return MemoryGrid().viewport()->height() /
               MemoryGrid().verticalHeader()->defaultSectionSize();
    }

    // Null until SetUp creates it, so Dialog() is usable only after that.
    ChannelEditing* editing = nullptr;
};

// Just the name is typed, so the frequency and power that appear in the row are the values the
// dialog opened with for an unused channel.
TEST_F(WindowFlows, DoubleClickOnAChannelEditsItAndRedrawsItsRow) {
    ShowPage(2);
    DoubleClick(MemoryGrid(), 199);
    EXPECT_EQ(Dialog().lblCH->text(), "199CH");
    EXPECT_TRUE(Dialog().isModal());
    QTest::keyClicks(Dialog().txtName, "top");
    QTest::mouseClick(Dialog().OKButton, Qt::LeftButton);
    EXPECT_TRUE(state.image.MemFlag[199]);
    EXPECT_TRUE(state.image.DataChanged);
    EXPECT_EQ(MemoryGrid().Model().Text(199, 0), "145.0000");
    EXPECT_EQ(MemoryGrid().Model().Text(199, 8), "Low");
    // Typed as "top": the name ends up in capitals.
    EXPECT_EQ(MemoryGrid().Model().Text(199, 13), "TOP");

    // Cancel on an unused channel must not store the values the dialog was showing: the flag stays
    // false and the row blank.
    DoubleClick(MemoryGrid(), 0);
    EXPECT_EQ(Dialog().lblCH->text(), "0CH");
    QTest::mouseClick(Dialog().CancelButton, Qt::LeftButton);
    EXPECT_FALSE(state.image.MemFlag[0]);
    EXPECT_EQ(MemoryGrid().Model().Text(0, 0), "");
}

// This row has no frequency of its own. The box shows a fixed, disabled "RPT", and after OK that
// text must not reach column 0, nor may a power setting appear in column 8.
TEST_F(WindowFlows, DoubleClickOnTheRepeaterRowEditsItsTonesAndShift) {
    ShowPage(0);
    DoubleClick(VfoGrid(), RowRepeater);
    EXPECT_EQ(Dialog().windowTitle(), "Modifi Repeater Access Parameters");
    EXPECT_EQ(Dialog().txtFreq->text(), "RPT");
    EXPECT_FALSE(Dialog().txtFreq->isEnabled());
    Dialog().optTone[2]->setChecked(true);
    QTest::mouseClick(Dialog().OKButton, Qt::LeftButton);
    EXPECT_EQ(VfoGrid().Model().Text(RowRepeater, 2), "TSQ");
    EXPECT_EQ(VfoGrid().Model().Text(RowRepeater, 0), "");
    EXPECT_EQ(VfoGrid().Model().Text(RowRepeater, 8), "");
}

// Both grids have a selected row before Modify is used, so the outcome depends on the visible page
// alone: page 2 opens channel 7, page 0 the call row, and page 1 nothing.
TEST_F(WindowFlows, ModifyOpensTheSelectedRowOfThePagesGrid) {
    StoreChannel(7, "150.0125*");
    MemoryGrid().SelectRow(7);
    VfoGrid().SelectRow(RowCall);

    ShowPage(2);
    // Despite its name, this action is the Modify command. It returns while the dialog is still
    // open, which lets the test inspect the dialog directly.
    ui::WindowWidgets(*window).mnuEditUndo->trigger();
    ASSERT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().lblCH->text(), "7CH");
    // The stored "150.0125*" is split up: this box takes the part before the point, and the star
    // becomes the skip check box.
    EXPECT_EQ(Dialog().txtFreq->text(), "150");
    EXPECT_TRUE(Dialog().chkSkip->isChecked());
    // One dialog serves every opening, so it has to be hidden here for the later visibility checks
    // to mean anything.
    Dialog().hide();

    ShowPage(0);
    ui::WindowWidgets(*window).mnuEditUndo->trigger();
    ASSERT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().lblMode->text(), "Call");
    Dialog().hide();

    ShowPage(1);
    ui::WindowWidgets(*window).mnuEditUndo->trigger();
    EXPECT_FALSE(Dialog().isVisible());
}

// A heading is a fixed cell: clicking it leaves the current row alone, and a
// double click on it edits that row, as Modify does.
TEST_F(WindowFlows, DoubleClickOnAHeadingEditsTheCurrentRowAndKeepsIt) {
    StoreChannel(7, "150.0125*");
    ShowPage(2);
    MemoryGrid().SelectRow(7);
    QHeaderView& rowLabels = *MemoryGrid().verticalHeader();
    QHeaderView& columnHeaders = *MemoryGrid().horizontalHeader();

    // A single click on a row label selects that row; the double click
    // below still edits the row that was current before it.
    QTest::mouseClick(rowLabels.viewport(), Qt::LeftButton, {},
                      QPoint(rowLabels.width() / 2, rowLabels.sectionViewportPosition(2) + 2));
    EXPECT_EQ(MemoryGrid().CurrentRow(), 2);
    MemoryGrid().SelectRow(7);
    // Outlasts the double-click interval, so the single click above cannot count towards the next
    // double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    // Section 3 is a column in the first pass and a row in the second. Row 7 is current in both,
    // so opening 7CH shows that the heading's own position is ignored.
    for (QHeaderView* heading : {&columnHeaders, &rowLabels}) {
        DoubleClickHeading(*heading, 3);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog()));
        EXPECT_EQ(Dialog().lblCH->text(), "7CH");
        EXPECT_EQ(Dialog().txtFreq->text(), "150");
        QTest::mouseClick(Dialog().CancelButton, Qt::LeftButton);
        EXPECT_EQ(MemoryGrid().CurrentRow(), 7);
        EXPECT_TRUE(MemoryGrid().selectionModel()->isRowSelected(7, {}));
        EXPECT_FALSE(MemoryGrid().selectionModel()->isRowSelected(3, {}));
    }

    ShowPage(0);
    VfoGrid().SelectRow(RowCall);
    DoubleClickHeading(*VfoGrid().verticalHeader(), RowVfo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog()));
    EXPECT_EQ(Dialog().lblMode->text(), "Call");
    QTest::mouseClick(Dialog().CancelButton, Qt::LeftButton);
    EXPECT_EQ(VfoGrid().CurrentRow(), RowCall);
}

// File > Open takes the file's model, so the dialog checks the file's band.
TEST_F(WindowFlows, OpenedFileSetsTheBandTheDialogChecks) {
    Image file = StartUpImage(1, false);
    const std::string path = QFile::encodeName(folder.filePath("e.380")).toStdString();
    ASSERT_EQ(WriteCloneFile(file, path), FileResult::Ok);
    // Supplies the name that File > Open receives in this test.
    prompts.openNames = {folder.filePath("e.380")};
    ui::WindowWidgets(*window).mnuFileOpen->trigger();
    ASSERT_EQ(state.CurrentFile, path);

    ShowPage(2);
    DoubleClick(MemoryGrid(), 0);
    EXPECT_EQ(Dialog().lblMHz->text(), "(144.000-145.995MHz)");
    Dialog().txtFreq->setText("150"); // out of the E band: back to 145 on leaving the box
    // The band check runs when the box loses focus, so that event is sent by hand; sendEvent
    // returns after it is handled, and the text can be read at once.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Dialog().txtFreq, &left);
    EXPECT_EQ(Dialog().txtFreq->text(), "145");
}

TEST_F(WindowFlows, ClearAsksAndEmptiesTheSelectedChannelOnOk) {
    StoreChannel(5, "145.5000");
    StoreChannel(6, "146.0000");
    // StoreChannel is itself an edit, so without this reset DataChanged would already be true and
    // the check after Cancel would fail.
    TakeAsOpened();
    ShowPage(2);
    MemoryGrid().SelectRow(5);

    prompts.answers = {QMessageBox::Cancel};
    QTest::mouseClick(Page().cmbClear, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    // Refers into the list of recorded prompts, so it is used only before the second click, which
    // may add to that list.
    const ui::MessageRequest& asked = prompts.shown[0];
    EXPECT_EQ(asked.title, "CLEAR OK");
    EXPECT_EQ(asked.text, "Are you sure that you want to do the clear?");
    EXPECT_EQ(asked.icon, QMessageBox::Warning);
    EXPECT_EQ(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(asked.defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(state.image.MemFlag[5]);
    EXPECT_FALSE(state.image.DataChanged);
    EXPECT_EQ(MemoryGrid().Model().Text(5, 0), "145.5000");

    prompts.answers = {QMessageBox::Ok};
    QTest::mouseClick(Page().cmbClear, Qt::LeftButton);
    EXPECT_FALSE(state.image.MemFlag[5]);
    EXPECT_EQ(state.image.MemText[5][ColFreq], "");
    EXPECT_TRUE(state.image.DataChanged);
    EXPECT_EQ(MemoryGrid().Model().Text(5, 0), "");
    // The neighbouring channel shows that Clear touches the selected row and not the ones after
    // it.
    EXPECT_TRUE(state.image.MemFlag[6]);
    EXPECT_EQ(MemoryGrid().Model().Text(6, 0), "146.0000");
}

TEST_F(WindowFlows, ClearAllAsksAndEmptiesEveryChannelOnOk) {
    // The star gives channel 0 a skip mark, which the last checks need in order to notice a
    // leftover value.
    StoreChannel(0, "145.0000*");
    StoreChannel(199, "146.0000");
    TakeAsOpened();
    ShowPage(2);

    prompts.answers = {QMessageBox::Cancel};
    QTest::mouseClick(Page().cmbClAll, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Are you sure that you want to clear all memory?");
    EXPECT_EQ(prompts.shown[0].defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(state.image.MemFlag[0]);
    EXPECT_FALSE(state.image.DataChanged);

    prompts.answers = {QMessageBox::Ok};
    QTest::mouseClick(Page().cmbClAll, Qt::LeftButton);
    EXPECT_TRUE(state.image.DataChanged);
    // The first and last channels cover both ends of the cleared range.
    for (int row : {0, 199}) {
        EXPECT_FALSE(state.image.MemFlag[row]);
        EXPECT_EQ(MemoryGrid().Model().Text(row, 0), "");
    }
    // The cleared channel opens with the template, not its former skip mark.
    MemoryGrid().SelectRow(0);
    ui::WindowWidgets(*window).mnuEditUndo->trigger();
    EXPECT_FALSE(Dialog().chkSkip->isChecked());
    EXPECT_EQ(Dialog().txtFreq2->text(), "0000");
}

TEST_F(WindowFlows, UpAndDownMoveTheSelectionWithinTheirLimits) {
    ShowPage(2);
    MemoryGrid().SelectRow(0);
    QTest::mouseClick(Page().Command5, Qt::LeftButton);
    EXPECT_EQ(MemoryGrid().CurrentRow(), 0); // Up on the first channel stays

    QTest::mouseClick(Page().Command4, Qt::LeftButton);
    EXPECT_EQ(MemoryGrid().CurrentRow(), 1);
    EXPECT_EQ(MemoryGrid().currentIndex().column(), 0);
    EXPECT_TRUE(MemoryGrid().selectionModel()->isRowSelected(1, {}));
    EXPECT_FALSE(MemoryGrid().selectionModel()->isRowSelected(0, {}));

    // Down to the bottom of the page scrolls one row at a time.
    const int visible = VisibleRows();
    ASSERT_GT(visible, 1);
    // Starts on row 1 and presses Down visible - 1 times. With 10 visible rows, 9 presses reach
    // row 10, so rows 1 to 10 are in view and row 1 is at the top.
    for (int i = 1; i < visible; ++i) {
        QTest::mouseClick(Page().Command4, Qt::LeftButton);
    }
    EXPECT_EQ(MemoryGrid().CurrentRow(), visible);
    EXPECT_EQ(MemoryGrid().rowAt(0), 1);

    // Down leaves row 159 where it is, while Up still moves from it to 158.
    MemoryGrid().SelectRow(159); // grid row 160
    QTest::mouseClick(Page().Command4, Qt::LeftButton);
    EXPECT_EQ(MemoryGrid().CurrentRow(), 159);
    QTest::mouseClick(Page().Command5, Qt::LeftButton);
    EXPECT_EQ(MemoryGrid().CurrentRow(), 158);
    // Moving the selection is not an edit, so the image stays unchanged.
    EXPECT_FALSE(state.image.DataChanged);
}

} // namespace
} // namespace tq::ui
