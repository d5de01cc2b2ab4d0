// Editing in the grids themselves: a typed key opens the cell's editor, Enter
// commits it through the edit dialog's rules as one step, Esc leaves the
// cell, and a refused value is explained and changes nothing.
#include "WindowFixture.h"
#include "core/Tables.h"
#include "tests/support/WindowWidgets.h"
#include "ui/ChannelGrids.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tq::ui {
namespace {

// Types into the memory and VFO grids of a shown main window and checks what the edits leave in
// the image, the grid model, the undo history and the saved file. A test shows a page, opens a
// cell's editor with TypeInto, ends the edit with Press, and then reads the outcome; the editor
// pointer is not touched after Press. SetUp loads the same sample before each test, in which
// memory row 5 is a channel on 145.5000. Messages land in prompts.shown, which has to be cleared
// before a test counts them.
constexpr int kMemoryTab = 2;
constexpr int kSettings1Tab = 0;

class GridEditing : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        editing = new ChannelEditing(window->document(), window->EditingSurface());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->LoadCloneFile(WriteSampleFile(QStringLiteral("sample.380"))));
    }
    void TearDown() override {
        editing->Dialog().hide();
        window->hide();
    }

    // Pending events are handled after the switch, so the page is shown and laid out before a test
    // gives its grid the focus.
    void ShowPage(int tab) {
        WindowWidgets(*window).TabStrip1->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }
    MemoryGridView& Memory() { return window->MSFlexGrid1(); }
    VfoGridView& Vfo() { return window->MSFlexGrid2(); }

    // Makes the cell current and types into it; the editor that opens, if any.
    QWidget* TypeInto(ChannelGridView& grid, int row, int column, const QString& keys) {
        grid.setFocus();
        grid.setCurrentIndex(grid.Model().index(row, column));
        // Only the first character goes to the grid, which opens the editor with it; the rest is
        // sent to the editor below. For "146.5125" the grid gets "1" and the editor "46.5125".
        QTest::keyClicks(&grid, keys.left(1));
        QWidget* editor = nullptr;
        if (grid.IsEditing()) {
            // An item view's editors are children of its viewport. A closed editor can still be
            // there waiting for deletion, so hidden widgets are passed over, and the last visible
            // match is the one returned.
            for (QWidget* child : grid.viewport()->findChildren<QWidget*>()) {
                if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) {
                    editor = child->isVisible() ? child : editor;
                }
            }
        }
        if (editor != nullptr && keys.size() > 1) {
            QTest::keyClicks(editor, keys.mid(1));
        }
        // Null when the cell cannot be edited, which some tests expect; the others assert on the
        // pointer before they use it.
        return editor;
    }
    // A refusal is shown once the editor has closed.
    void Press(QWidget* editor, Qt::Key key) {
        QTest::keyClick(editor, key);
        // Runs the event loop for 10 ms, so that work the key has queued is done before the caller
        // reads the result.
        QTest::qWait(10);
    }
    std::string Saved(const QString& name) {
        window->document().Save(LocalPathOf(name));
        std::string all;
        for (const std::string& line : ReadLines(PathOf(name))) {
            all += line + '\n';
        }
        return all;
    }
    // QUndoStack counts undone steps too, so the number does not fall after undo(); tests compare
    // it before they undo.
    int Steps() { return window->document().History().count(); }

    ChannelEditing* editing = nullptr;
};

TEST_F(GridEditing, ATypedFrequencyGivesTheBytesOfTheDialogInOneStep) {
    ShowPage(kMemoryTab);
    const int before = Steps();
    QWidget* editor = TypeInto(Memory(), 5, ColFreq, QStringLiteral("146.5125"));
    ASSERT_NE(editor, nullptr);
    // A reader hears which column is being edited.
    EXPECT_EQ(editor->accessibleName(), "Frequency");
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "146.5125");
    Press(editor, Qt::Key_Return);
    EXPECT_EQ(Steps(), before + 1);
    // On the 12.5 kHz raster, which becomes the step.
    EXPECT_EQ(Memory().Model().Text(5, ColFreq), "146.5125");
    // 146.5125 MHz is 11721 times 12.5 kHz but no multiple of 5 kHz.
    EXPECT_EQ(Memory().Model().Text(5, ColStep), "12.5KHz");
    const std::string inPlace = Saved(QStringLiteral("cell.380"));

    // Back to the starting channel, so that the dialog makes the same change from the same bytes.
    window->document().History().undo();
    EXPECT_EQ(Memory().Model().Text(5, ColFreq), "145.5000");
    dlgModify& dialog = editing->Dialog();
    dialog.OpenMemoryChannel(5);
    dialog.txtFreq->SetBoxText(QStringLiteral("146"));
    dialog.txtFreq2->setFocus();
    dialog.txtFreq2->SetBoxText(QStringLiteral("5125"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason); // leaving the box sets the step
    // sendEvent returns only after the box has handled the event, so the step is set before OK is
    // clicked.
    QApplication::sendEvent(dialog.txtFreq2, &leave);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    const std::string byDialog = Saved(QStringLiteral("dialog.380"));
    EXPECT_TRUE(byDialog == inPlace) << "the clone files differ";
}

TEST_F(GridEditing, RefusedValuesAreExplainedAndChangeNothing) {
    ShowPage(kMemoryTab);
    const struct {
        int column;
        const char* typed;
        // Text the message must contain: the allowed band for 200.0000, and for the malformed
        // 14.5.2 the frequency the channel already has.
        const char* says;
    } cases[] = {
        {ColFreq, "200.0000", "(136.000-173.995MHz)"},
        {ColFreq, "14.5.2", "145.5000"},
        {ColOffset, "1.2.3", "0.6000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = Steps();
        const std::string cell = state.image.MemText[5][c.column];
        prompts.shown.clear();
        QWidget* editor = TypeInto(Memory(), 5, c.column, QString::fromLatin1(c.typed));
        ASSERT_NE(editor, nullptr);
        Press(editor, Qt::Key_Return);
        // The message waits until the editor has closed.
        (void)QTest::qWaitFor([this] { return !prompts.shown.empty(); }, 2000);
        ASSERT_EQ(prompts.shown.size(), 1U);
        EXPECT_TRUE(prompts.shown[0].text.contains(QString::fromLatin1(c.says)))
            << prompts.shown[0].text.toStdString();
        EXPECT_EQ(Steps(), before);
        EXPECT_EQ(state.image.MemText[5][c.column], cell);
        // The model is checked besides the image, as the grid must not go on showing the refused
        // text.
        EXPECT_EQ(Memory().Model().Text(5, c.column).toStdString(), cell);
    }
}

TEST_F(GridEditing, EscLeavesTheCellAndTypingIntoAnEmptyChannelSetsItUp) {
    ShowPage(kMemoryTab);
    const int before = Steps();
    QWidget* editor = TypeInto(Memory(), 5, ColName, QStringLiteral("abc"));
    ASSERT_NE(editor, nullptr);
    Press(editor, Qt::Key_Escape);
    EXPECT_EQ(Steps(), before);
    EXPECT_EQ(state.image.MemText[5][ColName], "");

    // Channel 9 has to be unused, or the values taken from the template row would prove nothing.
    ASSERT_FALSE(state.image.MemFlag[9]);
    editor = TypeInto(Memory(), 9, ColName, QStringLiteral("top?1"));
    ASSERT_NE(editor, nullptr);
    // The name's character set: upper case, and no question mark.
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "TOP1");
    Press(editor, Qt::Key_Return);
    EXPECT_TRUE(state.image.MemFlag[9]);
    EXPECT_EQ(state.image.MemText[9][ColName], "TOP1");
    EXPECT_EQ(state.image.MemText[9][ColFreq], state.image.MemText[kTemplateRow][ColFreq]);
    // Setting up the channel and naming it count as one step together, and the edit left with Esc
    // added none.
    EXPECT_EQ(Steps(), before + 1);
    window->document().History().undo();
    EXPECT_FALSE(state.image.MemFlag[9]);
}

TEST_F(GridEditing, SaveAndMenusTakeACellStillBeingTyped) {
    ShowPage(kMemoryTab);
    QWidget* editor = TypeInto(Memory(), 5, ColName, QStringLiteral("late"));
    ASSERT_NE(editor, nullptr);
    // Ctrl+S goes to the window, the cell's editor keeps the focus.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(10);
    EXPECT_FALSE(Memory().IsEditing());
    EXPECT_EQ(state.image.MemText[5][ColName], "LATE");
    // A commit after the save would have set the flag again, so false here shows the order: first
    // the cell, then the file.
    EXPECT_FALSE(state.image.DataChanged) << "saved with the cell in it";

    editor = TypeInto(Memory(), 6, ColName, QStringLiteral("menu"));
    ASSERT_NE(editor, nullptr);
    for (QAction* title : window->menuBar()->actions()) {
        if (title->menu() != nullptr) {
            // Only the signal is sent, without opening a menu; the first title that has a menu is
            // enough.
            emit title->menu()->aboutToShow();
            break;
        }
    }
    EXPECT_EQ(state.image.MemText[6][ColName], "MENU");
}

TEST_F(GridEditing, ListsOfferTheDialogsItemsAndPickingOneCommitsIt) {
    ShowPage(kMemoryTab);
    auto* list = qobject_cast<QComboBox*>(TypeInto(Memory(), 5, ColToneMode, QStringLiteral(" ")));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(2), "TSQ");
    list->setCurrentIndex(2);
    Press(list, Qt::Key_Return);
    EXPECT_EQ(state.image.MemText[5][ColToneMode], "TSQ");
    // The list position and the stored value differ: entry 2 is stored as 3.
    EXPECT_EQ(state.image.MemValue[5][ColToneMode], 3);
    // An emptied frequency changes nothing and is not refused.
    QWidget* emptied = TypeInto(Memory(), 5, ColFreq, QStringLiteral("1"));
    ASSERT_NE(emptied, nullptr);
    // Takes out the character that opened the editor, so Enter meets an empty box.
    QTest::keyClick(emptied, Qt::Key_Backspace);
    prompts.shown.clear();
    Press(emptied, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(state.image.MemText[5][ColFreq], "145.5000");
    // The step of a memory channel follows its frequency: no editor.
    EXPECT_EQ(TypeInto(Memory(), 5, ColStep, QStringLiteral("1")), nullptr);
}

TEST_F(GridEditing, TheVfoGridEditsWhatItsDialogAllows) {
    ShowPage(kSettings1Tab);
    auto* list = qobject_cast<QComboBox*>(TypeInto(Vfo(), RowVfo, ColStep, QStringLiteral(" ")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), kStepOptions);
    list->setCurrentIndex(5);
    Press(list, Qt::Key_Return);
    EXPECT_EQ(state.image.VfoText[RowVfo][ColStep], "25KHz");
    // The Repeater-access row takes tones, shift and offset only.
    EXPECT_EQ(TypeInto(Vfo(), RowRepeater, ColFreq, QStringLiteral("1")), nullptr);
    QWidget* offset = TypeInto(Vfo(), RowRepeater, ColOffset, QStringLiteral("7.6"));
    ASSERT_NE(offset, nullptr);
    Press(offset, Qt::Key_Return);
    EXPECT_EQ(state.image.VfoText[RowRepeater][ColOffset], "7.6000");
}

} // namespace
} // namespace tq::ui
