// What an owner expects of the keyboard and the list commands: the File keys,
// page switching from anywhere that never changes the focused control, Tool >
// Auto Select, Undo and Redo that name their step, a click on a row label,
// Sort that keeps the selection, and a paste without a header row.
#include "WindowFixture.h"
#include "core/Tables.h"
#include "tests/support/EditMenuWidgets.h"
#include "tests/support/WindowWidgets.h"
#include "ui/ChannelGrids.h"
#include "ui/SettingsPage1.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tq::ui {
namespace {

// Works the window as its user would, by keys, clicks and menu actions, and checks pages,
// selection, captions and channel texts. Put fills channels with OpenEditFields and CommitEdit
// inside one document edit, so each call leaves one undo step named Modify. SetUp loads no clone
// file; the test of Ctrl+S loads one itself, because it reads that file back afterwards. The
// others take what Load gives and add their own rows. List commands act on the grid's selection,
// so rows are selected before a command is triggered.
constexpr int kMemoryTab = 2;

class KeyboardAndList : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        editing = new ChannelEditing(window->document(), window->EditingSurface());
        window->show();
        // Qt runs shortcuts only in the active window, so being exposed is not enough here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        editing->Dialog().hide();
        window->hide();
    }
    QTabWidget& Tabs() { return *WindowWidgets(*window).TabStrip1; }
    MemoryGridView& Grid() { return window->MSFlexGrid1(); }
    EditMenuWidgets Menu() { return EditMenuWidgets(*window); }
    // Captions are compared whole, mnemonic included, and the first match wins; null when there is
    // none, so callers assert before use.
    QAction* ItemCaptioned(const QString& caption) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == caption) {
                return action;
            }
        }
        return nullptr;
    }
    // Channels in use at rows, named and on the frequencies given.
    void Put(int row, const std::string& name, const std::string& freq) {
        window->document().Edit(QStringLiteral("Modify"), [&](Image& image) {
            // EditGrid 1 with EditRow addresses a channel of the memory grid.
            const EditContext context{.EditGrid = 1, .EditRow = row};
            DialogFields fields = OpenEditFields(image, context);
            fields.txtName = name;
            // The fields split the frequency at its point: "146.0000" gives "146" and "0000". The
            // text must have three digits before the point, and one shorter than four characters
            // makes substr(4) throw.
            fields.txtFreq = freq.substr(0, 3);
            fields.txtFreq2 = freq.substr(4);
            CommitEdit(image, context, fields);
        });
    }
    std::vector<std::string> SelectedNames() {
        std::vector<std::string> names;
        for (const int row : Grid().SelectedRows()) {
            names.push_back(state.image.MemText[row][ColName]);
        }
        return names;
    }

    ChannelEditing* editing = nullptr;
};

TEST_F(KeyboardAndList, FileKeysAndCtrlSSaves) {
    const struct {
        QAction* item;
        QKeySequence key;
    } keys[] = {
        {WindowWidgets(*window).mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {WindowWidgets(*window).mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {WindowWidgets(*window).mnuFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {WindowWidgets(*window).mnuFileExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {WindowWidgets(*window).mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
    };
    for (const auto& k : keys) {
        EXPECT_EQ(k.item->shortcut(), k.key) << k.item->text().toStdString();
    }
    ASSERT_TRUE(window->LoadCloneFile(WriteSampleFile(QStringLiteral("keys.380"))));
    Tabs().setCurrentIndex(kMemoryTab);
    Put(7, "SAVED", "146.0000");
    // Without a pending change the check after Ctrl+S would pass even if nothing was saved.
    ASSERT_TRUE(state.image.DataChanged);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(state.image.DataChanged);
    EXPECT_EQ(prompts.saveDialogs, 0);
    // The file is read into a fresh image, so the name found can only come from the disk.
    Image reread;
    InitDataTables(reread);
    ASSERT_EQ(ReadCloneFile(reread, LocalPathOf(QStringLiteral("keys.380")), OpenMode::StartUp),
              FileResult::Ok);
    EXPECT_EQ(reread.MemText[7][ColName], "SAVED");
}

TEST_F(KeyboardAndList, PageKeysWorkFromAnyControlAndLeaveItsValue) {
    Tabs().setCurrentIndex(0);
    // A focused combo box uses Page Up and Page Down to step through its own list, so its index
    // shows whether it acted on a key.
    QComboBox* scan = WindowWidgets(*window).Frame1Settings1->cmbScan;
    const int value = scan->currentIndex();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // There are three pages and the keys wrap: back from page 0 is page 2, and forward from
        // page 2 is page 0.
        int page; // from the first page
    } cases[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // Each case starts again from page 0, where the combo box is visible and can take the
        // focus.
        Tabs().setCurrentIndex(0);
        scan->setFocus();
        QTest::keyClick(scan, c.key, c.modifiers);
        EXPECT_EQ(Tabs().currentIndex(), c.page);
        EXPECT_EQ(scan->currentIndex(), value);
    }
    // From the memory grid as well.
    Tabs().setCurrentIndex(kMemoryTab);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Tabs().currentIndex(), 0);
}

TEST_F(KeyboardAndList, AutoSelectHasAToolItemWithAKey) {
    QAction* item = ItemCaptioned(QStringLiteral("Auto Select(&A)"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->shortcut().isEmpty());
    QSignalSpy asked(window.get(), &frmMain::autoSelectRequested);
    Tabs().setCurrentIndex(kMemoryTab);
    Grid().setFocus();
    // The key is read from the item, so the test holds whichever shortcut the item has.
    QTest::keySequence(&Grid(), item->shortcut());
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(KeyboardAndList, UndoAndRedoNameTheirStep) {
    Tabs().setCurrentIndex(kMemoryTab);
    EXPECT_EQ(Menu().mnuEditUndoChange->text(), "Undo(&U)");
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Name\tFrequency\nA\t145.5\nB\t145.6\nC\t145.7\n"));
    Grid().SelectRow(10);
    Menu().mnuEditPaste->trigger();
    EXPECT_EQ(Menu().mnuEditUndoChange->text(), "Undo Paste of 3 channels(&U)");
    EXPECT_EQ(Menu().mnuEditRedoChange->text(), "Redo(&R)");
    Menu().mnuEditUndoChange->trigger();
    EXPECT_EQ(Menu().mnuEditUndoChange->text(), "Undo(&U)");
    EXPECT_EQ(Menu().mnuEditRedoChange->text(), "Redo Paste of 3 channels(&R)");
    // A new change after an undo drops the undone paste from the stack, and the caption names the
    // new step.
    Put(4, "ONE", "146.0000");
    EXPECT_EQ(Menu().mnuEditUndoChange->text(), "Undo Modify(&U)");
}

TEST_F(KeyboardAndList, AClickOnARowLabelSelectsTheRow) {
    Tabs().setCurrentIndex(kMemoryTab);
    // Starts away from row 6, so the selection found there comes from the click.
    Grid().SelectRow(0);
    QHeaderView& labels = *Grid().verticalHeader();
    // Scrolling comes first, since sectionViewportPosition depends on how far the view is
    // scrolled.
    Grid().scrollTo(Grid().Model().index(6, 0));
    const QPoint at(labels.width() / 2,
                    labels.sectionViewportPosition(6) + labels.sectionSize(6) / 2);
    QTest::mouseClick(labels.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Grid().CurrentRow(), 6);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{6});
}

TEST_F(KeyboardAndList, SortKeepsTheSelectedChannelsAndSaysWhatItSorts) {
    Tabs().setCurrentIndex(kMemoryTab);
    Put(2, "C", "147.0000");
    Put(3, "A", "145.0000");
    Put(6, "D", "148.0000");
    Put(8, "B", "146.0000");
    // Several rows: those among themselves, the same channels stay selected.
    Grid().SelectRows({2, 3}, 2);
    // The first entry's caption depends on the selection; the signal a menu sends before it opens
    // brings it up to date.
    emit Menu().mnuEditSort->aboutToShow();
    EXPECT_EQ(Menu().mnuEditSort->actions().front()->text(),
              "Sorts the 2 selected channels among their rows");
    // C on 147 stands in row 2 and A on 145 in row 3, so sorting these two rows swaps them.
    Menu().mnuSortFrequency->trigger();
    EXPECT_EQ(state.image.MemText[2][ColName], "A");
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Grid().CurrentRow(), 3); // C, where it went

    // One row: all channels in use, and that one channel stays selected.
    Grid().SelectRow(6);
    emit Menu().mnuEditSort->aboutToShow();
    EXPECT_TRUE(Menu().mnuEditSort->actions().front()->text().startsWith("Sorts all channels"));
    Menu().mnuSortName->trigger();
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"D"});
    // The row is looked up through the grid, as its place depends on the other names in the list.
    EXPECT_EQ(state.image.MemText[Grid().CurrentRow()][ColName], "D");
    // Undo gives back the selection the sort started from.
    Menu().mnuEditUndoChange->trigger();
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{6});
}

TEST_F(KeyboardAndList, APasteWithoutAHeaderIsReadByItsCellsOrNamesTheOrder) {
    Tabs().setCurrentIndex(kMemoryTab);
    const struct {
        const char* text;
        const char* name; // nullptr: refused
        const char* freq;
    } cases[] = {
        {"SIMPLE\t146.520000\n", "SIMPLE", "146.5200"},
        {"146.52\tSIMPLE\n", "SIMPLE", "146.5200"},
        {"146.52\n", "", "146.5200"},
        {"0\tRPT1\t145.600000\r\n", "RPT1", "145.6000"}, // the export's order
        {"FOO\tBAR\tBAZ\n", nullptr, nullptr},
        {"0\tTOOLONGNAME\t145.5\n", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompts.shown.clear();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
        Grid().SelectRow(30);
        // The count still includes the undone paste of the case before, so a refused paste is
        // compared with this number and not with zero.
        const int steps = window->document().History().count();
        Menu().mnuEditPaste->trigger();
        if (c.name == nullptr) {
            ASSERT_EQ(prompts.shown.size(), 1U);
            // The refusal names the column order that a paste without a header can follow.
            EXPECT_TRUE(prompts.shown[0].text.contains("Location, Name, Frequency"))
                << prompts.shown[0].text.toStdString();
            EXPECT_EQ(window->document().History().count(), steps);
            EXPECT_FALSE(state.image.MemFlag[30]);
            continue;
        }
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(state.image.MemText[30][ColName], c.name);
        EXPECT_EQ(state.image.MemText[30][ColFreq], c.freq);
        // Empties row 30 again; the refused cases check that it is unused.
        window->document().History().undo();
    }
}

} // namespace
} // namespace tq::ui
