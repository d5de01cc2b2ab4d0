// The two read-only channel grids, MSFlexGrid1 (the 200 memory channels) and
// MSFlexGrid2 (VFO, Call and Repeater access), and the copies from the store.
#pragma once

#include "core/Image.h"
#include "ui/ChannelGridModel.h"

#include <QTableView>

namespace tq::ui {

// A grid that shows whole rows, takes no typing and sizes its columns in twips.
class ChannelGridView : public QTableView {
public:
    ChannelGridView(const QString& format, QWidget* parent = nullptr);

    ChannelGridModel& Model() { return *model_; }
    const ChannelGridModel& Model() const { return *model_; }
    // The data row of the current cell, -1 when there is none.
    int CurrentRow() const;
    void SelectRow(int row);
    // Widths of the label column and then of each data column, in twips.
    void SetColumnWidths(const QVector<int>& twips);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitRowHeight();

    ChannelGridModel* model_;
};

// The memory grid collapses a dragged selection to the row where the drag
// ended, so that exactly one channel is ever selected.
class MemoryGridView final : public ChannelGridView {
public:
    explicit MemoryGridView(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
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
