/*
 * Builds a form of drop-down lists and turns what is picked in it into a BulkEdit whose fields are
 * optional. MakeList puts "(unchanged)" in front of the labels, and Chosen and ChosenFlag take
 * that extra place off again when Edit reads the lists. Reset returns the controls to the
 * unchanged state for a new selection. Edit only reads the controls, so applying the result to
 * channels is left to the caller.
 */
#include "ui/edit/dlgBulkEdit.h"

#include "core/Tables.h"
#include "ui/TableTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

QComboBox* MakeList(QWidget* parent, const auto& labels) {
    auto* list = new QComboBox(parent);
    list->addItem(dlgBulkEdit::tr("(unchanged)"));
    // The options in the words of the edit dialog.
    for (std::string_view label : labels) {
        list->addItem(ChannelText(label));
    }
    return list;
}

// Entry 0 and the -1 of a list without a current entry both give no value. Otherwise the index
// drops by one to count from the first label: entry 3 gives 2.
std::optional<int> Chosen(const QComboBox* list) {
    const int index = list->currentIndex();
    return index > 0 ? std::optional<int>(index - 1) : std::nullopt;
}

// Relies on the order of kOffOn: entry 1, "Off", becomes index 0 and gives false, while entry 2,
// "On", becomes index 1 and gives true.
std::optional<bool> ChosenFlag(const QComboBox* list) {
    const std::optional<int> index = Chosen(list);
    return index ? std::optional<bool>(*index == 1) : std::nullopt;
}

constexpr std::array<std::string_view, 2> kOffOn = {"Off", "On"};

} // namespace

dlgBulkEdit::dlgBulkEdit(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Modify Selected Channels"));
    setModal(true);
    auto* form = new QFormLayout;
    cmbToneMode = MakeList(this, ToneModeText);
    cmbTxTone = MakeList(this, CtcssName);
    cmbRxTone = MakeList(this, CtcssName);
    cmbDCS = MakeList(this, DcsCode);
    cmbShift = MakeList(this, ShiftText);
    chkOffset = new QCheckBox(tr("Set to"), this);
    txtOffset = new QLineEdit(QStringLiteral("0.6000"), this);
    // Typing is held to one or two digits and an optional point with up to four decimals, so "12",
    // "5." and "0.6" can all stand. The box can still be emptied, which Edit checks for.
    txtOffset->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,2}(\\.[0-9]{0,4})?")), txtOffset));
    txtOffset->setEnabled(false);
    txtOffset->setAccessibleName(tr("Offset Frequency"));
    connect(chkOffset, &QCheckBox::toggled, txtOffset, &QLineEdit::setEnabled);
    cmbPower = MakeList(this, PowerText);
    cmbBatterySave = MakeList(this, BatterySaveText);
    cmbClock = MakeList(this, kOffOn);
    cmbLockout = MakeList(this, kOffOn);
    cmbSkip = MakeList(this, kOffOn);

    form->addRow(tr("Tone / TSQ / DCS"), cmbToneMode);
    form->addRow(tr("TX Tone"), cmbTxTone);
    form->addRow(tr("RX Tone"), cmbRxTone);
    form->addRow(tr("DCS No"), cmbDCS);
    form->addRow(tr("Shift"), cmbShift);
    auto* offset = new QHBoxLayout;
    offset->addWidget(chkOffset);
    offset->addWidget(txtOffset);
    offset->addWidget(new QLabel(QStringLiteral("MHz"), this));
    form->addRow(tr("Offset Frequency"), offset);
    form->addRow(tr("Tx Power"), cmbPower);
    form->addRow(tr("Battery Save"), cmbBatterySave);
    form->addRow(tr("Clock Shift"), cmbClock);
    form->addRow(tr("Busy Channel Lock Out"), cmbLockout);
    form->addRow(tr("Skip"), cmbSkip);

    OKButton = new QPushButton(tr("OK"), this);
    CancelButton = new QPushButton(tr("Cancel"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void dlgBulkEdit::Reset(int count) {
    for (QComboBox* list : {cmbToneMode, cmbTxTone, cmbRxTone, cmbDCS, cmbShift, cmbPower,
                            cmbBatterySave, cmbClock, cmbLockout, cmbSkip}) {
        list->setCurrentIndex(0);
    }
    // Clearing the tick also disables the offset box through the toggled connection. The text
    // typed there stays for the next time it is ticked.
    chkOffset->setChecked(false);
    setWindowTitle(tr("Modify %1 Selected Channels").arg(count));
}

BulkEdit dlgBulkEdit::Edit() const {
    BulkEdit edit;
    edit.toneMode = Chosen(cmbToneMode);
    edit.txTone = Chosen(cmbTxTone);
    edit.rxTone = Chosen(cmbRxTone);
    edit.dcs = Chosen(cmbDCS);
    edit.shift = Chosen(cmbShift);
    // A ticked box with no text leaves the offset out of the edit, just as an unticked one does.
    if (chkOffset->isChecked() && !txtOffset->text().isEmpty()) {
        const QString text = txtOffset->text();
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        const QString mhz = point < 0 ? text : text.left(point);
        const QString decimals = point < 0 ? QString() : text.mid(point + 1);
        // MHz are padded on the left to two digits and decimals on the right to four, which keeps
        // the value: "0.6" becomes "00" and "6000", and "5" becomes "05" and "0000".
        edit.offset = BulkEdit::Offset{mhz.rightJustified(2, QLatin1Char('0')).toStdString(),
                                       decimals.leftJustified(4, QLatin1Char('0')).toStdString()};
    }
    edit.power = Chosen(cmbPower);
    edit.batterySave = Chosen(cmbBatterySave);
    edit.clockShift = ChosenFlag(cmbClock);
    edit.busyLockout = ChosenFlag(cmbLockout);
    edit.skip = ChosenFlag(cmbSkip);
    return edit;
}

} // namespace tq::ui
