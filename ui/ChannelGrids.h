// The two read-only channel grids, MSFlexGrid1 (the 200 memory channels) and
// MSFlexGrid2 (VFO, Call and Repeater access), and the copies from the store.
#pragma once

#include "core/Image.h"
#include "ui/ChannelGridModel.h"

#include <QElapsedTimer>
#include <QItemSelection>
#include <QTableView>
#include <vector>

namespace tq::ui {

// A grid that shows whole rows and sizes its columns in twips. Typing into
// a cell the model makes editable edits it in place; Enter and F2 still edit
// the row in the channel edit dialog.
class ChannelGridView : public QTableView {
    Q_OBJECT
public:
    ChannelGridView(const QString& format, QWidget* parent = nullptr);

    ChannelGridModel& Model() { return *model_; }
    const ChannelGridModel& Model() const { return *model_; }
    // The data row of the current cell, -1 when there is none.
    int CurrentRow() const;
    void SelectRow(int row);
    // Widths of the label column and then of each data column, in twips.
    void SetColumnWidths(const QVector<int>& twips);
    // The editor being opened was opened by a typed key, which it receives
    // next: it starts empty, as a spreadsheet's cell does.
    bool OpenedByTyping() const { return openedByTyping_; }
    // A cell's editor is open.
    bool IsEditing() const { return state() == EditingState; }
    // Takes what the open editor holds, as leaving the cell does, and
    // closes it; for commands that do not move the focus (a menu, a key).
    void CommitOpenEditor();

signals:
    // Enter or F2 on a row: edit it, as Edit > Modify does.
    void modifyKeyPressed();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A reader hears the current cell as the grid takes the focus, not only
    // the grid's name.
    void focusInEvent(QFocusEvent* event) override;
    // A click on a row label selects that row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitRowHeight();

    ChannelGridModel* model_;
    bool openedByTyping_ = false;
    int labelPressed_ = -1;
    QElapsedTimer labelClicked_;
    QItemSelection beforeLabelClick_;
    QPersistentModelIndex currentBeforeLabelClick_;
};

// The memory grid selects whole rows, several with Ctrl+click, Shift+click,
// Shift+arrows or Ctrl+A. A plain drag across cells collapses to the row where
// it ended, so a drag selects one channel as it always did. A drag that starts
// on a row of a selection of several, or on a row label, moves the selected
// channels to where it is dropped.
class MemoryGridView final : public ChannelGridView {
    Q_OBJECT
public:
    explicit MemoryGridView(QWidget* parent = nullptr);

    // The selected rows, ascending.
    std::vector<int> SelectedRows() const;
    // Selects rows and makes current the current row, or the first of the
    // rows when that is not among them.
    void SelectRows(const std::vector<int>& rows, int current);

signals:
    // The selected rows were dragged and dropped before row insertBefore
    // (0..200, 200 after the last).
    void rowsDropped(const std::vector<int>& rows, int insertBefore);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BeginMove(int row, const QPoint& at);
    void FollowMove(int viewportY);
    // The row before which a drop at viewportY lands.
    int InsertBefore(int viewportY) const;

    int pressedRow_ = -1;    // a press that may become a move
    QPoint pressedAt_;       // in global coordinates
    bool moving_ = false;    // the move is under way
    bool fromLabel_ = false; // it started on a row label
    int insertBefore_ = -1;
};

class VfoGridView final : public ChannelGridView {
public:
    explicit VfoGridView(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

QString MemoryGridFormat();
QString VfoGridFormat();
// Grid set-up: the widths of GridColWidth, and 1050 twips for the name column.
void SetUpGrids(ChannelGridView& memoryGrid, ChannelGridView& vfoGrid);

// Channels in use show their texts, the others an empty row.
void RefreshMemoryGrid(ChannelGridModel& grid, const Image& image);
void RefreshMemoryRow(ChannelGridModel& grid, const Image& image, int channel);
// The three special rows always show their texts.
void UpdateVFOData(ChannelGridModel& grid, const Image& image);

} // namespace tq::ui
