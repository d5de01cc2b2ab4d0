// How a grid row opens the channel edit dialog: the edit context, the fields
// shown and enabled for the row kind, and the fields filled from the store.
#include "ui/edit/dlgModify.h"

#include "core/Tables.h"
#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/OptionGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace tq::ui {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void dlgModify::SetMemoryFieldsVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{chkSkip, lblCH, Label3, txtName, chkHold}) {
        w->setVisible(visible);
    }
}

void dlgModify::SetBandLabel() {
    lblMHz->setText(
        QString::fromLatin1(BandLabel[context_.ModelIndex][KindColumn(image_.CloneKindA)]));
}

void dlgModify::EnableEntryFields(bool step, bool frequency, bool powerAndSave, bool checks) {
    txtFreq->setEnabled(frequency);
    txtFreq2->setEnabled(frequency);
    frmStep->setEnabled(step);
    EnableOptions(optStep, step);
    frmATT->setEnabled(powerAndSave);
    EnableOptions(optATT, powerAndSave);
    frmBS->setEnabled(powerAndSave);
    EnableOptions(optBs, powerAndSave);
    chkClock->setEnabled(checks);
    chkBCLO->setEnabled(checks);
}

void dlgModify::ShowFields(const DialogFields& f) {
    txtFreq->SetBoxText(Text(f.txtFreq));
    txtFreq2->SetBoxText(Text(f.txtFreq2));
    txtShift->SetBoxText(Text(f.txtShift));
    txtShift2->SetBoxText(Text(f.txtShift2));
    txtName->SetBoxText(Text(f.txtName));
    SelectOption(optStep, f.optStep);
    SelectOption(optTone, f.optTone);
    SelectOption(optSift, f.optSift);
    SelectOption(optATT, f.optATT);
    SelectOption(optBs, f.optBs);
    cmbTxTone->setCurrentIndex(f.cmbTxTone);
    cmbRxTone->setCurrentIndex(f.cmbRxTone);
    cmbDCS->setCurrentIndex(f.cmbDCS);
    chkClock->setChecked(f.chkClock);
    chkBCLO->setChecked(f.chkBCLO);
    chkSkip->setChecked(f.chkSkip);
}

void dlgModify::FillFields() {
    ShowFields(OpenEditFields(edited_, context_, Fields()));
    if (writable_ != nullptr) {
        // A dialog of its own image leaves the opening's template copy there.
        *writable_ = edited_;
    }
}

void dlgModify::BeginEdit(int editGrid, int row) {
    context_.EditGrid = editGrid;
    context_.EditRow = row;
    edited_ = image_;
    // Without a selected model option the previous variant stays.
    if (image_.Variant() >= 0 && image_.Variant() < kVariantCount) {
        context_.ModelIndex = image_.Variant();
    }
    SetMemoryFieldsVisible(context_.IsMemory());
    SetBandLabel();
}

bool dlgModify::PrepareMemoryChannel(int row) {
    if (isVisible() || row < 0 || row >= kChannelCount) {
        return false;
    }
    BeginEdit(1, row);
    setWindowTitle(tr("Modify Memory Channel Parameter"));
    lblMode->setText(tr("Memory"));
    lblCH->setText(tr("%1CH").arg(row));

    if (!image_.MemFlag[row]) {
        if (chkHold->checkState() == Qt::Checked) {
            // The dialog still holds the previous edit; only make it all usable.
            EnableEntryFields(true, true, true, true);
            return true;
        }
    }

    // The step follows the frequency for a memory channel, so its group is
    // shown but not offered.
    EnableEntryFields(false, true, true, true);
    FillFields();
    return true;
}

bool dlgModify::PrepareVfoRow(int row) {
    if (isVisible() || row < RowVfo || row > RowRepeater) {
        return false;
    }
    BeginEdit(0, row);
    FillFields();
    if (row == RowRepeater) {
        // Only the tones and the shift mean something here; the other groups
        // keep their selection, which the commit stores as it stands.
        EnableEntryFields(false, false, false, false);
        setWindowTitle(tr("Modifi Repeater Access Parameters"));
        lblMode->setText(tr("Repeater"));
        return true;
    }

    EnableEntryFields(true, true, true, true);
    if (row == RowVfo) {
        setWindowTitle(tr("Modify VFO Parameters"));
        lblMode->setText(QStringLiteral("VFO"));
    } else {
        setWindowTitle(tr("Modify Call Channel Parameters"));
        lblMode->setText(tr("Call"));
    }
    return true;
}

void dlgModify::ShowModal() {
    show();
    raise();
    activateWindow();
}

void dlgModify::OpenMemoryChannel(int row) {
    if (PrepareMemoryChannel(row)) {
        ShowModal();
    }
}

void dlgModify::OpenVfoRow(int row) {
    if (PrepareVfoRow(row)) {
        ShowModal();
    }
}

} // namespace tq::ui
