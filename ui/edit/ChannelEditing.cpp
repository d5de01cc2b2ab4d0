/*
 * Turns edit requests from the window into named steps of the document's history. Dialog edits and
 * in-place cell edits both work on a copy of the image and meet in Commit(), which takes over only
 * the edited part. Clears go through EmptyChannels() and bulk edits through
 * Document::EditChannels(). Clears, bulk edits and cell edits ask Locked() before they change
 * anything, while Up and Down only move the selection and do not ask.
 */
#include "ui/edit/ChannelEditing.h"

#include "core/BulkEdit.h"
#include "core/ChannelList.h"
#include "core/Tables.h"
#include "ui/ChannelGrids.h"
#include "ui/ChannelListCommands.h"
#include "ui/Document.h"
#include "ui/EditRefusals.h"
#include "ui/Prompts.h"
#include "ui/edit/GridCellEditing.h"
#include "ui/edit/dlgBulkEdit.h"
#include "ui/edit/dlgModify.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTimer>

#include <algorithm>

namespace tq::ui {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The grid's positions count the header as row 0; the view counts data rows.
void MoveTo(MemoryGridView& grid, GridPosition from, GridPosition to) {
    // Selecting comes first and scrolling last, so the requested top row holds even if selecting
    // moved the view. Both positions lose 1 for the header: currentRow 5 is data row 4.
    if (to.currentRow != from.currentRow) {
        grid.SelectRow(to.currentRow - 1);
    }
    grid.scrollTo(grid.Model().index(to.topRow - 1, 0), QAbstractItemView::PositionAtTop);
}

// rowAt(0) is -1 when no row lies at the top edge, as in an empty grid; the clamp turns that into
// the first data row, position 1.
GridPosition PositionOf(const MemoryGridView& grid) {
    return {grid.CurrentRow() + 1, std::max(grid.rowAt(0), 0) + 1};
}

} // namespace

ChannelEditing::ChannelEditing(Document& document, EditSurface surface)
    : QObject(surface.window), document_(document), surface_(std::move(surface)),
      dialog_(new dlgModify(
          document.image(),
          [this](const EditContext& context, const Image& edited) { Commit(context, edited); },
          surface_.window)),
      bulkDialog_(new dlgBulkEdit(surface_.window)) {
    EditRequests& requests = surface_.requests;
    connect(&requests, &EditRequests::memoryRowActivated, dialog_, &dlgModify::OpenMemoryChannel);
    connect(&requests, &EditRequests::vfoRowActivated, dialog_, &dlgModify::OpenVfoRow);
    connect(&requests, &EditRequests::clearChannelRequested, this, &ChannelEditing::cmbClear_Click);
    connect(&requests, &EditRequests::clearAllRequested, this, &ChannelEditing::cmbClAll_Click);
    connect(&requests, &EditRequests::moveUpRequested, this, &ChannelEditing::Command5_Click);
    connect(&requests, &EditRequests::moveDownRequested, this, &ChannelEditing::Command4_Click);
    connect(&requests, &EditRequests::bulkEditRequested, this, &ChannelEditing::mnuEditBulk_Click);
    connect(bulkDialog_, &QDialog::accepted, this, &ChannelEditing::ApplyBulkEdit);

    // In-place editing: each grid's cells take what the dialog's field for
    // their column takes, while nothing locks editing.
    const struct {
        ChannelGridView* grid;
        int editGrid;
    } grids[] = {{&surface_.memoryGrid, 1}, {&surface_.vfoGrid, 0}};
    for (const auto& entry : grids) {
        // A local copy for the lambdas to capture by value, since they run long after the loop and
        // the array are gone.
        const int editGrid = entry.editGrid;
        auto* delegate =
            new GridCellDelegate(*entry.grid, document_.image(), editGrid,
                                 [this, editGrid](int row, int column, const CellInput& input) {
                                     CommitCell(editGrid, row, column, input);
                                 });
        // The view does not take ownership of a delegate; this one is freed with the grid because
        // its constructor makes the grid its parent.
        entry.grid->setItemDelegate(delegate);
        // The test runs whenever the model asks, so a change of the lock takes effect without
        // setting the cells up again.
        entry.grid->Model().SetEditableCells([this, editGrid](int row, int column) {
            EditContext context;
            context.EditGrid = editGrid;
            context.EditRow = row;
            return !Locked() && CellEditorFor(context, column) != CellEditor::None;
        });
    }
}

void ChannelEditing::CommitCell(int editGrid, int row, int column, const CellInput& input) {
    // An editor may have been opened before the lock came on, so the lock is asked again at the
    // commit.
    if (Locked()) {
        return;
    }
    EditContext context;
    context.EditGrid = editGrid;
    context.EditRow = row;
    const Image& image = document_.image();
    // A variant outside the table leaves ModelIndex at the default of EditContext instead of
    // passing on a bad index.
    if (image.Variant() >= 0 && image.Variant() < kVariantCount) {
        context.ModelIndex = image.Variant();
    }
    // The rules run on a copy, so a refusal leaves the document's image untouched and adds no step
    // to the history.
    Image edited = image;
    const CellRefusal refusal = EditCell(edited, context, column, input);
    if (refusal == CellRefusal::None) {
        Commit(context, edited);
        return;
    }
    // The editor is closing while this runs; the message waits until it has.
    const QString text =
        CellRefusalText(refusal, Text(BandLabelFor(image.Variant(), image.CloneKindA)));
    // The text is captured by value because this function has returned by then. With this object
    // as the timer's context, the message is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this, text] {
        surface_.prompts.ShowMessage(surface_.window, ErrorMessage(text));
    });
}

// OK: the row the dialog edited goes into the image as one step; OK with
// nothing changed makes none.
void ChannelEditing::Commit(const EditContext& context, const Image& edited) {
    const int row = context.EditRow;
    if (context.IsMemory()) {
        // A row outside the channel table is ignored without a message. For a valid row only its
        // own text, value and flag entries are copied, so nothing else in the edited copy reaches
        // the document.
        if (row >= 0 && row < kChannelCount) {
            document_.Edit(QStringLiteral("Modify"),
                           [&edited, row](Image& image) {
                               image.MemText[row] = edited.MemText[row];
                               image.MemValue[row] = edited.MemValue[row];
                               image.MemFlag[row] = edited.MemFlag[row];
                           },
                           {row}, {row});
        }
    } else if (row >= RowVfo && row <= RowRepeater) {
        // A VFO-table commit also empties texts of the Repeater-access row.
        document_.Edit(QStringLiteral("Modify"), [&edited](Image& image) {
            image.VfoText = edited.VfoText;
            image.VfoValue = edited.VfoValue;
        });
    }
}

// Every change can be undone, so no prompt warns that one cannot be.
bool ChannelEditing::ConfirmClear(const char* question) {
    // The question arrives as source text marked with QT_TRANSLATE_NOOP and is translated here;
    // both places must use the same context, or the translation is not found. Cancel is the
    // default button, so a stray Enter clears nothing.
    MessageRequest request;
    request.title = QCoreApplication::translate("ChannelEditing", "CLEAR OK");
    request.text = QCoreApplication::translate("ChannelEditing", question);
    request.icon = QMessageBox::Warning;
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    return surface_.prompts.ShowMessage(surface_.window, request) == QMessageBox::Ok;
}

void ChannelEditing::cmbClear_Click() {
    MemoryGridView& grid = surface_.memoryGrid;
    // The channel is read before the question appears, so the row that is cleared is the one that
    // was current when the command came. The lock and a missing current row (-1) end the command
    // before any prompt.
    const int channel = grid.CurrentRow();
    if (Locked() || channel < 0 ||
        !ConfirmClear(
            QT_TRANSLATE_NOOP("ChannelEditing", "Are you sure that you want to do the clear?"))) {
        return;
    }
    EmptyChannels(document_, QStringLiteral("Clear"), {channel}, {channel}, {channel});
}

void ChannelEditing::cmbClAll_Click() {
    if (Locked() || !ConfirmClear(QT_TRANSLATE_NOOP(
                        "ChannelEditing", "Are you sure that you want to clear all memory?"))) {
        return;
    }
    // All channels are cleared, but the rows handed on as the selection are those selected now,
    // unlike the single clear, which hands on the cleared row.
    const std::vector<int> selection = surface_.memoryGrid.SelectedRows();
    EmptyChannels(document_, QStringLiteral("Clear All"), RowRange(0, kChannelCount - 1), selection,
                  selection);
}

void ChannelEditing::mnuEditBulk_Click() {
    MemoryGridView& grid = surface_.memoryGrid;
    bulkRows_ = grid.SelectedRows();
    // Without a selection the current row stands in, so the command works on one channel; with
    // neither, the list stays empty and no dialog opens.
    if (bulkRows_.empty() && grid.CurrentRow() >= 0) {
        bulkRows_.push_back(grid.CurrentRow());
    }
    if (Locked() || bulkRows_.empty() || bulkDialog_->isVisible()) {
        return;
    }
    bulkDialog_->Reset(static_cast<int>(bulkRows_.size()));
    // open() returns at once. The work goes on in ApplyBulkEdit() when the dialog is accepted,
    // which is why the rows are kept in a member.
    bulkDialog_->open();
}

void ChannelEditing::ApplyBulkEdit() {
    const BulkEdit edit = bulkDialog_->Edit();
    // The lock may have come on while the dialog was open, and an edit with no field set would
    // only add an empty step.
    if (Locked() || edit.IsEmpty()) {
        return;
    }
    MemoryGridView& grid = surface_.memoryGrid;
    // The tq:: prefix in the lambda is needed: the plain name would find this class's own member
    // ApplyBulkEdit() and not the function that edits the image.
    const ChannelEdit done = document_.EditChannels(
        QStringLiteral("Modify Selected"),
        [this, &edit](Image& image) { return tq::ApplyBulkEdit(image, bulkRows_, edit); },
        grid.SelectedRows());
    if (done.Refused()) {
        surface_.prompts.ShowMessage(surface_.window, ErrorMessage(RefusalText(done.refusal)));
    } else if (!done.selection.empty()) {
        grid.SelectRows(done.selection, grid.CurrentRow());
    }
}

// Follows the grid as it is sized now, so a taller window pages further.
int ChannelEditing::VisibleMemoryRows() const {
    const MemoryGridView& grid = surface_.memoryGrid;
    // Both lower limits of 1 matter: this one prevents a division by zero, the next keeps a page
    // from being 0 rows. A viewport of 500 pixels with rows of 24 gives 20, as the partly visible
    // row is not counted.
    const int rowHeight = std::max(grid.verticalHeader()->defaultSectionSize(), 1);
    return std::max(grid.viewport()->height() / rowHeight, 1);
}

void ChannelEditing::MoveSelection(GridPosition (*move)(GridPosition, int)) {
    MemoryGridView& grid = surface_.memoryGrid;
    // Without a current row PositionOf() would give position 0, which is the header, so the move
    // functions are not asked.
    if (grid.CurrentRow() < 0) {
        return;
    }
    const GridPosition from = PositionOf(grid);
    MoveTo(grid, from, move(from, VisibleMemoryRows()));
}

void ChannelEditing::Command5_Click() {
    MoveSelection(MoveSelectionUp);
}

void ChannelEditing::Command4_Click() {
    MoveSelection(MoveSelectionDown);
}

} // namespace tq::ui
