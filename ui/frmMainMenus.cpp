// The menus and the toolbar of the main window, and the hooks that its
// buttons raise. The captions are string ids until the caption loader runs.
#include "ui/frmMain.h"

#include "ui/ChannelGrids.h"
#include "ui/MemoryPage.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>

namespace tq::ui {

namespace {

// The toolbar dispatches on each button's key.
const char* const kKeyNew = "新規作成";
// The constants serve as identities in two ways: BuildToolbar compares their pointers, while
// tbToolBar_ButtonClick compares the decoded text. A change to one string therefore carries
// through by itself, as long as each button has a different text.
const char* const kKeyOpen = "開く";
const char* const kKeySave = "上書き保存";
const char* const kKeyHelp = "ﾍﾙﾌﾟ";

// The ids are plain ASCII digits, so Latin-1 decoding is enough. The menu owns the returned
// action, and the members that keep the pointer do not delete it.
QAction* AddItem(QMenu* menu, const char* id) {
    return menu->addAction(QString::fromLatin1(id));
}

} // namespace

// Creates the items in the order they appear and connects those the window handles itself. The
// radio items, such as mnuReSet and mnuWrAll, get no handler here: ConnectHooks connects them and
// reads these pointers, so this must run before it.
void frmMain::BuildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("1000"));
    mnuFileNew = AddItem(mnuFile, "1001");
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = AddItem(mnuFile, "1002");
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = AddItem(mnuFile, "1003");
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = AddItem(mnuFile, "1004");
    mnuFileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuFile->addSeparator(); // mnuFileBar0
    mnuFileImportCsv = AddItem(mnuFile, "1040");
    mnuFileExportCsv = AddItem(mnuFile, "1041");
    mnuFile->addSeparator();
    mnuFilePrint = AddItem(mnuFile, "1090");
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFilePrintPreview = AddItem(mnuFile, "1091");
    mnuFileExportPdf = AddItem(mnuFile, "1092");
    mnuFile->addSeparator();
    // A submenu rather than an item: RebuildRecentMenu clears and refills it, and greys its title
    // when the list is empty or editing is locked.
    mnuFileRecent = mnuFile->addMenu(QStringLiteral("1042"));
    mnuFileBackups = AddItem(mnuFile, "1070");
    mnuFile->addSeparator();
    mnuFileExit = AddItem(mnuFile, "1007");
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* mnuEdit = menuBar()->addMenu(QStringLiteral("1008"));
    // Added before BuildEditMenu is handed the same menu, so Undo exists before that call and can
    // stand at the top.
    mnuEditUndo = AddItem(mnuEdit, "1009");
    BuildEditMenu(mnuEdit);

    QMenu* mnuView = menuBar()->addMenu(QStringLiteral("1010"));
    mnuViewToolbar = AddItem(mnuView, "1011");
    mnuViewToolbar->setCheckable(true);
    // Checked before the connections below are made, and those listen to triggered, which
    // setChecked does not raise. Setting the first state therefore runs no click handler.
    mnuViewToolbar->setChecked(true);
    mnuStatusBar = AddItem(mnuView, "1100");
    mnuStatusBar->setCheckable(true);
    mnuStatusBar->setChecked(true);

    QMenu* mnuTools = menuBar()->addMenu(QStringLiteral("1012"));
    QMenu* mnuRe = mnuTools->addMenu(QStringLiteral("1203"));
    mnuReSet = AddItem(mnuRe, "1205");
    mnuReMem = AddItem(mnuRe, "1206");
    mnuReAll = AddItem(mnuRe, "1207");
    QMenu* mnuWr = mnuTools->addMenu(QStringLiteral("1204"));
    // The ids 1205 to 1207 are used in both submenus on purpose of position: the read or write
    // sense comes from the parent menu, and the actions stay separate objects that ConnectHooks
    // tells apart by pointer.
    mnuWrSet = AddItem(mnuWr, "1205");
    mnuWrMem = AddItem(mnuWr, "1206");
    mnuWrAll = AddItem(mnuWr, "1207");
    mnuWrChanges = AddItem(mnuWr, "1208");
    mnuToolsAuto = AddItem(mnuTools, "1073");
    mnuToolsAuto->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    mnuToolsCompare = AddItem(mnuTools, "1072");
    mnuToolsVerify = AddItem(mnuTools, "1071");
    // Only the check mark is kept here. VerifyAfterWrite reads it when asked, and ConnectHooks
    // stores each change in the user's settings.
    mnuToolsVerify->setCheckable(true);
    mnuToolsOptions = AddItem(mnuTools, "1013");

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("1014"));
    mnuHelpGuide = AddItem(mnuHelp, "1015");
    mnuHelpGuide->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelp->addSeparator();
    mnuHelpAbout = AddItem(mnuHelp, "1016");

    connect(mnuFileNew, &QAction::triggered, this, &frmMain::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmMain::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmMain::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmMain::mnuFileSaveAs_Click);
    connect(mnuFileImportCsv, &QAction::triggered, this, &frmMain::mnuFileImportCsv_Click);
    connect(mnuFileExportCsv, &QAction::triggered, this, &frmMain::mnuFileExportCsv_Click);
    connect(mnuFileBackups, &QAction::triggered, this, &frmMain::mnuFileBackups_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmMain::mnuFilePrint_Click);
    connect(mnuFilePrintPreview, &QAction::triggered, this, &frmMain::mnuFilePrintPreview_Click);
    connect(mnuFileExportPdf, &QAction::triggered, this, &frmMain::mnuFileExportPdf_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    connect(mnuEditUndo, &QAction::triggered, this, &frmMain::mnuEditUndo_Click);
    connect(mnuViewToolbar, &QAction::triggered, this, &frmMain::mnuViewToolbar_Click);
    connect(mnuStatusBar, &QAction::triggered, this, &frmMain::mnuStatusBar_Click);
    connect(mnuHelpGuide, &QAction::triggered, this, &frmMain::mnuHelpGuide_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
    // The page keys belong to the window and not to a menu, so the loop below does not cover them;
    // ShowNextPage commits the open cell itself.
    BuildPageKeys();
    // A menu opened while a cell is being edited takes the cell first, so its
    // commands see what was typed.
    for (QAction* title : menuBar()->actions()) {
        // An action without a menu gives null and is skipped. Only the menus already on the bar
        // are hooked, so this loop has to stay after the last addMenu. Submenus need no hook,
        // because their parent opens first. A shortcut opens no menu at all, which is why handlers
        // such as mnuFileSave_Click call CommitCellEdits themselves.
        if (QMenu* menu = title->menu()) {
            connect(menu, &QMenu::aboutToShow, this, &frmMain::CommitCellEdits);
        }
    }
}

// Both grids are asked, since the caller does not know which one has an editor open. Anything that
// reads or saves the document after typing has to come through here first, or it would work on the
// old cell value.
void frmMain::CommitCellEdits() {
    MSFlexGrid1().CommitOpenEditor();
    MSFlexGrid2().CommitOpenEditor();
}

// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp
// to the one before, wherever the focus is: as window shortcuts they come
// before the focused control, so a list or slider never takes them as its
// own keys.
void frmMain::BuildPageKeys() {
    // Ctrl+Shift+Tab is listed twice because Qt may report Tab with Shift held as Backtab or as
    // Tab, depending on the platform. Both forms step back by one.
    const struct {
        QKeySequence key;
        int step;
    } keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& entry : keys) {
        auto* action = new QAction(this);
        action->setShortcut(entry.key);
        action->setShortcutContext(Qt::WindowShortcut);
        // Setting the window as parent only settles ownership; the shortcut becomes active once
        // the action is added to a widget.
        addAction(action);
        // Copied so that the lambda holds its own value: the table is local and is gone by the
        // time a key is pressed.
        const int step = entry.step;
        connect(action, &QAction::triggered, this, [this, step] { ShowNextPage(step); });
    }
}

// Moves by step pages and wraps at both ends. The edit is committed before the switch, while its
// grid is still on the page in front.
void frmMain::ShowNextPage(int step) {
    CommitCellEdits();
    const int pages = TabStrip1->count();
    if (pages == 0) {
        return;
    }
    // Adding pages keeps the sum from going negative, as % would keep the sign. With four pages,
    // going back from page 0 gives (0 - 1 + 4) % 4 = 3, and going on from page 3 gives (3 + 1 + 4)
    // % 4 = 0. This holds for steps no larger than the page count.
    TabStrip1->setCurrentIndex((TabStrip1->currentIndex() + step + pages) % pages);
    // The page's tab takes the focus, so the keyboard is on the page shown.
    TabStrip1->tabBar()->setFocus(Qt::TabFocusReason);
}

// Builds the bar from a table, one row per button in display order. The row with null strings
// stands for a separator.
void frmMain::BuildToolbar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    QStyle* style = QApplication::style();
    const struct {
        const char* key;
        const char* image;
        const char* tipId;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {kKeyNew, QT_TR_NOOP("New"), "1017", QStyle::SP_FileIcon},
        {kKeyOpen, QT_TR_NOOP("Open"), "1018", QStyle::SP_DialogOpenButton},
        {kKeySave, QT_TR_NOOP("Save"), "1019", QStyle::SP_DialogSaveButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {kKeyHelp, QT_TR_NOOP("Help"), "1021", QStyle::SP_MessageBoxQuestion},
    };
    for (const auto& button : buttons) {
        // Must come first in the loop: the separator's null image and tip must not reach the calls
        // below.
        if (button.key == nullptr) {
            tbToolBar->addSeparator();
            continue;
        }
        // QT_TR_NOOP in the table only marks the text for translation; the lookup happens in this
        // tr call.
        QAction* action = tbToolBar->addAction(style->standardIcon(button.icon), tr(button.image));
        // The key travels with the action as its data, and the click handler decodes its constants
        // the same way before comparing. Both sides have to keep the same decoding.
        action->setData(QString::fromUtf8(button.key));
        action->setToolTip(QString::fromLatin1(button.tipId));
        // Comparing pointers is enough here, because the table rows hold these very constants.
        if (button.key == kKeyNew) {
            tbNew_ = action;
        } else if (button.key == kKeyOpen) {
            tbOpen_ = action;
        }
    }
    // One connection serves the whole bar; the signal passes the action that was pressed.
    connect(tbToolBar, &QToolBar::actionTriggered, this, &frmMain::tbToolBar_ButtonClick);
}

// Finds the command from the action's data and calls the same handler as the menu item, so both
// routes behave alike. An action with an unknown key or none does nothing.
void frmMain::tbToolBar_ButtonClick(QAction* button) {
    CommitCellEdits(); // the toolbar takes no focus from the cell
    const QString key = button->data().toString();
    if (key == QString::fromUtf8(kKeyNew)) {
        mnuFileNew_Click();
    } else if (key == QString::fromUtf8(kKeyOpen)) {
        mnuFileOpen_Click();
    } else if (key == QString::fromUtf8(kKeySave)) {
        mnuFileSave_Click();
    } else if (key == QString::fromUtf8(kKeyHelp)) {
        mnuHelpAbout_Click();
    }
}

// The grids stay clickable while editing is locked, so the lock is tested here, for cell and
// heading clicks alike.
void frmMain::ActivateMemoryRow(int channel) {
    if (!editingLocked_) {
        emit memoryRowActivated(channel);
    }
}

void frmMain::ActivateVfoRow(int row) {
    if (!editingLocked_) {
        emit vfoRowActivated(row);
    }
}

// Joins the pages' buttons and the Tools items to the window's own signals, so that receivers
// depend on the window and not on its widgets. The pages, grids and menus must exist by now, and a
// second call would make each signal fire twice.
void frmMain::ConnectHooks() {
    SettingsPage1& page1 = *Frame1Settings1;
    SettingsPage2& page2 = *Frame1Settings2;
    MemoryPage& memory = *Frame1Memory;
    // Both settings pages raise the same signal, so a receiver cannot tell from it which page was
    // used.
    connect(page1.cmbRxData1, &QPushButton::clicked, this, &frmMain::readSettingsRequested);
    connect(page2.cmbRxData2, &QPushButton::clicked, this, &frmMain::readSettingsRequested);
    connect(page1.cmbTxData1, &QPushButton::clicked, this, &frmMain::writeSettingsRequested);
    connect(page2.cmbTxData2, &QPushButton::clicked, this, &frmMain::writeSettingsRequested);
    connect(memory.cmbRxData, &QPushButton::clicked, this, &frmMain::readMemoryRequested);
    connect(memory.cmbTxData, &QPushButton::clicked, this, &frmMain::writeMemoryRequested);
    connect(page1.cmdAuto, &QPushButton::clicked, this, &frmMain::autoSelectRequested);
    // Tool > Auto Select is the page's button, wherever the focus is.
    connect(mnuToolsAuto, &QAction::triggered, this, [this] {
        // The button itself, not its page, which is off while not shown.
        if (Frame1Settings1->cmdAuto->isEnabledTo(Frame1Settings1)) {
            emit autoSelectRequested();
        }
    });
    connect(memory.cmbClear, &QPushButton::clicked, this, &frmMain::clearChannelRequested);
    connect(memory.cmbClAll, &QPushButton::clicked, this, &frmMain::clearAllRequested);
    connect(memory.Command5, &QPushButton::clicked, this, &frmMain::moveUpRequested);
    connect(memory.Command4, &QPushButton::clicked, this, &frmMain::moveDownRequested);

    // The table copies the action pointers as they are now, so BuildMenus must have filled them.
    const struct {
        QAction* item;
        bool read;
        RadioScope scope;
    } radioItems[] = {
        {mnuReSet, true, RadioScope::Settings}, {mnuReMem, true, RadioScope::Memory},
        {mnuReAll, true, RadioScope::All},      {mnuWrSet, false, RadioScope::Settings},
        {mnuWrMem, false, RadioScope::Memory},  {mnuWrAll, false, RadioScope::All},
    };
    for (const auto& entry : radioItems) {
        // Copies for the lambda, which outlives this local table.
        const bool read = entry.read;
        const RadioScope scope = entry.scope;
        connect(entry.item, &QAction::triggered, this, [this, read, scope] {
            if (read) {
                emit toolReadRequested(scope);
            } else {
                emit toolWriteRequested(scope);
            }
        });
    }
    connect(mnuWrChanges, &QAction::triggered, this, &frmMain::writeChangesRequested);
    connect(memory.cmbTxChanges, &QPushButton::clicked, this, &frmMain::writeChangesRequested);
    connect(memory.cmbCancel, &QPushButton::clicked, this, &frmMain::cancelReadRequested);
    connect(mnuToolsOptions, &QAction::triggered, this, &frmMain::comPortSetupRequested);
    connect(mnuToolsCompare, &QAction::triggered, this, &frmMain::compareRequested);
    // toggled also fires when code changes the check mark, so a setChecked after this point is
    // written to the settings too.
    connect(mnuToolsVerify, &QAction::toggled, this,
            [this](bool on) { WriteVerifyAfterWrite(state_.placementFile, on); });

    // A double click on a cell edits its row; one on a heading (a column
    // header or a row label) edits the current row.
    connect(&MSFlexGrid1(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& cell) { ActivateMemoryRow(cell.row()); });
    connect(&MSFlexGrid2(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& cell) { ActivateVfoRow(cell.row()); });
    for (QHeaderView* heading :
         {MSFlexGrid1().horizontalHeader(), MSFlexGrid1().verticalHeader()}) {
        // The clicked section's number is dropped: with row 7 current, a double click on any
        // heading edits row 7. A negative current row, such as -1 for none, becomes row 0.
        connect(heading, &QHeaderView::sectionDoubleClicked, this,
                [this] { ActivateMemoryRow(std::max(0, MSFlexGrid1().CurrentRow())); });
    }
    for (QHeaderView* heading :
         {MSFlexGrid2().horizontalHeader(), MSFlexGrid2().verticalHeader()}) {
        connect(heading, &QHeaderView::sectionDoubleClicked, this,
                [this] { ActivateVfoRow(std::max(0, MSFlexGrid2().CurrentRow())); });
    }
    ConnectDocument();
    ConnectEditCommands();
}

} // namespace tq::ui
