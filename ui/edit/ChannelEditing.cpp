#include "ui/edit/ChannelEditing.h"

#include "core/ChannelList.h"
#include "ui/ChannelGrids.h"
#include "ui/MemoryPage.h"
#include "ui/Prompts.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

namespace tq::ui {

namespace {

constexpr int kMemoryGridColumns = 14; // Frequency .. Name
constexpr int kVfoGridColumns = 13;    // Frequency .. BCLO

template <typename TextRow> QStringList RowTexts(const TextRow& row, int columns) {
    QStringList texts;
    for (int c = 0; c < columns; ++c) {
        texts.append(QString::fromStdString(row[c]));
    }
    return texts;
}

// The grid's positions count the header as row 0; the view counts data rows.
void MoveTo(MemoryGridView& grid, GridPosition from, GridPosition to) {
    if (to.currentRow != from.currentRow) {
        grid.SelectRow(to.currentRow - 1);
    }
    grid.scrollTo(grid.Model().index(to.topRow - 1, 0), QAbstractItemView::PositionAtTop);
}

GridPosition PositionOf(const MemoryGridView& grid) {
    return {grid.CurrentRow() + 1, std::max(grid.rowAt(0), 0) + 1};
}

} // namespace

ChannelEditing::ChannelEditing(frmMain& window)
    : QObject(&window), window_(window), dialog_(new dlgModify(window.image(), &window)) {
    connect(&window, &frmMain::memoryRowActivated, dialog_, &dlgModify::OpenMemoryChannel);
    connect(&window, &frmMain::vfoRowActivated, dialog_, &dlgModify::OpenVfoRow);
    connect(dialog_, &dlgModify::MemoryRowWritten, this, &ChannelEditing::Grid1Data);
    connect(dialog_, &dlgModify::VfoRowWritten, this, &ChannelEditing::Grid2Data);

    connect(&window, &frmMain::clearChannelRequested, this, &ChannelEditing::cmbClear_Click);
    connect(&window, &frmMain::clearAllRequested, this, &ChannelEditing::cmbClAll_Click);
    connect(&window, &frmMain::moveUpRequested, this, &ChannelEditing::Command5_Click);
    connect(&window, &frmMain::moveDownRequested, this, &ChannelEditing::Command4_Click);
}

// The row the dialog wrote is shown as written, whatever its in-use flag.
void ChannelEditing::Grid1Data(int row) {
    if (row >= 0 && row < kChannelCount) {
        window_.MSFlexGrid1().Model().SetRowTexts(
            row, RowTexts(window_.image().MemText[row], kMemoryGridColumns));
    }
}

void ChannelEditing::Grid2Data(int row) {
    if (row >= RowVfo && row <= RowRepeater) {
        window_.MSFlexGrid2().Model().SetRowTexts(
            row, RowTexts(window_.image().VfoText[row], kVfoGridColumns));
    }
}

bool ChannelEditing::ConfirmClear(const char* question) {
    MessageRequest request;
    request.title = QCoreApplication::translate("ChannelEditing", "CLEAR OK");
    request.text = QCoreApplication::translate("ChannelEditing", "Clear cannot be undone.") +
                   QStringLiteral("\r\n") + QCoreApplication::translate("ChannelEditing", question);
    request.icon = QMessageBox::Warning;
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    return window_.prompts().ShowMessage(&window_, request) == QMessageBox::Ok;
}

void ChannelEditing::cmbClear_Click() {
    MemoryGridView& grid = window_.MSFlexGrid1();
    const int channel = grid.CurrentRow();
    if (window_.EditingLocked() || channel < 0 ||
        !ConfirmClear(
            QT_TRANSLATE_NOOP("ChannelEditing", "Are you sure that you want to do the clear?"))) {
        return;
    }
    ClearMemoryChannel(window_.image(), channel);
    grid.Model().SetRowTexts(channel, {});
}

void ChannelEditing::cmbClAll_Click() {
    if (window_.EditingLocked() ||
        !ConfirmClear(QT_TRANSLATE_NOOP("ChannelEditing",
                                        "Are you sure that you want to clear all memory?"))) {
        return;
    }
    ClearAllChannels(window_.image());
    for (int channel = 0; channel < kChannelCount; ++channel) {
        window_.MSFlexGrid1().Model().SetRowTexts(channel, {});
    }
}

// Follows the grid as it is sized now, so a taller window pages further.
int ChannelEditing::VisibleMemoryRows() const {
    const MemoryGridView& grid = window_.MSFlexGrid1();
    const int rowHeight = std::max(grid.verticalHeader()->defaultSectionSize(), 1);
    return std::max(grid.viewport()->height() / rowHeight, 1);
}

void ChannelEditing::MoveSelection(GridPosition (*move)(GridPosition, int)) {
    MemoryGridView& grid = window_.MSFlexGrid1();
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
