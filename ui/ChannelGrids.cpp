#include "ui/ChannelGrids.h"

#include "core/Tables.h"
#include "ui/TableTexts.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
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

void ChannelGridView::FitRowHeight() {
    const int height = fontMetrics().height() + 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

MemoryGridView::MemoryGridView(QWidget* parent) : ChannelGridView(MemoryGridFormat(), parent) {}

void MemoryGridView::mouseReleaseEvent(QMouseEvent* event) {
    ChannelGridView::mouseReleaseEvent(event);
    // The current cell follows the drag, so it is the row where the drag ended.
    const int row = CurrentRow();
    if (row >= 0) {
        const QModelIndex cell = Model().index(row, 0);
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }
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
