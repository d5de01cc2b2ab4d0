// The main window: toolbar, the three pages in TabStrip1, the status bar and
// the menus, the File commands with their save prompt, and the start and
// close steps of the program.
#pragma once

#include "core/ChannelSort.h"
#include "ui/AppState.h"
#include "ui/Document.h"
#include "ui/EditSurface.h"
#include "ui/FileCommands.h"
#include "ui/StringTable.h"
#include "ui/TransferSurface.h"

#include <QMainWindow>
#include <initializer_list>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QVBoxLayout;

namespace tq {
struct Piece;
} // namespace tq

namespace tq::ui {

class ChannelListCommands;
class CsvCommands;
class PrintCommands;
class frmAbout;
class GuideWindow;
class MemoryGridView;
class MemoryPage;
class Prompts;
class SettingsPage1;
class SettingsPage2;
class StatusPanels;
class VfoGridView;

struct WindowWidgets;
struct EditMenuWidgets;
struct PrintMenuWidgets;

class frmMain final : public QMainWindow, public TransferSurface {
    Q_OBJECT
public:
    frmMain(AppState& state, Prompts& prompts, const StringTable& strings,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // Form_Load, cut at the start-up hold: the steps before it build the
    // window and fill the pages; the steps after it set the title, show the
    // page of the selected tab and open the command-line file.
    void LoadBeforeHold();
    void LoadAfterHold();

    // File commands: the menu's items, handed to the file and CSV commands
    // (see ui/FileCommands.h, ui/CsvCommands.h).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuFileImportCsv_Click();
    void mnuFileExportCsv_Click();
    void ImportCsvFile(const QString& path);
    void mnuFileBackups_Click();
    // File > Print, Print Preview and Export PDF (see ui/PrintCommands.h).
    void mnuFilePrint_Click();
    void mnuFilePrintPreview_Click();
    void mnuFileExportPdf_Click();
    void OpenRecentFile(const QString& path);
    using OpenedAs = FileCommands::OpenedAs;
    bool LoadCloneFile(const QString& path, OpenedAs as = OpenedAs::TheFile);
    bool QuerySaveChanges();

    // While a read fills the image, nothing else may edit or replace it: New,
    // Open, Modify and the grids' double click, Clear, Clear All and the
    // settings pages' controls are disabled. Unlocking gives every control
    // back the state its own rules give it.
    void LockEditing(bool locked) override;

    // Views of the image; they follow the document's notices.
    void RefreshMemoryGrid();
    void RefreshMemoryRow(int channel);
    void UpdateVFOData();
    // The settings pages show the settings record again (after a decode).
    void ShowSettings();
    void UpdateTitle();

    AppState& state() override { return state_; }
    const Image& image() const { return state_.image; }
    Prompts& prompts() override { return prompts_; }
    MemoryGridView& MSFlexGrid1();
    VfoGridView& MSFlexGrid2();

    // What the radio commands do to the window (frmMainRadio.cpp).
    // The buttons given, in the order given (the order moves the focus).
    void EnableTransferButtons(std::initializer_list<TransferButton> buttons,
                               bool enabled) override;
    // Every radio button, in TransferButton's order.
    void EnableTransferButtons(bool enabled) override;
    // Tool > Verify after Write, kept in the user's settings.
    bool VerifyAfterWrite() const override;
    // The Tool menu's Read, Write, Compare and COM port items.
    void EnableRadioMenus(bool enabled) override;
    // The progress bar appears with its maximum (first set back to 0 when
    // fromZero); then follows the value; hidden; set back to 0.
    void ShowProgress(int maximum, bool fromZero) override;
    void SetProgress(int value) override;
    void HideProgress() override;
    void ResetProgress() override;
    // Settings 1 comes to the front when the Memory page is there.
    void ShowSettingsPage() override;
    // The Memory page comes to the front.
    void ShowMemoryPage() override;
    void ShowStatusText(const QString& text) override;
    void ShowOutcome(const QString& text) override;
    void ShowCancel(bool shown) override;
    // Takes a piece a transfer delivered into the image and shows it where
    // the window shows that part of the image.

    // The image, its file, its clean point and its history (Edit > Undo
    // and Redo): every change to the image is a command of it.
    Document& document() override { return *document_; }
    QWidget* Window() override { return this; }
    // What the radio commands attach to (see TransferSurface).
    RadioRequests& Requests() override;
    void SelectVfoRow(int row) override;
    // What the channel editing attaches to.
    EditSurface EditingSurface();

signals:
    // Hooks for the radio commands: the buttons and Tool menu items only
    // announce themselves; the radio code connects to these.
    void readSettingsRequested();  // cmbRxData1, cmbRxData2
    void writeSettingsRequested(); // cmbTxData1, cmbTxData2
    void readMemoryRequested();    // cmbRxData
    void writeMemoryRequested();   // cmbTxData
    void autoSelectRequested();    // cmdAuto
    void toolReadRequested(tq::ui::RadioScope scope);
    void toolWriteRequested(tq::ui::RadioScope scope);
    void comPortSetupRequested(); // mnuToolsOptions
    void compareRequested();      // mnuToolsCompare
    void writeChangesRequested(); // mnuWrChanges, cmbTxChanges
    void cancelReadRequested();   // cmbCancel, or Esc on the Memory page

    // Hooks for channel editing: a double click on a grid row, or Edit >
    // Modify on the row selected in the page's grid; the Memory page's
    // Clear, Clear All, Up and Down buttons.
    void memoryRowActivated(int channel);
    void vfoRowActivated(int row);
    void clearChannelRequested(); // cmbClear
    void clearAllRequested();     // cmbClAll
    void moveUpRequested();       // Command5
    void moveDownRequested();     // Command4
    // Edit > Modify Selected: one edit for the selected channels.
    void bulkEditRequested();

    // Form_Unload, after the port file is written: other windows close now.
    void unloading();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A dropped clone file is opened, a dropped channel list imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Tests press and read the widgets by name through this view.
    friend struct WindowWidgets;
    friend struct EditMenuWidgets;
    friend struct PrintMenuWidgets;

    void BuildMenus();
    void BuildPageKeys();
    void ShowNextPage(int step);
    void ShowSortScope();
    void NameHistorySteps();
    // A cell being edited in either grid is taken as leaving it would.
    void CommitCellEdits();
    void BuildToolbar();
    void BuildPages();
    void ConnectHooks();
    // The edit hooks, refused while editing is locked.
    void ActivateMemoryRow(int channel);
    void ActivateVfoRow(int row);
    void TabStrip1_Click();
    void tbToolBar_ButtonClick(QAction* button);
    void mnuViewToolbar_Click();
    void mnuStatusBar_Click();
    void KeepPagesInPlace();
    void mnuEditUndo_Click();
    // The Edit menu's list commands, undo and redo (frmMainEdit.cpp).
    void BuildEditMenu(QMenu* mnuEdit);
    void ConnectEditCommands();
    void ConnectDocument();
    void EnableEditCommands();
    void mnuHelpGuide_Click();
    void mnuHelpAbout_Click();
    void FormUnload();
    void BuildFileCommands();
    QPushButton* Button(TransferButton button) const;
    void RebuildRecentMenu();

    QTabWidget* TabStrip1 = nullptr;
    SettingsPage1* Frame1Settings1 = nullptr; // Frame1(0)
    SettingsPage2* Frame1Settings2 = nullptr; // Frame1(1)
    MemoryPage* Frame1Memory = nullptr;       // Frame1(2)
    QToolBar* tbToolBar = nullptr;
    StatusPanels* sbStatusBar = nullptr;

    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileImportCsv = nullptr;
    QAction* mnuFileExportCsv = nullptr;
    QAction* mnuFilePrint = nullptr; // Ctrl+P
    QAction* mnuFilePrintPreview = nullptr;
    QAction* mnuFileExportPdf = nullptr;
    QMenu* mnuFileRecent = nullptr; // one item per recent file, "&1 path" and on
    QAction* mnuFileBackups = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuEditUndo = nullptr; // "Modify"
    QAction* mnuEditBulk = nullptr; // "Modify Selected..."
    QAction* mnuEditUndoChange = nullptr;
    QAction* mnuEditRedoChange = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditDelete = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    QAction* mnuEditInsertRow = nullptr;
    QAction* mnuEditDeleteRow = nullptr;
    QAction* mnuEditMoveUp = nullptr;
    QAction* mnuEditMoveDown = nullptr;
    QMenu* mnuEditSort = nullptr;
    QAction* mnuSortFrequency = nullptr;
    QAction* mnuSortName = nullptr;
    QAction* mnuSortTone = nullptr;
    QAction* mnuEditFind = nullptr;
    QAction* mnuEditFindNext = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuStatusBar = nullptr;
    QAction* mnuReSet = nullptr;
    QAction* mnuReMem = nullptr;
    QAction* mnuReAll = nullptr;
    QAction* mnuWrSet = nullptr;
    QAction* mnuWrMem = nullptr;
    QAction* mnuWrAll = nullptr;
    QAction* mnuWrChanges = nullptr;
    QAction* mnuToolsVerify = nullptr; // "Verify after Write", checkable
    QAction* mnuToolsCompare = nullptr;
    QAction* mnuToolsOptions = nullptr;
    QAction* mnuToolsAuto = nullptr; // "Auto Select", the Settings 1 page's button
    QAction* mnuSortScope = nullptr; // says what Sort will sort; not a command
    QAction* mnuHelpGuide = nullptr; // "User Guide", F1
    QAction* mnuHelpAbout = nullptr;

    AppState& state_;
    Prompts& prompts_;
    const StringTable& strings_;
    QVBoxLayout* centralLayout_ = nullptr;
    int centralTopMargin_ = 6;
    int centralBottomMargin_ = 4;
    int hiddenToolbarHeight_ = 0; // the room the hidden toolbar leaves empty
    frmAbout* about_ = nullptr;
    GuideWindow* guide_ = nullptr;
    QAction* tbNew_ = nullptr; // the toolbar's New and Open buttons
    QAction* tbOpen_ = nullptr;
    bool editingLocked_ = false;
    Document* document_ = nullptr;
    EditRequests* editRequests_ = nullptr;
    RadioRequests* radioRequests_ = nullptr;
    FileCommands* files_ = nullptr;
    CsvCommands* csv_ = nullptr;
    PrintCommands* print_ = nullptr;
    ChannelListCommands* listCommands_ = nullptr;
};

} // namespace tq::ui
