// In-place editing of the two channel grids: a typed key opens the editor the
// edit dialog uses for the cell's column (the frequency and offset with the
// dialog's digit filter, the name with its character set, the lists as
// drop-downs of the dialog's items), Esc leaves the cell as it was, and Enter
// or leaving the cell commits it through the dialog's rules as one step of
// the history. A refused value is explained and changes nothing.
#pragma once

#include "core/CellEdit.h"
#include "core/EditRules.h"

#include <QStyledItemDelegate>
#include <functional>

namespace tq::ui {

class ChannelGridView;

class GridCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // editGrid: 1 for the memory grid, 0 for the VFO grid (as EditContext).
    // commit takes the cell's row, column and what was entered.
    using Commit = std::function<void(int row, int column, const CellInput& input)>;
    GridCellDelegate(ChannelGridView& grid, const Image& image, int editGrid, Commit commit);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // A list editor is at least wide enough for its longest item, also
    // where the column is narrow.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // What the row's cell at column would be edited with.
    EditContext ContextOf(int row) const;

private:
    ChannelGridView& grid_;
    const Image& image_;
    int editGrid_;
    Commit commit_;
};

// The text a refused cell is explained with, in the language of the run.
QString CellRefusalText(CellRefusal refusal, const QString& bandLabel);

} // namespace tq::ui
