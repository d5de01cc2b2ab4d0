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

#include <cmath>

namespace tq {

namespace {

// Stored codes are whole numbers; anything that is not a plausible index
// maps to -1, which selects nothing.
int IndexOf(double value) {
    if (!(value > -1000 && value < 1000)) {
        return -1;
    }
    return static_cast<int>(std::lround(value));
}

// Tone mode codes 0, 1 and 3 select their option; any other code is DCS.
int ToneOption(double value) {
    const int option = ToneModeIndex(IndexOf(value));
    return option >= 0 ? option : 3;
}

// A list keeps its selection when the stored index lies outside it, so the
// commit always finds an entry.
void SelectListIndex(QComboBox* list, double value) {
    const int index = IndexOf(value);
    if (index >= 0 && index < list->count()) {
        list->setCurrentIndex(index);
    }
}

void SetChecked(QCheckBox* box, double value) {
    box->setChecked(IndexOf(value) == 1);
}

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

template <typename TextRow, typename ValueRow>
void dlgModify::FillToneAndShift(const TextRow& text, const ValueRow& value) {
    optTone[ToneOption(value[ColToneMode])]->setChecked(true);
    SelectListIndex(cmbTxTone, value[ColTxTone]);
    SelectListIndex(cmbRxTone, value[ColRxTone]);
    SelectListIndex(cmbDCS, value[ColDcs]);
    SelectOption(optSift, IndexOf(value[ColShiftDir]));
    txtShift->SetBoxText(Text(OffsetMhzPart(text[ColOffset])));
    txtShift2->SetBoxText(Text(OffsetDecimals(text[ColOffset])));
}

template <typename TextRow, typename ValueRow>
void dlgModify::FillChannelFields(const TextRow& text, const ValueRow& value,
                                  const std::string& decimals) {
    txtFreq->SetBoxText(Text(FreqMhzPart(text[ColFreq])));
    txtFreq2->SetBoxText(Text(decimals));
    SelectOption(optStep, IndexOf(value[ColStep]));
    FillToneAndShift(text, value);
    SelectOption(optATT, IndexOf(value[ColPower]));
    SelectOption(optBs, IndexOf(value[ColBatterySave]));
    SetChecked(chkClock, value[ColClock]);
    SetChecked(chkBCLO, value[ColLockout]);
}

void dlgModify::BeginEdit(int editGrid, int row) {
    context_.EditGrid = editGrid;
    context_.EditRow = row;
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
    setWindowTitle(QStringLiteral("Modify Memory Channel Parameter"));
    lblMode->setText(QStringLiteral("Memory"));
    lblCH->setText(QString::number(row) + QStringLiteral("CH"));

    if (!image_.MemFlag[row]) {
        if (chkHold->checkState() == Qt::Checked) {
            // The dialog still holds the previous edit; only make it all usable.
            EnableEntryFields(true, true, true, true);
            return true;
        }
        image_.MemText[row] = image_.MemText[kTemplateRow];
        image_.MemValue[row] = image_.MemValue[kTemplateRow];
    }

    const auto& text = image_.MemText[row];
    const auto& value = image_.MemValue[row];
    // The step follows the frequency for a memory channel, so its group is
    // shown but not offered.
    EnableEntryFields(false, true, true, true);
    FillChannelFields(text, value, MemFreqDecimals(text[ColFreq]));
    txtName->SetBoxText(Text(text[ColName]));
    SetChecked(chkSkip, value[ColSkip]);
    return true;
}

bool dlgModify::PrepareVfoRow(int row) {
    if (isVisible() || row < RowVfo || row > RowRepeater) {
        return false;
    }
    BeginEdit(0, row);

    const auto& text = image_.VfoText[row];
    const auto& value = image_.VfoValue[row];
    if (row == RowRepeater) {
        // Only the tones and the shift mean something here; the other groups
        // keep their selection, which the commit stores as it stands.
        EnableEntryFields(false, false, false, false);
        txtFreq->SetBoxText(QStringLiteral("RPT"));
        txtFreq2->SetBoxText(QString());
        FillToneAndShift(text, value);
        chkClock->setChecked(false);
        chkBCLO->setChecked(false);
        setWindowTitle(QStringLiteral("Modifi Repeater Access Parameters"));
        lblMode->setText(QStringLiteral("Repeater"));
        return true;
    }

    EnableEntryFields(true, true, true, true);
    FillChannelFields(text, value, VfoFreqDecimals(text[ColFreq]));
    if (row == RowVfo) {
        setWindowTitle(QStringLiteral("Modify VFO Parameters"));
        lblMode->setText(QStringLiteral("VFO"));
    } else {
        setWindowTitle(QStringLiteral("Modify Call Channel Parameters"));
        lblMode->setText(QStringLiteral("Call"));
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

} // namespace tq
