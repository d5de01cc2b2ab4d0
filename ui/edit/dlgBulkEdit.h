// Edit > Modify Selected: one edit for several memory channels. Each field is
// "(unchanged)" or a value that every selected channel in use takes, through
// the same commit as the channel edit dialog's OK.
#pragma once

#include "core/BulkEdit.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tq::ui {

class dlgBulkEdit final : public QDialog {
    Q_OBJECT
public:
    explicit dlgBulkEdit(QWidget* parent = nullptr);

    // Every field back to "(unchanged)", for the selection of count channels.
    void Reset(int count);
    // The fields as OK reads them; a list at "(unchanged)" leaves its field out.
    BulkEdit Edit() const;

    // Index 0 of each list is "(unchanged)"; the others follow the edit
    // dialog's options in its order.
    QComboBox* cmbToneMode;
    QComboBox* cmbTxTone;
    QComboBox* cmbRxTone;
    QComboBox* cmbDCS;
    QComboBox* cmbShift;
    QCheckBox* chkOffset; // set the offset to txtOffset
    QLineEdit* txtOffset; // MHz with up to four decimals, as "0.6000"
    QComboBox* cmbPower;
    QComboBox* cmbBatterySave;
    QComboBox* cmbClock;
    QComboBox* cmbLockout;
    QComboBox* cmbSkip;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

} // namespace tq::ui
