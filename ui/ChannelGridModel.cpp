/*
 * Serves a table of strings to a Qt view and parses the format string that supplies its headings.
 * The headings fix the size at construction; later writes change only texts, and signal the view
 * only when a text differs. What data() shows may be translated, while the stored text stays as
 * written.
 */
#include "ui/ChannelGridModel.h"

#include "ui/TableTexts.h"

#include <QCoreApplication>

namespace tq::ui {

ChannelGridModel::ChannelGridModel(QStringList columnHeaders, QStringList rowLabels,
                                   QObject* parent)
    : QAbstractTableModel(parent), columnHeaders_(std::move(columnHeaders)),
      rowLabels_(std::move(rowLabels)) {
    // Each row gets one string per column from the start, since data() indexes cells_ by the
    // view's row and column without further checks.
    QStringList emptyRow;
    for (int c = 0; c < columnHeaders_.size(); ++c) {
        emptyRow.append(QString());
    }
    cells_.fill(emptyRow, rowLabels_.size());
}

// The cells have no children, so a valid parent has no rows.
int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rowLabels_.size());
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnHeaders_.size());
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    // Answered before the display roles: SpokenText calls data() again with DisplayRole, which
    // takes the path below and so ends there.
    if (index.isValid() && role == Qt::AccessibleTextRole) {
        return SpokenText(index.row(), index.column());
    }
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const QString& text = cells_.at(index.row()).at(index.column());
    // An invalid value, unlike an empty string, tells the view that there is no tip.
    if (role == Qt::ToolTipRole && text.isEmpty()) {
        return {};
    }
    if (translatedColumns_.contains(index.column())) {
        return ChannelText(text.toStdString());
    }
    return text;
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    const QStringList& labels = orientation == Qt::Horizontal ? columnHeaders_ : rowLabels_;
    return section >= 0 && section < labels.size() ? QVariant(labels.at(section)) : QVariant();
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Rows are edited in the channel edit dialog; the cells the window makes
    // editable also in place.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsEditable(index.row(), index.column())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QString ChannelGridModel::SpokenText(int row, int column) const {
    const QString label = rowLabels_.value(row);
    bool number = false;
    // Only whether the label parses counts, not its value: "12" is read as "Channel 12", "CALL" as
    // it stands.
    label.toInt(&number);
    const QString rowName =
        number ? QCoreApplication::translate("ChannelGridModel", "Channel %1").arg(label) : label;
    QString text = data(index(row, column), Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        text = QCoreApplication::translate("ChannelGridModel", "empty");
    }
    // One arg call fills all three places in a single pass, so a "%1" inside a cell's text is not
    // replaced.
    return QCoreApplication::translate("ChannelGridModel", "%1, %2: %3")
        .arg(rowName, columnHeaders_.value(column), text);
}

QString ChannelGridModel::Text(int row, int column) const {
    if (row < 0 || row >= cells_.size() || column < 0 || column >= columnHeaders_.size()) {
        return {};
    }
    return cells_.at(row).at(column);
}

void ChannelGridModel::SetText(int row, int column, const QString& text) {
    if (row < 0 || row >= cells_.size() || column < 0 || column >= columnHeaders_.size()) {
        return;
    }
    if (cells_[row][column] != text) {
        cells_[row][column] = text;
        emit dataChanged(index(row, column), index(row, column));
    }
}

void ChannelGridModel::SetRowTexts(int row, const QStringList& texts) {
    if (row < 0 || row >= cells_.size()) {
        return;
    }
    QStringList& cells = cells_[row];
    bool changed = false;
    for (int c = 0; c < cells.size(); ++c) {
        // value() gives an empty string past the end of texts, so an empty list clears the row.
        const QString text = texts.value(c);
        if (cells[c] != text) {
            cells[c] = text;
            changed = true;
        }
    }
    // One signal covers the whole row, however many cells changed.
    if (changed) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

GridFormat ParseGridFormat(const QString& format) {
    GridFormat result;
    const int semicolon = format.indexOf(QLatin1Char(';'));
    const QString headers = semicolon < 0 ? format : format.left(semicolon);
    const QString labels = semicolon < 0 ? QString() : format.mid(semicolon + 1);
    result.columnHeaders = headers.split(QLatin1Char('|'));
    // Without a semicolon labels is empty, and splitting it still yields one empty field; that is
    // dropped below, which leaves no rows. "|VFO|CALL|RPT" yields four fields and leaves three.
    result.rowLabels = labels.split(QLatin1Char('|'));
    // Drop the field of the fixed corner in each half.
    if (!result.columnHeaders.isEmpty()) {
        result.columnHeaders.removeFirst();
    }
    if (!result.rowLabels.isEmpty()) {
        result.rowLabels.removeFirst();
    }
    return result;
}

} // namespace tq::ui
