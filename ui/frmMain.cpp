/*
 * Assembles the main window and ties its menus, toolbar, grids and settings pages to one shared
 * AppState and Document. After construction LoadBeforeHold fills in captions, grids and the
 * start-up image, and LoadAfterHold then sets the title, enables the current page and opens a file
 * named at start. Which commands are usable follows from the current tab and the editing lock, so
 * a change of either works them out anew. Closing asks about unsaved changes first and only then
 * writes the port and the window placement.
 */
#include "ui/frmMain.h"

#include "codec/SettingsCodec.h"
#include "core/Tables.h"
#include "files/CloneFile.h"
#include "files/PortFile.h"
#include "ui/AccessibleNames.h"
#include "ui/Branding.h"
#include "ui/CaptionLoader.h"
#include "ui/ChannelGrids.h"
#include "ui/GuideWindow.h"
#include "ui/LocalPaths.h"
#include "ui/Logging.h"
#include "ui/MemoryPage.h"
#include "ui/PathText.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/StatusPanels.h"
#include "ui/Twips.h"
#include "ui/UserSettings.h"
#include "ui/WindowPlacement.h"
#include "ui/frmAbout.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch the window is 680 by 527 pixels.
constexpr int kWindowWidthTwips = 10200;
constexpr int kWindowHeightTwips = 7905;
// Follows the order of the addTab calls in BuildPages, as do the cases 0 and 2 in
// mnuEditUndo_Click; moving a page means changing them together.
constexpr int kSettings2Tab = 1;

} // namespace

frmMain::frmMain(AppState& state, Prompts& prompts, const StringTable& strings, QWidget* parent)
    : QMainWindow(parent), state_(state), prompts_(prompts), strings_(strings),
      document_(new Document(state, this)) {
    setContextMenuPolicy(Qt::PreventContextMenu); // the toolbar is hidden by the View menu only
    setAcceptDrops(true);
    BuildFileCommands();
    BuildMenus();
    BuildToolbar();
    BuildPages();
    sbStatusBar = new StatusPanels(this);
    QSizePolicy keepRoom = sbStatusBar->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    sbStatusBar->setSizePolicy(keepRoom);
    setStatusBar(sbStatusBar);
    ConnectHooks();
    setWindowTitle(TitleText());
}

frmMain::~frmMain() = default;

void frmMain::BuildPages() {
    auto* central = new QWidget(this);
    centralLayout_ = new QVBoxLayout(central);
    centralLayout_->setContentsMargins(8, centralTopMargin_, 8, centralBottomMargin_);
    TabStrip1 = new QTabWidget(central);
    Frame1Settings1 = new SettingsPage1(*document_, TabStrip1);
    Frame1Settings2 = new SettingsPage2(*document_, TabStrip1);
    Frame1Memory = new MemoryPage(TabStrip1);
    TabStrip1->addTab(Frame1Settings1, tr("Settings 1"));
    TabStrip1->addTab(Frame1Settings2, tr("Settings 2"));
    TabStrip1->addTab(Frame1Memory, tr("Memory"));
    TabStrip1->setCurrentIndex(0);
    // The area that holds the pages can take the focus; a reader names it.
    TabStrip1->setAccessibleName(tr("Pages"));
    TabStrip1->setAccessibleDescription(tr("Ctrl+Tab and Ctrl+PgDn show the next page"));
    centralLayout_->addWidget(TabStrip1);
    setCentralWidget(central);
    // Connected after the pages are added, so building them does not run the handler.
    // LoadAfterHold calls it once by hand for the first page.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmMain::TabStrip1_Click);
}

// The grids belong to their pages, so these two accessors work only after BuildPages has run.
MemoryGridView& frmMain::MSFlexGrid1() {
    return *Frame1Memory->MSFlexGrid1;
}
VfoGridView& frmMain::MSFlexGrid2() {
    return *Frame1Settings1->MSFlexGrid2;
}

void frmMain::LoadBeforeHold() {
    LoadResStrings(*this, *tbToolBar, strings_);
    RebuildRecentMenu();
    {
        // Setting the tick from the stored value must not pass for a change by the user, so the
        // action's signals are held back for this block.
        const QSignalBlocker quiet(mnuToolsVerify);
        mnuToolsVerify->setChecked(ReadVerifyAfterWrite(state_.placementFile));
    }
    NameControls(*this);
    resize(TwipsToPixels(*this, kWindowWidthTwips), TwipsToPixels(*this, kWindowHeightTwips));
    SetUpGrids(MSFlexGrid1(), MSFlexGrid2());
    state_.CommPort = ReadPortFile(state_.programDir, state_.configDir);

    document_->Replace(StartUpImage(state_.image.Variant(), state_.image.CloneKindA), {});
    // The grids start with their first row current, as a grid control does.
    MSFlexGrid1().setCurrentIndex(MSFlexGrid1().Model().index(0, 0));
    MSFlexGrid2().setCurrentIndex(MSFlexGrid2().Model().index(0, 0));
}

void frmMain::LoadAfterHold() {
    UpdateTitle();
    TabStrip1_Click();
    // Comes last, when the start-up image, the grids and the title are already in place.
    if (!state_.CommandFile.empty()) {
        LoadCloneFile(PathFromLocal(state_.CommandFile));
    }
}

void frmMain::TabStrip1_Click() {
    const int selected = TabStrip1->currentIndex();
    for (int t = 0; t < TabStrip1->count(); ++t) {
        // Disabling a page disables its controls too, so nothing on a hidden page can take the
        // focus or answer a shortcut.
        TabStrip1->widget(t)->setEnabled(t == selected);
    }
    // Needs both conditions: Settings 2 has no grid row to open, and a lock must survive a change
    // of page. LockEditing applies the same rule from its side.
    mnuEditUndo->setEnabled(selected != kSettings2Tab && !editingLocked_);
    EnableEditCommands();
}

void frmMain::LockEditing(bool locked) {
    // Stored as well as applied, because TabStrip1_Click reads it when the page changes during a
    // lock.
    editingLocked_ = locked;
    for (QAction* command :
         {mnuFileNew, mnuFileOpen, mnuFileImportCsv, mnuFileBackups, tbNew_, tbOpen_}) {
        command->setEnabled(!locked);
    }
    RebuildRecentMenu();
    mnuEditUndo->setEnabled(TabStrip1->currentIndex() != kSettings2Tab && !locked);
    Frame1Memory->cmbClear->setEnabled(!locked);
    Frame1Memory->cmbClAll->setEnabled(!locked);
    Frame1Settings1->SetEditable(!locked);
    Frame1Settings2->SetEditable(!locked);
    EnableEditCommands();
}

void frmMain::mnuViewToolbar_Click() {
    // The room changes hands in an order that never asks for more height than
    // the window has, which would make the window grow.
    if (mnuViewToolbar->isChecked()) {
        hiddenToolbarHeight_ = 0;
        KeepPagesInPlace();
        tbToolBar->setVisible(true);
    } else {
        // The height is kept for the margin: hiding a toolbar 30 pixels high adds 30 to the top
        // margin. It goes back to 0 before the toolbar is shown, so its room is never counted
        // twice.
        hiddenToolbarHeight_ = tbToolBar->height();
        tbToolBar->setVisible(false);
        KeepPagesInPlace();
    }
}

void frmMain::mnuStatusBar_Click() {
    // Its room stays reserved (the bar keeps its size when hidden), so the
    // pages do not stretch into it.
    sbStatusBar->setVisible(mnuStatusBar->isChecked());
}

void frmMain::KeepPagesInPlace() {
    // The pages stay where they are: the hidden toolbar's room is left empty
    // rather than given to the tab strip.
    centralLayout_->setContentsMargins(8, centralTopMargin_ + hiddenToolbarHeight_, 8,
                                       centralBottomMargin_);
    // The window's layout must know the new minimum at once, not when the
    // posted layout request comes.
    centralLayout_->activate();
    layout()->activate();
}

// Opens the current row of the grid on the shown page for editing. A grid without a current row
// reports a negative number, which is raised to 0 and opens the first row.
void frmMain::mnuEditUndo_Click() {
    switch (TabStrip1->currentIndex()) {
    case 0:
        ActivateVfoRow(std::max(0, MSFlexGrid2().CurrentRow()));
        break;
    case 2:
        ActivateMemoryRow(std::max(0, MSFlexGrid1().CurrentRow()));
        break;
    default:
        break;
    }
}

void frmMain::mnuHelpAbout_Click() {
    // Made at the first use and then kept as a child of the window; exec returns when the box is
    // closed.
    if (about_ == nullptr) {
        about_ = new frmAbout(prompts_, this);
    }
    about_->exec();
}

void frmMain::mnuHelpGuide_Click() {
    if (guide_ == nullptr) {
        guide_ = new GuideWindow(PathText(state_.programDir), strings_.language(), this);
    }
    // Shown without blocking the main window, so it may already be open behind it; raising and
    // activating brings it to the front.
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

void frmMain::RefreshMemoryGrid() {
    // The full name is needed here and in the two methods below: the member of the same name hides
    // the free function.
    tq::ui::RefreshMemoryGrid(MSFlexGrid1().Model(), state_.image);
}

void frmMain::RefreshMemoryRow(int channel) {
    tq::ui::RefreshMemoryRow(MSFlexGrid1().Model(), state_.image, channel);
}

void frmMain::UpdateVFOData() {
    tq::ui::UpdateVFOData(MSFlexGrid2().Model(), state_.image);
}

void frmMain::ShowSettings() {
    Frame1Settings1->ShowSettings();
    Frame1Settings2->ShowSettings();
}

void frmMain::UpdateTitle() {
    // The program's name in the language of the run; the file name as it is.
    QString title = QString::fromStdString(WindowTitle(state_.CurrentFile));
    // Swaps the leading characters for the translated name. This relies on the title starting with
    // AppTitle and on that name taking one byte per character, since its size counts bytes.
    title.replace(0, static_cast<qsizetype>(AppTitle.size()), TitleText());
    setWindowTitle(title);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // When the question is not settled the window stays open, and nothing in FormUnload has run
    // yet.
    if (!QuerySaveChanges()) {
        event->ignore();
        return;
    }
    FormUnload();
    event->accept();
}

void frmMain::FormUnload() {
    const PortFileWritten written =
        WritePortFile(state_.programDir, state_.configDir, state_.CommPort);
    // A failed write is only logged and does not stop the closing.
    if (!written.ok) {
        qCWarning(lcFiles).noquote().nospace()
            << "cannot write the port file " << PathText(written.path) << ": "
            << QString::fromStdString(written.error);
    }
    emit unloading();
    // Both extra windows are made on demand, so either pointer may still be null.
    if (about_ != nullptr) {
        about_->hide();
    }
    if (guide_ != nullptr) {
        guide_->close();
    }
    // A minimized window is skipped, which leaves the placement saved earlier as it was.
    if (!isMinimized()) {
        SaveWindowPlacement(*this, state_.placementFile);
    }
}

} // namespace tq::ui
