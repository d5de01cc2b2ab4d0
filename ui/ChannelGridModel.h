// The cells of a channel grid: fixed column headers and row labels, and the
// texts copied into it from the channel store. The grid keeps its own copy,
// so it shows what was last written to it until it is refreshed.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>
#include <functional>

namespace tq::ui {

class ChannelGridModel final : public QAbstractTableModel {
public:
    ChannelGridModel(QStringList columnHeaders, QStringList rowLabels, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows and columns here count from 0 over the data cells (the header row
    // and the label column are not cells).
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    // Replaces a whole row; missing texts become empty.
    void SetRowTexts(int row, const QStringList& texts);
    // The columns whose texts are words of the program (not the user's
    // names): they are shown in the language of the run, and Text() still
    // gives them as they are stored.
    void SetTranslatedColumns(QList<int> columns) { translatedColumns_ = std::move(columns); }
    // The cells that can be edited in place; none unless this is set.
    void SetEditableCells(std::function<bool(int row, int column)> editable) {
        editable_ = std::move(editable);
    }
    bool IsEditable(int row, int column) const { return editable_ && editable_(row, column); }
    // What a screen reader says of a cell: its row ("Channel 5", or the
    // row's label where it is a word), the column heading and the text.
    QString SpokenText(int row, int column) const;

private:
    QStringList columnHeaders_;
    QStringList rowLabels_;
    QVector<QStringList> cells_;
    QList<int> translatedColumns_;
    std::function<bool(int, int)> editable_;
};

// The format string of a grid: "|A|B;|r1|r2" gives headers A, B and row labels
// r1, r2 (the first, empty field of each half belongs to the fixed cells).
struct GridFormat {
    QStringList columnHeaders;
    QStringList rowLabels;
};
GridFormat ParseGridFormat(const QString& format);

} // namespace tq::ui
