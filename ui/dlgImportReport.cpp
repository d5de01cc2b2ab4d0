/*
 * Shows what an import would do and works it out again whenever the user changes the choice. The
 * constructor displays the outcome it is given; after that the check box and the spin box lead to
 * MakePreview, which passes Choice() to the supplied function, stores the result in preview_ and
 * has ShowPreview redraw the counts, the table and the OK button from it. Preview() hands out that
 * same object, so any change to preview_ must be followed by ShowPreview.
 */
#include "ui/dlgImportReport.h"

#include "ui/ReportTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace tq::ui {

namespace {

// Upper end of the spin box's range, so filling can start at any channel from 0 to 199.
constexpr int kLastChannel = 199;

QString ColumnText(const ImportReportRow& row) {
    // Column 0 stands for no particular column and leaves the cell blank. Column 3 gives "3", or
    // "3 (Name)" when its name is known.
    if (row.column == 0) {
        return QString();
    }
    return row.columnName.isEmpty() ? QString::number(row.column)
                                    : QStringLiteral("%1 (%2)").arg(row.column).arg(row.columnName);
}

// The counts as tq380ctl gives them ("N rows imported (M adapted), K left
// out"), in the language of the run.
QString Summary(const ImportPreview& preview) {
    // The singular is chosen by the imported count alone. 12 imported, 3 adapted, 2 left out and 1
    // replaced give "12 rows imported (3 adapted), 2 left out; 1 channel in use replaced".
    const QString text = preview.imported == 1
                             ? dlgImportReport::tr("%1 row imported (%2 adapted), %3 left out")
                             : dlgImportReport::tr("%1 rows imported (%2 adapted), %3 left out");
    QString summary = text.arg(preview.imported).arg(preview.adapted).arg(preview.leftOut);
    if (preview.replaced > 0) {
        summary += preview.replaced == 1
                       ? dlgImportReport::tr("; %1 channel in use replaced").arg(preview.replaced)
                       : dlgImportReport::tr("; %1 channels in use replaced").arg(preview.replaced);
    }
    return summary;
}

// A caption with its Alt key: "&Fill from channel" where the caption begins
// with the letter, else the letter in brackets after it, as the Japanese
// captions take it ("キャンセル(&C)").
QString WithMnemonic(const QString& caption, QChar letter) {
    // A caption that already has an Alt key, from a translation or from Qt's standard buttons, is
    // kept; a second ampersand would mark another letter.
    if (caption.contains(QLatin1Char('&'))) {
        return caption;
    }
    if (caption.startsWith(letter, Qt::CaseInsensitive)) {
        return QLatin1Char('&') + caption;
    }
    return caption + QStringLiteral("(&") + letter + QLatin1Char(')');
}

} // namespace

dlgImportReport::dlgImportReport(const QString& fileName, ImportPreview first,
                                 PreviewFunction preview, QWidget* parent)
    : QDialog(parent), makePreview_(std::move(preview)), preview_(std::move(first)) {
    setWindowTitle(tr("Import CSV - %1").arg(fileName));
    lblSummary = new QLabel(this);
    grdReport =
        NewReportTable(0, {tr("Line"), tr("Column"), tr("Value"), tr("What happens")}, this);
    // Tab leaves the table for the controls below it.
    grdReport->setTabKeyNavigation(false);
    chkPack = new QCheckBox(WithMnemonic(tr("Fill from channel"), QLatin1Char('F')), this);
    spnStart = new QSpinBox(this);
    spnStart->setRange(0, kLastChannel);
    spnStart->setEnabled(false);
    spnStart->setAccessibleName(tr("First channel to fill"));
    cmdButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (const auto& [which, letter] : {std::pair{QDialogButtonBox::Ok, QLatin1Char('O')},
                                        std::pair{QDialogButtonBox::Cancel, QLatin1Char('C')}}) {
        QPushButton* button = cmdButtons->button(which);
        button->setText(WithMnemonic(button->text(), letter));
    }

    auto* packRow = new QHBoxLayout;
    packRow->addWidget(chkPack);
    packRow->addWidget(spnStart);
    packRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(grdReport);
    layout->addLayout(packRow);
    layout->addWidget(cmdButtons);
    resize(640, 360);

    // Both directions need a new outcome: unchecking goes back to the rows' own locations.
    connect(chkPack, &QCheckBox::toggled, this, [this](bool checked) {
        spnStart->setEnabled(checked);
        MakePreview();
    });
    connect(spnStart, &QSpinBox::valueChanged, this, [this] {
        // While the box is unchecked the start channel has no part in the choice, so changing it
        // needs no new outcome.
        if (chkPack->isChecked()) {
            MakePreview();
        }
    });
    connect(cmdButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(cmdButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes last because it uses the label, the table and the OK button. It shows the outcome
    // passed in, without calling the preview function.
    ShowPreview();
}

ImportChoice dlgImportReport::Choice() const {
    // The start channel is filled in even when the box is unchecked; the first field says whether
    // it counts.
    return {chkPack->isChecked(), spnStart->value()};
}

void dlgImportReport::MakePreview() {
    // Runs in the signal handler, so the window waits for it. The function must not be empty, as
    // calling an empty std::function throws.
    preview_ = makePreview_(Choice());
    ShowPreview();
}

void dlgImportReport::ShowPreview() {
    lblSummary->setText(Summary(preview_));
    // Also drops the surplus rows when the new report is shorter than the one before; in the rows
    // that stay, setItem replaces and deletes the old cells.
    grdReport->setRowCount(static_cast<int>(preview_.report.size()));
    int r = 0;
    for (const ImportReportRow& row : preview_.report) {
        grdReport->setItem(r, 0, ReportCell(QString::number(row.line)));
        grdReport->setItem(r, 1, ReportCell(ColumnText(row)));
        grdReport->setItem(r, 2, ReportCell(row.value));
        grdReport->setItem(r, 3, ReportCell(ImportReportAction(row)));
        ++r;
    }
    grdReport->resizeColumnsToContents();
    // Nothing to apply when no row would be imported.
    cmdButtons->button(QDialogButtonBox::Ok)
        ->setEnabled(preview_.readable && preview_.imported > 0);
}

} // namespace tq::ui
