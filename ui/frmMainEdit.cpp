// The Edit menu beyond Modify: Undo and Redo over the window's one history,
// the clipboard and list commands on the memory grid, Sort and Find; the
// grid's context menu and keys; and the recording of every change to the
// image in the history.
#include "ui/frmMain.h"

#include "ui/ChannelGrids.h"
#include "ui/ChannelListCommands.h"
#include "ui/EditRefusals.h"
#include "ui/MemoryPage.h"
#include "ui/Prompts.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QUndoStack>

namespace tq::ui {

namespace {

// The Memory page's index in TabStrip1. EnableEditCommands compares the current tab with it, so
// reordering the pages means changing this number too.
constexpr int kMemoryTab = 2;

// The item's first text is only its number in the string table; NameHistorySteps looks up 1401 and
// 1402 by the same numbers. With no keys given, the item has no shortcut.
QAction* AddItem(QMenu* menu, const char* id, QList<QKeySequence> keys = {}) {
    QAction* item = menu->addAction(QString::fromLatin1(id));
    item->setShortcuts(keys);
    return item;
}

// The platform's keys for a command, and ours after them where they differ.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, QList<QKeySequence> extra = {}) {
    // The platform's keys stay in front because a menu shows the first shortcut of an action. If
    // the platform's list for Redo is just Ctrl+Y, the result is Ctrl+Y, Ctrl+Shift+Z: the extra
    // Ctrl+Y is already there and is not added twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : extra) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

} // namespace

// Only creates the items and stores their pointers; ConnectEditCommands gives them their effect
// and EnableEditCommands their state. Both use these pointers without a null check, so this has to
// run first.
void frmMain::BuildEditMenu(QMenu* mnuEdit) {
    mnuEditBulk = AddItem(mnuEdit, "1400");
    mnuEdit->addSeparator();
    mnuEditUndoChange = AddItem(mnuEdit, "1401", Keys(QKeySequence::Undo));
    mnuEditRedoChange =
        AddItem(mnuEdit, "1402",
                Keys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                          QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    mnuEdit->addSeparator();
    mnuEditCut = AddItem(mnuEdit, "1403", Keys(QKeySequence::Cut));
    mnuEditCopy = AddItem(mnuEdit, "1404", Keys(QKeySequence::Copy));
    mnuEditPaste = AddItem(mnuEdit, "1405", Keys(QKeySequence::Paste));
    mnuEditDelete = AddItem(mnuEdit, "1406", Keys(QKeySequence::Delete));
    mnuEditSelectAll = AddItem(mnuEdit, "1407", Keys(QKeySequence::SelectAll));
    mnuEdit->addSeparator();
    mnuEditInsertRow = AddItem(mnuEdit, "1408");
    mnuEditDeleteRow = AddItem(mnuEdit, "1409");
    mnuEditMoveUp = AddItem(mnuEdit, "1410", {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    mnuEditMoveDown = AddItem(mnuEdit, "1411", {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    mnuEdit->addSeparator();
    mnuEditSort = mnuEdit->addMenu(QStringLiteral("1412"));
    mnuSortFrequency = AddItem(mnuEditSort, "1413");
    mnuSortName = AddItem(mnuEditSort, "1414");
    mnuSortTone = AddItem(mnuEditSort, "1415");
    // A heading over the keys says what Sort will sort.
    mnuSortScope = mnuEditSort->insertSection(mnuSortFrequency, QString());
    mnuEditFind = AddItem(mnuEdit, "1416", Keys(QKeySequence::Find));
    mnuEditFindNext = AddItem(mnuEdit, "1417", Keys(QKeySequence::FindNext));
}

// Needs the document, both grids, the tab strip and the finished Edit menu, including the Modify
// item, which BuildEditMenu does not create but the context menu below takes in.
void frmMain::ConnectEditCommands() {
    // The lock goes in as a function, not a value, so the list commands can ask for its state at
    // the moment they run.
    listCommands_ = new ChannelListCommands(
        *document_, {MSFlexGrid1(), prompts_, this, [this] { return editingLocked_; }}, this);
    ChannelListCommands* list = listCommands_;
    // The lambdas below keep this pointer, so the document has to keep the same stack for as long
    // as the menu can fire.
    QUndoStack* stack = &document_->History();
    // The lock is tested again when the item fires, besides being part of its enabled state: a
    // step undone in the middle of a read would change the image the read is filling.
    connect(mnuEditUndoChange, &QAction::triggered, this, [this, stack] {
        if (!editingLocked_) {
            stack->undo();
        }
    });
    connect(mnuEditRedoChange, &QAction::triggered, this, [this, stack] {
        if (!editingLocked_) {
            stack->redo();
        }
    });
    connect(mnuEditBulk, &QAction::triggered, this, [this] {
        if (!editingLocked_) {
            emit bulkEditRequested();
        }
    });
    connect(mnuEditCut, &QAction::triggered, list, &ChannelListCommands::Cut);
    connect(mnuEditCopy, &QAction::triggered, list, &ChannelListCommands::Copy);
    connect(mnuEditPaste, &QAction::triggered, list, &ChannelListCommands::Paste);
    connect(mnuEditDelete, &QAction::triggered, list, &ChannelListCommands::Delete);
    // Goes straight to the grid with no lock test, since a selection does not alter the image.
    connect(mnuEditSelectAll, &QAction::triggered, this, [this] { MSFlexGrid1().selectAll(); });
    connect(mnuEditInsertRow, &QAction::triggered, list, &ChannelListCommands::InsertRows);
    connect(mnuEditDeleteRow, &QAction::triggered, list, &ChannelListCommands::DeleteRows);
    connect(mnuEditMoveUp, &QAction::triggered, list, &ChannelListCommands::MoveUp);
    connect(mnuEditMoveDown, &QAction::triggered, list, &ChannelListCommands::MoveDown);
    connect(mnuSortFrequency, &QAction::triggered, list,
            [list] { list->Sort(SortKey::Frequency); });
    connect(mnuSortName, &QAction::triggered, list, [list] { list->Sort(SortKey::Name); });
    connect(mnuSortTone, &QAction::triggered, list, [list] { list->Sort(SortKey::Tone); });
    connect(mnuEditFind, &QAction::triggered, list, &ChannelListCommands::Find);
    connect(mnuEditFindNext, &QAction::triggered, list, &ChannelListCommands::FindNext);
    connect(&MSFlexGrid1(), &MemoryGridView::rowsDropped, list, &ChannelListCommands::Drop);

    // Enter and F2 on a row edit it, as Modify does.
    connect(&MSFlexGrid1(), &ChannelGridView::modifyKeyPressed, this,
            [this] { ActivateMemoryRow(std::max(0, MSFlexGrid1().CurrentRow())); });
    // With no current row the negative index is raised to 0, so the key acts on the first row.
    connect(&MSFlexGrid2(), &ChannelGridView::modifyKeyPressed, this,
            [this] { ActivateVfoRow(std::max(0, MSFlexGrid2().CurrentRow())); });

    // The grid's context menu offers the list commands of the Edit menu.
    MemoryGridView& grid = MSFlexGrid1();
    // With this policy the grid shows its own action list as the menu, in the order added. The
    // actions are the same objects as in the Edit menu, so captions and enabled states need no
    // second update.
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each gap needs an action of its own, because a widget lists the same action only once. The
    // grid is the parent and deletes them.
    auto separator = [&grid] {
        auto* line = new QAction(&grid);
        line->setSeparator(true);
        grid.addAction(line);
    };
    grid.addActions({mnuEditUndo, mnuEditBulk});
    separator();
    grid.addActions({mnuEditCut, mnuEditCopy, mnuEditPaste, mnuEditDelete});
    separator();
    grid.addActions({mnuEditInsertRow, mnuEditDeleteRow, mnuEditMoveUp, mnuEditMoveDown});
    separator();
    grid.addAction(mnuEditSort->menuAction());

    // Not tied directly to setEnabled: the stack's flag alone would enable Undo during a locked
    // read, while EnableEditCommands combines it with the lock.
    connect(stack, &QUndoStack::canUndoChanged, this, &frmMain::EnableEditCommands);
    connect(stack, &QUndoStack::canRedoChanged, this, &frmMain::EnableEditCommands);
    // Undo and Redo name the step they take: "Undo Paste of 3 channels".
    connect(stack, &QUndoStack::indexChanged, this, &frmMain::NameHistorySteps);
    connect(stack, &QUndoStack::cleanChanged, this, &frmMain::NameHistorySteps);
    connect(mnuEditSort, &QMenu::aboutToShow, this, &frmMain::ShowSortScope);
    // The signals above report only changes, so the first state and the Sort heading, created
    // empty, are set here.
    EnableEditCommands();
    ShowSortScope();
}

namespace {

// "Undo(&U)" with a step becomes "Undo Paste(&U)": the step goes before a
// mnemonic in brackets, or at the end.
QString CaptionWithStep(const QString& caption, const QString& step) {
    if (step.isEmpty()) {
        return caption;
    }
    // Only a bracketed mnemonic at the very end counts. "Undo(&U)" matches at 4 and splits there;
    // "&Undo" does not match, so the step goes in at 5, giving "&Undo Paste".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)$"));
    const QRegularExpressionMatch match = mnemonic.match(caption);
    const qsizetype at = match.hasMatch() ? match.capturedStart() : caption.size();
    return caption.left(at) + QLatin1Char(' ') + step + caption.mid(at);
}

} // namespace

// Both captions are rebuilt from the string table each time, so step names never pile up in them.
void frmMain::NameHistorySteps() {
    const QUndoStack& stack = document_->History();
    const QString undo = strings_.Text(1401).value_or(QStringLiteral("Undo(&U)"));
    const QString redo = strings_.Text(1402).value_or(QStringLiteral("Redo(&R)"));
    // The stack's index is the number of steps applied, which is also the position of the next one
    // to redo. With three steps and one undone it is 2: Undo names step 1 and Redo names step 2.
    // The canUndo test keeps -1 from being asked for at index 0.
    mnuEditUndoChange->setText(CaptionWithStep(
        undo, stack.canUndo() ? document_->StepName(stack.index() - 1) : QString()));
    mnuEditRedoChange->setText(
        CaptionWithStep(redo, stack.canRedo() ? document_->StepName(stack.index()) : QString()));
}

// What Sort works on, shown in its menu before a key is chosen.
void frmMain::ShowSortScope() {
    // A single selected row counts as no selection: 0 or 1 gives the text for all channels, 2 or
    // more the text with the count.
    const std::size_t selected = MSFlexGrid1().SelectedRows().size();
    mnuSortScope->setText(
        selected >= 2 ? tr("Sorts the %1 selected channels among their rows").arg(selected)
                      : tr("Sorts all channels in use (select two or more to sort only those)"));
}

// Works out every state afresh from the current tab, the lock and the history. The stack's signals
// cover only the history, so a change of tab or lock needs its own call.
void frmMain::EnableEditCommands() {
    const bool memory = TabStrip1->currentIndex() == kMemoryTab;
    const bool editable = !editingLocked_;
    // Undo and Redo do not depend on the tab, because the one history holds changes made on any
    // page.
    mnuEditUndoChange->setEnabled(editable && document_->History().canUndo());
    mnuEditRedoChange->setEnabled(editable && document_->History().canRedo());
    // A disabled action's shortcut does not fire either, so off the Memory page keys such as
    // Delete and Paste do not reach the channel list.
    for (QAction* command :
         {mnuEditBulk, mnuEditCut, mnuEditPaste, mnuEditDelete, mnuEditInsertRow, mnuEditDeleteRow,
          mnuEditMoveUp, mnuEditMoveDown, mnuSortFrequency, mnuSortName, mnuSortTone}) {
        command->setEnabled(memory && editable);
    }
    mnuEditSort->setEnabled(memory && editable);
    // Copying, selecting and finding change nothing, so a read does not stop them.
    for (QAction* command : {mnuEditCopy, mnuEditSelectAll, mnuEditFind, mnuEditFindNext}) {
        command->setEnabled(memory);
    }
}

EditSurface frmMain::EditingSurface() {
    // The relay is made and connected once, on the first call. Connecting again on a later call
    // would deliver each request twice.
    if (editRequests_ == nullptr) {
        editRequests_ = new EditRequests(this);
        EditRequests* requests = editRequests_;
        connect(this, &frmMain::memoryRowActivated, requests, &EditRequests::memoryRowActivated);
        connect(this, &frmMain::vfoRowActivated, requests, &EditRequests::vfoRowActivated);
        connect(this, &frmMain::clearChannelRequested, requests,
                &EditRequests::clearChannelRequested);
        connect(this, &frmMain::clearAllRequested, requests, &EditRequests::clearAllRequested);
        connect(this, &frmMain::moveUpRequested, requests, &EditRequests::moveUpRequested);
        connect(this, &frmMain::moveDownRequested, requests, &EditRequests::moveDownRequested);
        connect(this, &frmMain::bulkEditRequested, requests, &EditRequests::bulkEditRequested);
    }
    // The surface refers to the window's own grids and its lock function captures the window, so
    // it must not be used after the window is gone.
    return {MSFlexGrid1(), MSFlexGrid2(), prompts_, this, [this] { return editingLocked_; },
            *editRequests_};
}

void frmMain::ConnectDocument() {
    // The views follow the document: whatever changed the image (an edit,
    // an undo, a read, an open) says what, and only that is drawn again.
    Document& document = *document_;
    connect(&document, &Document::rowsChanged, this, [this](const std::vector<int>& rows) {
        for (const int row : rows) {
            RefreshMemoryRow(row);
        }
    });
    // The notice carries only the rows to select; the current row is read from the grid and handed
    // back with them.
    connect(&document, &Document::selectionRestored, this, [this](const std::vector<int>& rows) {
        MSFlexGrid1().SelectRows(rows, MSFlexGrid1().CurrentRow());
    });
    connect(&document, &Document::vfoChanged, this, &frmMain::UpdateVFOData);
    // The model option decides the band shown.
    connect(&document, &Document::modelChanged, this, &frmMain::RefreshMemoryGrid);
    // A new image has no list of changed rows, so both grids are refreshed whole.
    connect(&document, &Document::imageReplaced, this, [this] {
        UpdateVFOData();
        RefreshMemoryGrid();
    });
    connect(&document, &Document::fileChanged, this, &frmMain::UpdateTitle);
}

} // namespace tq::ui
