// File > Backups: the backup clone files in the backups folder, newest
// first, with the date, the model, what was read or written and the channels
// in use. Open takes the chosen one; Cancel nothing.
#pragma once

#include "files/Backups.h"

#include <QDialog>
#include <memory>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace tq::ui {

class BackupCounter;

class dlgBackups final : public QDialog {
    Q_OBJECT
public:
    // Entries whose channels are not counted yet (kChannelsNotCounted, as
    // ListBackupNames gives them) are counted here: the first screenful
    // before the dialog shows, the rest on a thread of their own, the rows
    // scrolled to first.
    dlgBackups(const QString& folder, std::vector<BackupEntry> backups, QWidget* parent = nullptr);
    ~dlgBackups() override;

    // Every row's channels in use are shown.
    bool Counted() const { return uncounted_ == 0; }

    // The backup of the selected row; empty when none is selected.
    QString SelectedPath() const;
    void SelectRow(int row);

    QLabel* lblFolder;
    QTableWidget* grdBackups;     // date, model, what, channels in use
    QDialogButtonBox* cmdButtons; // Open, Cancel

private:
    void ShowChannels(int row, int channels);
    void TakeCounts();
    void PreferVisibleRows();

    std::vector<BackupEntry> backups_;
    int uncounted_ = 0;
    std::unique_ptr<BackupCounter> counter_; // last: stopped before the rest goes
};

// "Settings read", "Memory written", ...
QString BackupWhatCaption(BackupWhat what);

} // namespace tq::ui
