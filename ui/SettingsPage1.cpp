/*
 * Builds one page of settings controls and keeps it in step with the settings record held by the
 * document. User input travels through a widget's signal to Document::ChangeSettings, together
 * with the control's number and a small function that writes one field. In the other direction,
 * settingsChanged and imageReplaced run ShowSettings, which sets the controls from the record with
 * signals blocked, so that showing a value does not write it back. The transfer buttons and
 * cmdAuto are only created here; the page connects nothing to them.
 */
#include "ui/SettingsPage1.h"

#include "ui/ChannelGrids.h"
#include "ui/SettingsWidgets.h"
#include "ui/TableTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

using S = SettingsControls;

// Blocking the slider also silences the handler that writes its number, so the label is set here.
// It takes the value read back from the slider, which keeps it within its range: with a maximum of
// 9, a record value of 12 shows as 9 while the record keeps 12.
void ShowSlider(QSlider& slider, QLabel& label, int value) {
    const QSignalBlocker blocker(slider);
    slider.setValue(value);
    label.setText(QString::number(slider.value()));
}

} // namespace

SettingsPage1::SettingsPage1(Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    // These connections come before the widgets that ShowSettings uses, so nothing in this
    // constructor may cause either signal. The record is not shown here; the controls keep their
    // initial values until ShowSettings first runs.
    connect(&document_, &Document::settingsChanged, this, &SettingsPage1::ShowSettings);
    connect(&document_, &Document::imageReplaced, this, &SettingsPage1::ShowSettings);
    auto* layout = new QGridLayout(this);
    layout->addWidget(BuildGeneral(), 0, 0, 2, 1);
    layout->addWidget(BuildTimeOut(), 0, 1, 1, 2);
    layout->addWidget(BuildSlider(SettingsControlFor(&S::Slider2), Slider2, lblSql), 1, 1);
    layout->addWidget(BuildSlider(SettingsControlFor(&S::Slider1), Slider1, lblVol), 1, 2);
    layout->addWidget(BuildModel(), 0, 3, 2, 1);

    MSFlexGrid2 = new VfoGridView(this);
    layout->setRowStretch(2, 1); // spare height goes between the controls and the grid
    layout->addWidget(MSFlexGrid2, 3, 0, 1, 4);

    cmbRxData1 = new QPushButton(tr("Read Settings"), this);
    cmbTxData1 = new QPushButton(tr("Write Settings"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmbRxData1);
    buttons->addWidget(cmbTxData1);
    layout->addLayout(buttons, 4, 0, 1, 4);

    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 1);
}

QGroupBox* SettingsPage1::BuildGeneral() {
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    cmbBat = MakeList(SettingsControlFor(&S::cmbBat), frame);
    cmbLamp = MakeList(SettingsControlFor(&S::cmbLamp), frame);
    cmbScan = MakeList(SettingsControlFor(&S::cmbScan), frame);
    cmbTB = MakeList(SettingsControlFor(&S::cmbTB), frame);
    AddListRow(*grid, 0, SettingsControlFor(&S::cmbBat), cmbBat);
    AddListRow(*grid, 1, SettingsControlFor(&S::cmbLamp), cmbLamp);
    AddListRow(*grid, 2, SettingsControlFor(&S::cmbScan), cmbScan);
    AddListRow(*grid, 3, SettingsControlFor(&S::cmbTB), cmbTB);

    chkLock = MakeCheck(SettingsControlFor(&S::chkLock), frame);
    chkAPO = MakeCheck(SettingsControlFor(&S::chkAPO), frame);
    chkBeep = MakeCheck(SettingsControlFor(&S::chkBeep), frame);
    chkCharge = MakeCheck(SettingsControlFor(&S::chkCharge), frame);
    grid->addWidget(chkLock, 4, 0, 1, 3);
    grid->addWidget(chkAPO, 5, 0, 1, 3);
    grid->addWidget(chkBeep, 6, 0, 1, 3);
    grid->addWidget(chkCharge, 7, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(8, 1);

    // Lists are bound only after MakeList has filled them: the first item added to an empty
    // QComboBox moves its index from -1 to 0, and a bound list would write that 0 into the record.
    BindList(*cmbBat, document_, &SettingsControls::cmbBat);
    BindList(*cmbLamp, document_, &SettingsControls::cmbLamp);
    BindList(*cmbScan, document_, &SettingsControls::cmbScan);
    BindList(*cmbTB, document_, &SettingsControls::cmbTB);
    BindCheck(*chkLock, document_, &SettingsControls::chkLock);
    BindCheck(*chkAPO, document_, &SettingsControls::chkAPO);
    BindCheck(*chkBeep, document_, &SettingsControls::chkBeep);
    BindCheck(*chkCharge, document_, &SettingsControls::chkCharge);
    return frame;
}

QGroupBox* SettingsPage1::BuildTimeOut() {
    const SettingsControl& timeOut = SettingsControlFor(&S::cmbTOT);
    const SettingsControl& penalty = SettingsControlFor(&S::cmbTOTP);
    auto* frame = new QGroupBox(SettingsText(timeOut.frame), this);
    auto* grid = new QGridLayout(frame);
    cmbTOT = MakeList(timeOut, frame);
    cmbTOTP = MakeList(penalty, frame);
    AddListRow(*grid, 0, timeOut, cmbTOT);
    AddListRow(*grid, 1, penalty, cmbTOTP);
    grid->setColumnStretch(1, 1);
    BindList(*cmbTOT, document_, &SettingsControls::cmbTOT);
    BindList(*cmbTOTP, document_, &SettingsControls::cmbTOTP);
    return frame;
}

// The slider and label parameters refer to the page's own members, so this call fills them in. The
// range is set before the handler is connected, which keeps the set-up from reaching the document.
QGroupBox* SettingsPage1::BuildSlider(const SettingsControl& control, QSlider*& slider,
                                      QLabel*& label) {
    auto* frame = new QGroupBox(SettingsText(control.caption), this);
    auto* row = new QHBoxLayout(frame);
    slider = new QSlider(Qt::Horizontal, frame);
    slider->setRange(0, control.maximum);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    label = new QLabel(QStringLiteral("0"), frame);
    // Room for two digits, so that the slider does not change width when the number goes from 9 to
    // 10.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(slider, 1);
    row->addWidget(label);
    // The number follows the thumb while it is dragged (tracking is on, so
    // every position raises valueChanged); every new value marks the image.
    QLabel* shown = label;
    int SettingsControls::*field = control.member;
    connect(slider, &QSlider::valueChanged, this, [this, shown, field](int value) {
        shown->setText(QString::number(value));
        document_.ChangeSettings(SettingsControlId(field),
                                 [field, value](SettingsControls& s) { s.*field = value; });
    });
    return frame;
}

QGroupBox* SettingsPage1::BuildModel() {
    auto* frame = new QGroupBox(tr("Model"), this);
    auto* column = new QVBoxLayout(frame);
    modelGroup_ = new QButtonGroup(this);
    modelGroup_->setExclusive(true);
    const QStringList captions = {"TQ-380 T", "TQ-380 E", "TQ-380 TFH", "TQ-380 A / TQ-380 AH"};
    // The loop index is at once the button's id in the group, its place in opbModel and the number
    // stored in the record, so reordering the captions would change what a stored number means.
    for (int i = 0; i < 4; ++i) {
        opbModel[i] = new QRadioButton(captions[i], frame);
        modelGroup_->addButton(opbModel[i], i);
        column->addWidget(opbModel[i]);
    }
    // Only a variant-3 clone file opened at start selects the fourth option.
    opbModel[3]->setVisible(false);
    opbModel[0]->setChecked(true);
    column->addStretch(1);
    cmdAuto = new QPushButton(tr("Auto Select"), frame);
    column->addWidget(cmdAuto);

    // idClicked comes from clicks and not from setChecked, so neither the default above nor
    // ShowSettings gets here. Clicking the option already chosen raises it again. The document is
    // changed before modelClicked is emitted.
    connect(modelGroup_, &QButtonGroup::idClicked, this, [this](int variant) {
        document_.ChangeSettings(ModelControlId(),
                                 [variant](SettingsControls& s) { s.opbModel = variant; });
        emit modelClicked(variant);
    });
    return frame;
}

void SettingsPage1::SetEditable(bool editable) {
    // A new settings control has to be added to this list as well as to ShowSettings. The element
    // type is spelled out because the pointers are of different widget classes.
    for (QWidget* control : std::initializer_list<QWidget*>{
             cmbBat, cmbLamp, cmbScan, cmbTB, chkLock, chkAPO, chkBeep, chkCharge, cmbTOT, cmbTOTP,
             Slider2, Slider1, opbModel[0], opbModel[1], opbModel[2], opbModel[3]}) {
        control->setEnabled(editable);
    }
}

void SettingsPage1::ShowSettings() {
    const SettingsControls& s = document_.image().settings;
    ShowValue(*cmbBat, s.cmbBat);
    ShowValue(*cmbLamp, s.cmbLamp);
    ShowValue(*cmbScan, s.cmbScan);
    ShowValue(*cmbTB, s.cmbTB);
    ShowValue(*chkLock, s.chkLock);
    ShowValue(*chkAPO, s.chkAPO);
    ShowValue(*chkBeep, s.chkBeep);
    ShowValue(*chkCharge, s.chkCharge);
    ShowValue(*cmbTOT, s.cmbTOT);
    ShowValue(*cmbTOTP, s.cmbTOTP);
    ShowSlider(*Slider2, *lblSql, s.Slider2);
    ShowSlider(*Slider1, *lblVol, s.Slider1);
    // A stored number outside 0 to 3 is shown as the first option: 4 and -1 both give 0. The
    // record itself is left as it is.
    const int variant = s.opbModel >= 0 && s.opbModel < 4 ? s.opbModel : 0;
    const QSignalBlocker blocker(modelGroup_);
    // The group clears the previous option directly and not through signals, so exclusivity still
    // works while it is blocked. Checking option 3 does not make its hidden button visible.
    opbModel[variant]->setChecked(true);
}

} // namespace tq::ui
