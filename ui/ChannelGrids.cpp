#include "ui/ChannelGrids.h"

#include "core/Tables.h"
#include "ui/TableTexts.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <span>
#include <vector>

namespace tq::ui {

namespace {

constexpr int kNameColumnTwips = 1050;
constexpr int kVfoGridRows = 3;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The header part of a grid format: "|" before each of the first `columns`
// headers.
QString HeaderFormat(int columns) {
    QString format;
    for (int c = 0; c < columns; ++c) {
        const std::string_view header = GridHeader[static_cast<size_t>(c)];
        format += QLatin1Char('|') + ChannelText(header);
    }
    return format;
}

// The columns that show words of the program, with the words they can
// hold: they are shown in the language of the run.
struct WordColumn {
    int column;
    std::vector<std::span<const std::string_view>> words;
};

const WordColumn kWordColumns[] = {
    {ColToneMode, {ToneModeText}},
    {ColShiftDir, {ShiftText}},
    {ColPower, {PowerText, ExtraChannelTexts()}},
    {ColBatterySave, {BatterySaveText, OnOffText, ExtraChannelTexts()}},
    {ColClock, {OnOffText}},
    {ColLockout, {OnOffText}},
};

// The width a column needs for its translated words; words shown as they
// are take the width the column was designed for.
int TranslatedWordsWidth(const QFontMetrics& metrics, int column) {
    int widest = 0;
    for (const WordColumn& entry : kWordColumns) {
        if (entry.column != column) {
            continue;
        }
        for (const std::span<const std::string_view> words : entry.words) {
            for (const std::string_view word : words) {
                const QString shown = ChannelText(word);
                if (shown != QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()))) {
                    widest = std::max(widest, metrics.horizontalAdvance(shown));
                }
            }
        }
    }
    return widest;
}

} // namespace

ChannelGridView::ChannelGridView(const QString& format, QWidget* parent) : QTableView(parent) {
    const GridFormat parsed = ParseGridFormat(format);
    model_ = new ChannelGridModel(parsed.columnHeaders, parsed.rowLabels, this);
    QList<int> wordColumns;
    for (const WordColumn& entry : kWordColumns) {
        wordColumns.append(entry.column);
    }
    model_->SetTranslatedColumns(wordColumns);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab leaves the grid for the next control: the grid selects whole rows,
    // so walking its cells would only hold the keyboard captive.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A cell too narrow for its text clips it, as the grid always did, so
    // that as many digits as fit stay readable.
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The headings are fixed cells: clicking one leaves the current row
    // alone, so that a double click on it edits the row that was current.
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The column widths were chosen for headers drawn with little padding.
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0px 1px; }"));
    verticalHeader()->viewport()->installEventFilter(this);
    FitRowHeight();
}

int ChannelGridView::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ChannelGridView::SelectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    const QModelIndex cell = model_->index(row, 0);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    scrollTo(cell);
}

void ChannelGridView::SetColumnWidths(const QVector<int>& twips) {
    if (twips.isEmpty()) {
        return;
    }
    verticalHeader()->setFixedWidth(TwipsToPixels(*this, twips.constFirst()));
    // Where the font is wider than the one the widths were made for, a column
    // still shows its whole header.
    const QFontMetrics metrics(horizontalHeader()->font());
    const QFontMetrics cellMetrics(font());
    for (int c = 1; c < twips.size() && c - 1 < model_->columnCount(); ++c) {
        const QString header =
            model_->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString();
        const int words = TranslatedWordsWidth(cellMetrics, c - 1);
        const int needed =
            std::max(metrics.horizontalAdvance(header) + 4, words > 0 ? words + 8 : 0);
        horizontalHeader()->resizeSection(c - 1,
                                          std::max(TwipsToPixels(*this, twips.at(c)), needed));
    }
}

void ChannelGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitRowHeight();
    }
}

void ChannelGridView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) &&
        CurrentRow() >= 0) {
        event->accept();
        emit modifyKeyPressed();
        return;
    }
    // A printable key starts editing the current cell and is its first
    // character; keys with Ctrl or Alt stay commands.
    const QString text = event->text();
    const bool typing =
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier &&
        !text.isEmpty() && text.front().isPrint();
    const QModelIndex current = currentIndex();
    if (typing && current.isValid() && state() != EditingState &&
        model_->IsEditable(current.row(), current.column())) {
        // Only this path opens an editor, and it hands the key on to it.
        openedByTyping_ = true;
        setEditTriggers(QAbstractItemView::AnyKeyPressed);
        const bool opened = edit(current, QAbstractItemView::AnyKeyPressed, event);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        openedByTyping_ = false;
        if (opened) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void ChannelGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (!QAccessible::isActive()) {
        return;
    }
    // The view says a current cell has the focus when it changes; say it
    // once more for the cell the focus arrives on, after the grid's own
    // focus, so that the cell is what a reader speaks last.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = currentIndex();
        if (hasFocus() && current.isValid() && !IsEditing()) {
            currentChanged(current, current);
        }
    });
}

void ChannelGridView::CommitOpenEditor() {
    if (!IsEditing()) {
        return;
    }
    QWidget* editor = QApplication::focusWidget();
    while (editor != nullptr && editor->parentWidget() != viewport()) {
        editor = editor->parentWidget();
    }
    if (editor != nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool ChannelGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalHeader()->viewport()) {
        const QEvent::Type type = event->type();
        const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick;
        auto* mouse = click ? static_cast<QMouseEvent*>(event) : nullptr;
        const bool plain = mouse != nullptr && mouse->button() == Qt::LeftButton &&
                           mouse->modifiers() == Qt::NoModifier;
        const int row =
            plain ? verticalHeader()->logicalIndexAt(mouse->position().toPoint().y()) : -1;
        if (type == QEvent::MouseButtonPress) {
            // The selection before a click, unless this press is the second
            // half of a double click.
            if (!labelClicked_.isValid() ||
                labelClicked_.elapsed() > QApplication::doubleClickInterval()) {
                beforeLabelClick_ = selectionModel()->selection();
                currentBeforeLabelClick_ = currentIndex();
            }
            labelPressed_ = row;
        } else if (type == QEvent::MouseButtonRelease && row >= 0 && row == labelPressed_) {
            labelPressed_ = -1;
            labelClicked_.start();
            SelectRow(row);
            setFocus(Qt::MouseFocusReason);
        } else if (type == QEvent::MouseButtonDblClick && plain) {
            // A double click on a label edits the row that was current, so
            // the click before it gives the selection back.
            labelPressed_ = -1;
            if (currentBeforeLabelClick_.isValid()) {
                selectionModel()->setCurrentIndex(currentBeforeLabelClick_,
                                                  QItemSelectionModel::NoUpdate);
                selectionModel()->select(beforeLabelClick_, QItemSelectionModel::ClearAndSelect);
                scrollTo(currentBeforeLabelClick_);
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}

void ChannelGridView::FitRowHeight() {
    const int height = fontMetrics().height() + 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

MemoryGridView::MemoryGridView(QWidget* parent) : ChannelGridView(MemoryGridFormat(), parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

std::vector<int> MemoryGridView::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& cell : selectionModel()->selectedRows()) {
        rows.push_back(cell.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MemoryGridView::SelectRows(const std::vector<int>& rows, int current) {
    if (rows.empty()) {
        SelectRow(current);
        return;
    }
    if (std::find(rows.begin(), rows.end(), current) == rows.end()) {
        current = rows.front();
    }
    const int lastColumn = Model().columnCount() - 1;
    QItemSelection selection;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1) {
            ++end;
        }
        selection.select(Model().index(rows[i], 0), Model().index(rows[end], lastColumn));
        i = end + 1;
    }
    // Through the view, so Shift+click and Shift+arrows extend from here.
    setCurrentIndex(Model().index(current, 0));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    scrollTo(Model().index(current, 0));
}

void MemoryGridView::mousePressEvent(QMouseEvent* event) {
    pressedRow_ = -1;
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        const QModelIndex cell = indexAt(event->position().toPoint());
        // Pressing a row of a selection of several may start a move, so the
        // selection stays until it is clear whether the mouse moves.
        if (cell.isValid() && selectionModel()->isRowSelected(cell.row(), {}) &&
            SelectedRows().size() > 1) {
            BeginMove(cell.row(), event->globalPosition().toPoint());
            fromLabel_ = false;
            event->accept();
            return;
        }
    }
    ChannelGridView::mousePressEvent(event);
}

void MemoryGridView::mouseMoveEvent(QMouseEvent* event) {
    if (pressedRow_ >= 0 && !fromLabel_) {
        if (!moving_ && (event->globalPosition().toPoint() - pressedAt_).manhattanLength() >=
                            QApplication::startDragDistance()) {
            moving_ = true;
        }
        if (moving_) {
            FollowMove(event->position().toPoint().y());
        }
        return;
    }
    ChannelGridView::mouseMoveEvent(event);
}

void MemoryGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedRow_ >= 0 && !fromLabel_) {
        pressedRow_ = -1;
        if (moving_) {
            moving_ = false;
            viewport()->update();
            emit rowsDropped(SelectedRows(), insertBefore_);
            return;
        }
        // No move after all: the press the grid did not see, then the release.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        ChannelGridView::mousePressEvent(&press);
    }
    ChannelGridView::mouseReleaseEvent(event);
    // Shift and Ctrl extend the selection; a plain drag across cells selects
    // only the row where it ended, as it always did.
    if (event->button() != Qt::LeftButton ||
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        return;
    }
    // The current cell follows the drag, so it is the row where the drag ended.
    const int row = CurrentRow();
    if (row >= 0) {
        const QModelIndex cell = Model().index(row, 0);
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }
}

bool MemoryGridView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != verticalHeader()->viewport() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonRelease)) {
        return ChannelGridView::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        pressedRow_ = -1;
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier) {
            const int row = verticalHeader()->logicalIndexAt(mouse->position().toPoint().y());
            if (row >= 0) {
                BeginMove(row, mouse->globalPosition().toPoint());
                fromLabel_ = true;
            }
        }
        break;
    case QEvent::MouseMove:
        if (pressedRow_ >= 0 && fromLabel_) {
            if (!moving_ && (mouse->globalPosition().toPoint() - pressedAt_).manhattanLength() >=
                                QApplication::startDragDistance()) {
                moving_ = true;
                // A label outside the selection drags its own row.
                if (!selectionModel()->isRowSelected(pressedRow_, {})) {
                    SelectRow(pressedRow_);
                }
            }
            if (moving_) {
                FollowMove(viewport()->mapFromGlobal(mouse->globalPosition().toPoint()).y());
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (pressedRow_ >= 0 && fromLabel_) {
            pressedRow_ = -1;
            if (moving_) {
                moving_ = false;
                viewport()->update();
                emit rowsDropped(SelectedRows(), insertBefore_);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return ChannelGridView::eventFilter(watched, event);
}

void MemoryGridView::BeginMove(int row, const QPoint& at) {
    pressedRow_ = row;
    pressedAt_ = at;
    moving_ = false;
    insertBefore_ = -1;
}

void MemoryGridView::FollowMove(int viewportY) {
    // Near an edge the list scrolls, so a channel can be dragged anywhere.
    const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
    if (viewportY < rowHeight / 2) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    } else if (viewportY > viewport()->height() - rowHeight / 2) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    }
    insertBefore_ = InsertBefore(viewportY);
    viewport()->update();
}

int MemoryGridView::InsertBefore(int viewportY) const {
    const int rows = Model().rowCount();
    const int row = rowAt(viewportY);
    if (row < 0) {
        return viewportY < 0 ? std::max(rowAt(0), 0) : rows;
    }
    return viewportY > rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}

void MemoryGridView::paintEvent(QPaintEvent* event) {
    ChannelGridView::paintEvent(event);
    if (!moving_ || insertBefore_ < 0) {
        return;
    }
    const int rows = Model().rowCount();
    const int y = insertBefore_ < rows ? rowViewportPosition(insertBefore_)
                                       : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

VfoGridView::VfoGridView(QWidget* parent) : ChannelGridView(VfoGridFormat(), parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize VfoGridView::sizeHint() const {
    // Tall enough for the header and the three rows, whatever the font.
    const int rows = Model().rowCount() * verticalHeader()->defaultSectionSize();
    const int height = horizontalHeader()->sizeHint().height() + rows + 2 * frameWidth() +
                       horizontalScrollBar()->sizeHint().height();
    return {QTableView::sizeHint().width(), height};
}

QSize VfoGridView::minimumSizeHint() const {
    return {100, sizeHint().height()};
}

QString MemoryGridFormat() {
    QString format = HeaderFormat(kMemGridColumns) + QLatin1Char(';');
    for (int n = 0; n < kChannelCount; ++n) {
        format += QLatin1Char('|') + QString::number(n);
    }
    return format;
}

QString VfoGridFormat() {
    // The rows are named as the radio names them, in every language.
    return HeaderFormat(kVfoGridColumns) + QLatin1String(";|VFO|CALL|RPT");
}

void SetUpGrids(ChannelGridView& memoryGrid, ChannelGridView& vfoGrid) {
    QVector<int> widths;
    for (int c = 0; c <= kVfoGridColumns; ++c) {
        widths.append(GridColWidth[c]);
    }
    vfoGrid.SetColumnWidths(widths);
    widths.append(kNameColumnTwips);
    memoryGrid.SetColumnWidths(widths);
}

void RefreshMemoryRow(ChannelGridModel& grid, const Image& image, int channel) {
    if (channel < 0 || channel >= kChannelCount) {
        return;
    }
    QStringList texts;
    if (image.MemFlag[channel]) {
        for (int k = 0; k < kMemGridColumns; ++k) {
            texts.append(FromStd(image.MemText[channel][k]));
        }
    }
    grid.SetRowTexts(channel, texts);
}

void RefreshMemoryGrid(ChannelGridModel& grid, const Image& image) {
    for (int c = 0; c < kChannelCount; ++c) {
        RefreshMemoryRow(grid, image, c);
    }
}

void UpdateVFOData(ChannelGridModel& grid, const Image& image) {
    for (int r = 0; r < kVfoGridRows; ++r) {
        QStringList texts;
        for (int k = 0; k < kVfoGridColumns; ++k) {
            texts.append(FromStd(image.VfoText[r][k]));
        }
        grid.SetRowTexts(r, texts);
    }
}

} // namespace tq::ui
