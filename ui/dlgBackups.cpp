#include "ui/dlgBackups.h"

#include "ui/PathText.h"
#include "ui/ReportTable.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tq::ui {

QString BackupWhatCaption(BackupWhat what) {
    switch (what) {
    case BackupWhat::Settings:
        return dlgBackups::tr("Settings read");
    case BackupWhat::Memory:
        return dlgBackups::tr("Memory read");
    case BackupWhat::All:
        return dlgBackups::tr("All read");
    case BackupWhat::WrittenSettings:
        return dlgBackups::tr("Settings written");
    case BackupWhat::WrittenMemory:
        return dlgBackups::tr("Memory written");
    case BackupWhat::WrittenAll:
        return dlgBackups::tr("All written");
    }
    return {};
}

dlgBackups::dlgBackups(const QString& folder, std::vector<BackupEntry> backups, QWidget* parent)
    : QDialog(parent), backups_(std::move(backups)) {
    setWindowTitle(tr("Backups"));
    lblFolder = new QLabel(this);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFolder->setWordWrap(true);
    const QString shownFolder = QDir::toNativeSeparators(folder);
    lblFolder->setText(backups_.empty()
                           ? tr("No backups yet in %1. Every read from the radio and every write "
                                "to it leaves one here.")
                                 .arg(shownFolder)
                           : tr("Backups in %1, newest first:").arg(shownFolder));
    grdBackups = NewReportTable(static_cast<int>(backups_.size()),
                                {tr("Date"), tr("Model"), tr("What"), tr("Channels in use")}, this);
    grdBackups->setAccessibleName(tr("Backups"));
    grdBackups->setSelectionMode(QAbstractItemView::SingleSelection);
    int row = 0;
    for (const BackupEntry& entry : backups_) {
        grdBackups->setItem(row, 0, ReportCell(QString::fromStdString(entry.date)));
        grdBackups->setItem(row, 1, ReportCell(QString::fromStdString(entry.model)));
        grdBackups->setItem(row, 2, ReportCell(BackupWhatCaption(entry.what)));
        grdBackups->setItem(row, 3,
                            ReportCell(entry.channelsInUse < 0
                                           ? tr("(does not open)")
                                           : QString::number(entry.channelsInUse)));
        ++row;
    }
    grdBackups->resizeColumnsToContents();
    cmdButtons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton* open = cmdButtons->button(QDialogButtonBox::Open);
    open->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFolder);
    layout->addWidget(grdBackups);
    layout->addWidget(cmdButtons);
    resize(560, 360);

    connect(grdBackups, &QTableWidget::itemSelectionChanged, this,
            [this, open] { open->setEnabled(!SelectedPath().isEmpty()); });
    connect(grdBackups, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        SelectRow(r);
        accept();
    });
    connect(cmdButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(cmdButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!backups_.empty()) {
        SelectRow(0);
    }
}

QString dlgBackups::SelectedPath() const {
    const QList<QTableWidgetItem*> selected = grdBackups->selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    const int row = selected.front()->row();
    if (row < 0 || row >= static_cast<int>(backups_.size())) {
        return {};
    }
    return PathText(backups_[static_cast<size_t>(row)].path);
}

void dlgBackups::SelectRow(int row) {
    grdBackups->selectRow(row);
}

} // namespace tq::ui
