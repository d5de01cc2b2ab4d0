// The import report from the keyboard: Tab leaves its table at once, however
// many rows it has, and every button has an Alt key.
#include "ui/CsvImport.h"
#include "ui/dlgImportReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tq::ui {
namespace {

ImportPreview Preview(int rows) {
    ImportPreview preview;
    preview.readable = true;
    preview.imported = rows;
    for (int line = 2; line < rows + 2; ++line) {
        ImportReportRow row;
        row.line = line;
        row.column = 3;
        row.columnName = QStringLiteral("Frequency");
        row.value = QStringLiteral("146.52");
        row.reason = QStringLiteral("adapted");
        preview.report.push_back(row);
    }
    return preview;
}

TEST(ImportReportKeys, TabLeavesTheTableAndEveryButtonHasAnAltKey) {
    dlgImportReport report(QStringLiteral("list.csv"), Preview(19),
                           [](const ImportChoice&) { return Preview(19); });
    report.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
    report.grdReport->setFocus();
    report.grdReport->setCurrentCell(0, 0);
    QTest::keyClick(report.grdReport, Qt::Key_Tab);
    EXPECT_FALSE(report.grdReport->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), report.chkPack);

    for (QAbstractButton* button : report.findChildren<QAbstractButton*>()) {
        if (button->focusPolicy() == Qt::NoFocus) {
            continue; // the table's corner
        }
        EXPECT_TRUE(button->text().contains(QLatin1Char('&'))) << button->text().toStdString();
    }
    // Alt+F is the check box's.
    QTest::keyClick(&report, Qt::Key_F, Qt::AltModifier);
    QTest::qWait(300); // a button pressed by its key takes a moment
    EXPECT_TRUE(report.chkPack->isChecked());
}

} // namespace
} // namespace tq::ui
