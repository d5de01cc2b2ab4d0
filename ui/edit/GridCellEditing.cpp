/*
 * Supplies the editors that open inside a grid cell and passes what was entered to a callback,
 * leaving the grid's model unwritten. CellEditorFor() picks the editor from the row's context and
 * the column; the later methods tell a list from a text box by the widget's type. The key filters
 * only limit which characters get in, and the value as a whole is judged behind the callback.
 * CellRefusalText() turns the outcome of a refused edit into a message.
 */
#include "ui/edit/GridCellEditing.h"

#include "core/Tables.h"
#include "ui/ChannelGrids.h"
#include "ui/TableTexts.h"
#include "ui/edit/FilteredLineEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <algorithm>

namespace tq::ui {

namespace {

constexpr int kFrequencyLength = 9; // 3 + "." + 4, and a skip mark
constexpr int kOffsetLength = 7;    // 2 + "." + 4
constexpr int kNameLength = 6;
// A negative length switches off the handing on of the focus in FilteredLineEdit, as a cell has no
// second box to go to.
constexpr int kNoAdvance = -1;

// The dialog's digit filter, with the point between its two boxes.
int FilterNumberKey(int code) {
    // The filter sees one character at a time, so a second point gets through as well; whether the
    // text is a number is decided at the commit.
    return code == '.' ? code : FilterDigitKey(code);
}

} // namespace

// The grid and the image are held by reference and must outlive the delegate. The grid, as its
// parent, also deletes it.
GridCellDelegate::GridCellDelegate(ChannelGridView& grid, const Image& image, int editGrid,
                                   Commit commit)
    : QStyledItemDelegate(&grid), grid_(grid), image_(image), editGrid_(editGrid),
      commit_(std::move(commit)) {}

// Only the grid and the row are set here. ModelIndex keeps its default, so a commit that depends
// on the radio's variant has to set it itself.
EditContext GridCellDelegate::ContextOf(int row) const {
    EditContext context;
    context.EditGrid = editGrid_;
    context.EditRow = row;
    return context;
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
    const int column = index.column();
    QWidget* editor = nullptr;
    switch (CellEditorFor(ContextOf(index.row()), column)) {
    case CellEditor::Frequency:
        editor = new FilteredLineEdit(FilterNumberKey, kFrequencyLength, kNoAdvance, parent);
        break;
    case CellEditor::Offset:
        editor = new FilteredLineEdit(FilterNumberKey, kOffsetLength, kNoAdvance, parent);
        break;
    case CellEditor::Name:
        editor = new FilteredLineEdit(FilterNameKey, kNameLength, kNoAdvance, parent);
        break;
    case CellEditor::List: {
        auto* list = new QComboBox(parent);
        // The items go in unsorted because the index is the value: setEditorData() selects by it
        // and setModelData() sends it back as the choice.
        for (const std::string_view item : CellChoices(column)) {
            list->addItem(ChannelText(item));
        }
        // Picking an item from the open list is the whole edit.
        connect(list, &QComboBox::activated, this, [this, list] {
            if (!grid_.IsEditing()) {
                return; // Enter has committed it already
            }
            // Emitting needs a non-const object, while Qt declares createEditor() const.
            auto* self = const_cast<GridCellDelegate*>(this);
            // The order matters: commitData makes the view call setModelData() while the list
            // still exists, and closeEditor then removes it. NoHint keeps the view from opening
            // another cell.
            emit self->commitData(list);
            emit self->closeEditor(list, QAbstractItemDelegate::NoHint);
        });
        editor = list;
        break;
    }
    case CellEditor::None:
        // A null editor tells the view that this cell cannot be edited.
        return nullptr;
    }
    const QString heading =
        grid_.Model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString row =
        grid_.Model().headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
    // An editor in a cell has no label beside it, so a screen reader gets the column heading as
    // its name and the row in the description.
    editor->setAccessibleName(heading);
    editor->setAccessibleDescription(
        QCoreApplication::translate("GridCellDelegate", "Editing %1 of %2").arg(heading, row));
    return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Setting the index from code does not emit activated, so filling the list does not commit
        // it.
        list->setCurrentIndex(CurrentChoice(image_, ContextOf(index.row()), index.column()));
        return;
    }
    if (auto* box = qobject_cast<FilteredLineEdit*>(editor)) {
        // Typing replaces the cell, as in a spreadsheet; the typed key follows.
        box->SetBoxText(grid_.OpenedByTyping() ? QString()
                                               : grid_.Model().Text(index.row(), index.column()));
    }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                                    const QModelIndex& index) const {
    CellInput input;
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        input.choice = list->currentIndex();
        // An index of -1 means that no item is selected, and the cell keeps its value.
        if (input.choice < 0) {
            return;
        }
    } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        input.text = box->text().toStdString();
        // A frequency or offset box left empty changes nothing; a name may
        // be emptied.
        const CellEditor kind = CellEditorFor(ContextOf(index.row()), index.column());
        // Blanks alone count as empty for a frequency or an offset. A name is passed on untrimmed,
        // so three blanks reach the commit as three blanks.
        if (kind != CellEditor::Name && box->text().trimmed().isEmpty()) {
            return;
        }
    }
    // Calling an empty std::function would throw, so a delegate without a callback discards the
    // entry.
    if (commit_) {
        commit_(index.row(), index.column(), input);
    }
}

void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& /*index*/) const {
    QRect area = option.rect;
    // A list shows its item whole; a text box keeps the cell's width, which
    // the column was made for.
    if (qobject_cast<QComboBox*>(editor) != nullptr) {
        // Widens only: a cell of 60 pixels with a list that needs 95 gets 95, while a cell of 120
        // stays at 120.
        area.setWidth(std::max(area.width(), editor->sizeHint().width()));
    }
    // Kept inside the grid where the cell is near its right edge.
    const int right = grid_.viewport()->width();
    // In a viewport of 400, an editor 95 wide starting at 350 would end at 444 and is moved to
    // start at 306. One wider than the viewport stays put, since moving it would push its left
    // edge out of sight.
    if (area.right() > right && area.width() <= right) {
        area.moveRight(right);
    }
    editor->setGeometry(area);
}

QString CellRefusalText(CellRefusal refusal, const QString& bandLabel) {
    // Each case must return or set the text, as it starts out null; a new refusal needs its own
    // case. The band message returns early because it alone takes an argument.
    const char* text = nullptr;
    switch (refusal) {
    case CellRefusal::None:
        return {};
    case CellRefusal::OutsideBand:
        return QCoreApplication::translate("GridCellDelegate",
                                           "The frequency lies outside the band of this radio %1.")
            .arg(bandLabel);
    case CellRefusal::BadFrequency:
        text = QT_TRANSLATE_NOOP(
            "GridCellDelegate", "Type the frequency in MHz with up to four decimals, as 145.5000.");
        break;
    case CellRefusal::BadOffset:
        text = QT_TRANSLATE_NOOP("GridCellDelegate",
                                 "Type the offset in MHz with up to four decimals, as 0.6000.");
        break;
    case CellRefusal::BadName:
        text = QT_TRANSLATE_NOOP("GridCellDelegate",
                                 "A name holds up to six capital letters, digits, blanks and the "
                                 "signs # $ ( ) * + - / = \\ _.");
        break;
    case CellRefusal::BadChoice:
    case CellRefusal::NotEditable:
        text = QT_TRANSLATE_NOOP("GridCellDelegate", "This cell cannot be changed here.");
        break;
    }
    // The cases only mark their texts for translation; the lookup happens here, under the same
    // context name they were marked with.
    return QCoreApplication::translate("GridCellDelegate", text);
}

} // namespace tq::ui
