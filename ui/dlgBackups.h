// File > Backups: the backup clone files in the backups folder, newest
// first, with the date, the model, what was read or written and the channels
// in use. Open takes the chosen one; Cancel nothing.
#pragma once

#include "files/Backups.h"

#include <QDialog>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace tq::ui {

class dlgBackups final : public QDialog {
    Q_OBJECT
public:
    dlgBackups(const QString& folder, std::vector<BackupEntry> backups, QWidget* parent = nullptr);

    // The backup of the selected row; empty when none is selected.
    QString SelectedPath() const;
    void SelectRow(int row);

    QLabel* lblFolder;
    QTableWidget* grdBackups;     // date, model, what, channels in use
    QDialogButtonBox* cmdButtons; // Open, Cancel

private:
    std::vector<BackupEntry> backups_;
};

// "Settings read", "Memory written", ...
QString BackupWhatCaption(BackupWhat what);

} // namespace tq::ui
