// The read-only lists of the program's report dialogs (backups, differences
// from the radio, an import's changes): whole rows selected, nothing edited,
// no row numbers, the last column taking what room is left.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace tq::ui {

QTableWidget* NewReportTable(int rows, const QStringList& headings, QWidget* parent);
// A cell that can be selected and copied but not edited.
QTableWidgetItem* ReportCell(const QString& text);

} // namespace tq::ui
