/*
 * Makes the tables and cells of the report dialogs, with editing switched off on both.
 */
#include "ui/ReportTable.h"

#include <QHeaderView>

namespace tq::ui {

// The cells start without items; the caller fills them.
QTableWidget* NewReportTable(int rows, const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The caller owns the item until it is put in a table with setItem.
QTableWidgetItem* ReportCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace tq::ui
