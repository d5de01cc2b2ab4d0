/*
 * Turns a finished list of differences into a report window, one table row for each. The
 * constructor builds everything from the list and does not keep it, so the window shows the state
 * at the time of the comparison. The two text functions are free functions that borrow the
 * dialog's translation context, and the constructor uses them for the summary line and the first
 * column.
 */
#include "ui/dlgCompare.h"

#include "ui/ReportTable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

// An empty value gets a visible word, so its cell does not look like one that was left unfilled.
QString Shown(const std::string& value) {
    return value.empty() ? dlgCompare::tr("(empty)") : QString::fromStdString(value);
}

} // namespace

// The index counts only for VFO rows and channels; a channel shows it unchanged, so index 5 gives
// "Channel 5".
QString DifferencePlace(const Difference& difference) {
    switch (difference.kind) {
    case DiffKind::Model:
    case DiffKind::Setting:
        return dlgCompare::tr("Settings");
    case DiffKind::Dialer:
        return dlgCompare::tr("Dialer");
    case DiffKind::VfoRow:
        return QString::fromStdString(VfoRowCaption(difference.index));
    case DiffKind::Channel:
        return dlgCompare::tr("Channel %1").arg(difference.index);
    }
    return {};
}

QString DifferenceSummary(const std::vector<Difference>& differences) {
    if (differences.empty()) {
        return dlgCompare::tr("No differences");
    }
    const DiffCounts counts = CountDifferences(differences);
    QStringList parts;
    // A count of zero adds no part, and only exactly 1 takes the singular: one setting and two
    // channels give "1 setting, 2 channels".
    auto add = [&parts](int count, const QString& one, const QString& many) {
        if (count > 0) {
            parts.append((count == 1 ? one : many).arg(count));
        }
    };
    add(counts.settings, dlgCompare::tr("%1 setting"), dlgCompare::tr("%1 settings"));
    add(counts.dialer, dlgCompare::tr("%1 dialer memory"), dlgCompare::tr("%1 dialer memories"));
    add(counts.vfoRows, dlgCompare::tr("%1 VFO / Call row"), dlgCompare::tr("%1 VFO / Call rows"));
    add(counts.channels, dlgCompare::tr("%1 channel"), dlgCompare::tr("%1 channels"));
    const int total = static_cast<int>(differences.size());
    return (total == 1 ? dlgCompare::tr("%1 difference: %2") : dlgCompare::tr("%1 differences: %2"))
        .arg(total)
        .arg(parts.join(QStringLiteral(", ")));
}

dlgCompare::dlgCompare(const std::vector<Difference>& differences, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Compare with Radio"));
    lblSummary = new QLabel(DifferenceSummary(differences), this);
    grdDifferences = NewReportTable(static_cast<int>(differences.size()),
                                    {tr("Where"), tr("Field"), tr("Window"), tr("Radio")}, this);
    grdDifferences->setAccessibleName(tr("Differences"));
    int row = 0;
    for (const Difference& difference : differences) {
        grdDifferences->setItem(row, 0, ReportCell(DifferencePlace(difference)));
        grdDifferences->setItem(row, 1, ReportCell(QString::fromStdString(difference.field)));
        // Value a goes under Window and b under Radio, so the list must come from a comparison
        // with the window's image as its first side.
        grdDifferences->setItem(row, 2, ReportCell(Shown(difference.a)));
        grdDifferences->setItem(row, 3, ReportCell(Shown(difference.b)));
        ++row;
    }
    grdDifferences->resizeColumnsToContents();
    // Without rows the table is hidden, and the window opens at the lower height set below.
    grdDifferences->setVisible(!differences.empty());
    lblRepeater = new QLabel(tr("The Repeater-access row (RPT) is never read from the radio, so "
                                "it is not compared."),
                             this);
    lblRepeater->setWordWrap(true);
    cmdButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(grdDifferences);
    layout->addWidget(lblRepeater);
    layout->addWidget(cmdButtons);
    resize(640, differences.empty() ? 160 : 420);
    // Close has the reject role in a button box, so it arrives as rejected and not as accepted.
    connect(cmdButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

} // namespace tq::ui
