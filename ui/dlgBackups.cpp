/*
 * Lists backups in a table for the user to pick one, filling in the channel counts without holding
 * up the dialog. The constructor makes a row per entry, counts the first rows itself and gives the
 * rest to a BackupCounter, whose notice is queued to TakeCounts, which puts the results into the
 * table. Scrolling tells the counter which rows to prefer. A row number is also the index into
 * backups_, so neither may be reordered on its own. The counter exists only while uncounted_ is
 * above zero.
 */
#include "ui/dlgBackups.h"

#include "ui/BackupCounter.h"
#include "ui/LocalPaths.h"
#include "ui/PathText.h"
#include "ui/ReportTable.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

// More rows than the dialog shows at its first size.
constexpr int kCountedAtOnce = 40;

} // namespace

// The texts are looked up in the dialog's translation context, though this is a free function. A
// value outside the enumeration gives an empty caption.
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
    // The rows a first look shows are counted before the dialog appears; a
    // folder of thousands has the rest counted behind it.
    std::vector<std::string> uncounted;
    int row = 0;
    // By reference, because a count made here is stored back into backups_, where the search for
    // the first uncounted row reads it.
    for (BackupEntry& entry : backups_) {
        grdBackups->setItem(row, 0, ReportCell(QString::fromStdString(entry.date)));
        grdBackups->setItem(row, 1, ReportCell(QString::fromStdString(entry.model)));
        grdBackups->setItem(row, 2, ReportCell(BackupWhatCaption(entry.what)));
        // The empty cell is needed at once: ShowChannels sets the text of an item that must
        // already exist.
        grdBackups->setItem(row, 3, ReportCell(QString()));
        // With 100 uncounted entries, rows 0 to 39 are counted here and uncounted_ ends at 60.
        if (entry.channelsInUse == kChannelsNotCounted && row < kCountedAtOnce) {
            entry.channelsInUse = CountBackupChannels(entry.path);
        }
        if (entry.channelsInUse == kChannelsNotCounted) {
            ++uncounted_;
        } else {
            ShowChannels(row, entry.channelsInUse);
        }
        ++row;
    }
    if (uncounted_ > 0) {
        // Every path goes in, counted or not, so that an index in the counter is also a table row.
        // With those 100 entries, first becomes 40.
        std::vector<std::string> paths;
        paths.reserve(backups_.size());
        int first = -1;
        for (size_t i = 0; i < backups_.size(); ++i) {
            paths.push_back(backups_[i].path);
            if (first < 0 && backups_[i].channelsInUse == kChannelsNotCounted) {
                first = static_cast<int>(i);
            }
        }
        // The callback only posts an event. TakeCounts then runs on the dialog's own thread, where
        // widgets may be touched, and can release the counter without being inside its callback.
        counter_ = std::make_unique<BackupCounter>(std::move(paths), first, [this] {
            QMetaObject::invokeMethod(this, &dlgBackups::TakeCounts, Qt::QueuedConnection);
        });
        connect(grdBackups->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &dlgBackups::PreferVisibleRows);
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

    // Connected before the first row is selected below, so that this selection enables Open; with
    // an empty list it stays disabled.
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

// Ends the counter while the dialog its callback points to is still whole. Defined here because
// unique_ptr needs the full BackupCounter type to delete it, and the header only declares it.
dlgBackups::~dlgBackups() {
    counter_.reset();
}

void dlgBackups::ShowChannels(int row, int channels) {
    grdBackups->item(row, 3)->setText(channels < 0 ? tr("(does not open)")
                                                   : QString::number(channels));
}

void dlgBackups::TakeCounts() {
    // A notice queued earlier can arrive after the last count was taken and the counter released.
    if (!counter_) {
        return;
    }
    for (const auto& [row, channels] : counter_->Take()) {
        backups_[static_cast<size_t>(row)].channelsInUse = channels;
        ShowChannels(row, channels);
        // Relies on each uncounted row being handed over once; a row delivered twice would bring
        // the total to zero too early.
        --uncounted_;
    }
    if (uncounted_ == 0) {
        counter_.reset();
    }
}

void dlgBackups::PreferVisibleRows() {
    if (!counter_) {
        return;
    }
    const int first = grdBackups->rowAt(0);
    const int last = grdBackups->rowAt(grdBackups->viewport()->height() - 1);
    // rowAt gives -1 where no row lies, so when the rows end above the bottom edge the final row
    // is taken as the last visible one.
    counter_->Prefer(first, last < 0 ? grdBackups->rowCount() - 1 : last);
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
    return PathFromLocal(backups_[static_cast<size_t>(row)].path);
}

void dlgBackups::SelectRow(int row) {
    grdBackups->selectRow(row);
}

} // namespace tq::ui
