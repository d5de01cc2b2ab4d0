// The choices of File > Print, Print Preview and Export PDF: the channel
// table or the pocket card, all channels in use or the selected rows, the
// other parts of the table printout, the paper and the language.
#pragma once

#include "print/PrintOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QRadioButton;

namespace tq::ui {

class dlgPrint final : public QDialog {
    Q_OBJECT
public:
    // shown: the choices the dialog opens with; selectedRows: how many rows
    // of the memory grid are selected (none: only all channels can be printed).
    dlgPrint(const print::PrintOptions& shown, int selectedRows, QWidget* parent = nullptr);

    // The choices as they stand; the selection itself is the caller's.
    print::PrintOptions Options() const;
    bool SelectedOnly() const;

    QRadioButton* optTable;
    QRadioButton* optCard;
    QRadioButton* optAll;
    QRadioButton* optSelected;
    QCheckBox* chkVfo;
    QCheckBox* chkSettings;
    QCheckBox* chkDialer;
    QComboBox* cmbPaper;       // A4, Letter
    QComboBox* cmbOrientation; // Portrait, Landscape
    QComboBox* cmbLanguage;    // English, Japanese
    QDialogButtonBox* cmdButtons;

private:
    void EnableParts();

    print::PrintOptions shown_;
};

} // namespace tq::ui
