/*
 * Carries the window's editing requests to the dialogs and the image, then brings the grids and
 * the undo history up to date. A single-row edit comes in two halves: the opening takes a
 * snapshot, and the dialog's written signal redraws the row and records the change against that
 * snapshot. The clears do it all in one call after a prompt, and the bulk edit keeps its rows from
 * opening to acceptance. Throughout, the old state has to be taken before the image changes. Up
 * and Down only move the selection and the scroll position.
 */
#include "ui/edit/ChannelEditing.h"

#include "core/BulkEdit.h"
#include "core/ChannelList.h"
#include "ui/ChannelGrids.h"
#include "ui/EditHistory.h"
#include "ui/MemoryPage.h"
#include "ui/Prompts.h"
#include "ui/edit/dlgBulkEdit.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

namespace tq::ui {

namespace {

constexpr int kMemoryGridColumns = 14; // Frequency .. Name
constexpr int kVfoGridColumns = 13;    // Frequency .. BCLO

// The row must hold at least the given number of columns, as the index is not checked here.
template <typename TextRow> QStringList RowTexts(const TextRow& row, int columns) {
    QStringList texts;
    for (int c = 0; c < columns; ++c) {
        texts.append(QString::fromStdString(row[c]));
    }
    return texts;
}

// The grid's positions count the header as row 0; the view counts data rows.
void MoveTo(MemoryGridView& grid, GridPosition from, GridPosition to) {
    // The selection moves first and the scroll comes last, so the wanted top row holds even if
    // selecting scrolls the view. A top row of 11 means data row 10.
    if (to.currentRow != from.currentRow) {
        grid.SelectRow(to.currentRow - 1);
    }
    grid.scrollTo(grid.Model().index(to.topRow - 1, 0), QAbstractItemView::PositionAtTop);
}

// Data row 4 with data row 2 at the top gives {5, 3}. rowAt is -1 when no row lies at the top
// edge, and that counts as the first data row.
GridPosition PositionOf(const MemoryGridView& grid) {
    return {grid.CurrentRow() + 1, std::max(grid.rowAt(0), 0) + 1};
}

} // namespace

ChannelEditing::ChannelEditing(frmMain& window)
    : QObject(&window), window_(window), dialog_(new dlgModify(window.image(), &window)),
      bulkDialog_(new dlgBulkEdit(&window)) {
    // Before the dialog's own opening, which may copy the template into the row.
    connect(&window, &frmMain::memoryRowActivated, this, &ChannelEditing::RememberMemoryRow);
    connect(&window, &frmMain::vfoRowActivated, this, &ChannelEditing::RememberVfoRow);
    // Qt calls the slots of a signal in the order they were connected, so these two must stay
    // below the Remember connections.
    connect(&window, &frmMain::memoryRowActivated, dialog_, &dlgModify::OpenMemoryChannel);
    connect(&window, &frmMain::vfoRowActivated, dialog_, &dlgModify::OpenVfoRow);
    connect(dialog_, &dlgModify::MemoryRowWritten, this, &ChannelEditing::Grid1Data);
    connect(dialog_, &dlgModify::VfoRowWritten, this, &ChannelEditing::Grid2Data);

    connect(&window, &frmMain::clearChannelRequested, this, &ChannelEditing::cmbClear_Click);
    connect(&window, &frmMain::clearAllRequested, this, &ChannelEditing::cmbClAll_Click);
    connect(&window, &frmMain::moveUpRequested, this, &ChannelEditing::Command5_Click);
    connect(&window, &frmMain::moveDownRequested, this, &ChannelEditing::Command4_Click);
    connect(&window, &frmMain::bulkEditRequested, this, &ChannelEditing::mnuEditBulk_Click);
    connect(bulkDialog_, &QDialog::accepted, this, &ChannelEditing::ApplyBulkEdit);
}

// While the dialog is open it refuses another row, so the snapshot of the edit in progress must
// not be replaced.
void ChannelEditing::RememberMemoryRow(int row) {
    if (!dialog_->isVisible()) {
        openedRow_ = ChannelRows::Take(window_.image(), {row});
    }
}

// The whole image is taken because a VFO-table commit can also empty texts of the Repeater-access
// row, which a copy of the edited row alone would miss.
void ChannelEditing::RememberVfoRow(int) {
    if (!dialog_->isVisible()) {
        openedImage_ = ImageSnapshot::Take(window_.image());
    }
}

// The row the dialog wrote is shown as written, whatever its in-use flag.
void ChannelEditing::Grid1Data(int row) {
    if (row >= 0 && row < kChannelCount) {
        window_.MSFlexGrid1().Model().SetRowTexts(
            row, RowTexts(window_.image().MemText[row], kMemoryGridColumns));
        // The change is recorded only if the snapshot holds exactly the written row; one of
        // another channel would make undo restore the wrong contents. The grid is redrawn in
        // either case.
        if (openedRow_.Rows() == std::vector<int>{row}) {
            window_.History().PushRows(QStringLiteral("Modify"), openedRow_, {row}, {row});
        }
    }
}

void ChannelEditing::Grid2Data(int row) {
    if (row >= RowVfo && row <= RowRepeater) {
        window_.MSFlexGrid2().Model().SetRowTexts(
            row, RowTexts(window_.image().VfoText[row], kVfoGridColumns));
        window_.PushImageEdit(QStringLiteral("Modify"), openedImage_);
    }
}

// Both texts arrive untranslated and are looked up here, so callers must mark them with this same
// "ChannelEditing" context or the lookup finds nothing.
bool ChannelEditing::ConfirmClear(const char* firstLine, const char* question) {
    MessageRequest request;
    request.title = QCoreApplication::translate("ChannelEditing", "CLEAR OK");
    const QString asked = QCoreApplication::translate("ChannelEditing", question);
    request.text = firstLine == nullptr ? asked
                                        : QCoreApplication::translate("ChannelEditing", firstLine) +
                                              QStringLiteral("\r\n") + asked;
    request.icon = QMessageBox::Warning;
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    // Cancel is the default, so pressing Enter straight away does not clear.
    request.defaultButton = QMessageBox::Cancel;
    return window_.prompts().ShowMessage(&window_, request) == QMessageBox::Ok;
}

void ChannelEditing::cmbClear_Click() {
    MemoryGridView& grid = window_.MSFlexGrid1();
    const int channel = grid.CurrentRow();
    // The prompt stands last in the condition, so a locked window or a missing current row returns
    // without asking.
    if (window_.EditingLocked() || channel < 0 ||
        !ConfirmClear(
            QT_TRANSLATE_NOOP("ChannelEditing", "Clear cannot be undone."),
            QT_TRANSLATE_NOOP("ChannelEditing", "Are you sure that you want to do the clear?"))) {
        return;
    }
    // Taken before the clear, after which the old contents could no longer be read from the image.
    const ChannelRows before = ChannelRows::Take(window_.image(), {channel});
    ClearMemoryChannel(window_.image(), channel);
    grid.Model().SetRowTexts(channel, {});
    window_.History().PushRows(QStringLiteral("Clear"), before, {channel}, {channel});
}

void ChannelEditing::cmbClAll_Click() {
    // Clear All is undone like every other change now, so its prompt no
    // longer warns that it cannot be.
    if (window_.EditingLocked() ||
        !ConfirmClear(nullptr,
                      QT_TRANSLATE_NOOP("ChannelEditing",
                                        "Are you sure that you want to clear all memory?"))) {
        return;
    }
    const std::vector<int> selection = window_.MSFlexGrid1().SelectedRows();
    // The snapshot covers every channel, while the rows passed along with it are only those the
    // user had selected.
    const ChannelRows before = ChannelRows::Take(window_.image(), RowRange(0, kChannelCount - 1));
    ClearAllChannels(window_.image());
    // The clear above is given only the image, so each grid row has to be emptied as well.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        window_.MSFlexGrid1().Model().SetRowTexts(channel, {});
    }
    window_.History().PushRows(QStringLiteral("Clear All"), before, selection, selection);
}

void ChannelEditing::mnuEditBulk_Click() {
    MemoryGridView& grid = window_.MSFlexGrid1();
    bulkRows_ = grid.SelectedRows();
    // With nothing selected the current row stands in, so current row 7 gives {7}; with neither,
    // the dialog does not open.
    if (bulkRows_.empty() && grid.CurrentRow() >= 0) {
        bulkRows_.push_back(grid.CurrentRow());
    }
    if (window_.EditingLocked() || bulkRows_.empty() || bulkDialog_->isVisible()) {
        return;
    }
    bulkDialog_->Reset(static_cast<int>(bulkRows_.size()));
    // open() returns at once, so the rows wait in bulkRows_ until the accepted signal calls
    // ApplyBulkEdit.
    bulkDialog_->open();
}

void ChannelEditing::ApplyBulkEdit() {
    const BulkEdit edit = bulkDialog_->Edit();
    // The lock is tested again because it may have been set while the dialog was open; an empty
    // edit leaves no history entry.
    if (window_.EditingLocked() || edit.IsEmpty()) {
        return;
    }
    // The tq:: prefix is needed: inside this class the plain name finds the member function and
    // hides the free one.
    window_.ApplyChannelEdit(QStringLiteral("Modify Selected"),
                             tq::ApplyBulkEdit(window_.image(), bulkRows_, edit));
}

// Follows the grid as it is sized now, so a taller window pages further.
int ChannelEditing::VisibleMemoryRows() const {
    // The division drops a partly visible row, so a height of 250 with rows of 24 gives 10. The
    // lower bounds of 1 prevent a division by zero and a page of no rows.
    const MemoryGridView& grid = window_.MSFlexGrid1();
    const int rowHeight = std::max(grid.verticalHeader()->defaultSectionSize(), 1);
    return std::max(grid.viewport()->height() / rowHeight, 1);
}

// The function passed in only works out the new position from the old one and the page size. The
// starting position is read once, so MoveTo compares against the same state the move was worked
// out from.
void ChannelEditing::MoveSelection(GridPosition (*move)(GridPosition, int)) {
    MemoryGridView& grid = window_.MSFlexGrid1();
    if (grid.CurrentRow() < 0) {
        return;
    }
    const GridPosition from = PositionOf(grid);
    MoveTo(grid, from, move(from, VisibleMemoryRows()));
}

// Up and Down differ only in the function they pass, so both page by the same number of visible
// rows.
void ChannelEditing::Command5_Click() {
    MoveSelection(MoveSelectionUp);
}

void ChannelEditing::Command4_Click() {
    MoveSelection(MoveSelectionDown);
}

} // namespace tq::ui
