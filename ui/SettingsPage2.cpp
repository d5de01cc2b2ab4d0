/*
 * Builds the second settings page: the DTMF lists, the auto dialer memories and the access flags
 * that depend on chkChannel. User edits go into image_.settings, and ShowSettings brings the
 * record back into the controls. Whether the access flags can be used depends on both editable_
 * and chkChannel, so the constructor, the chkChannel handler, SetEditable and ShowSettings all end
 * in ApplyAccessEnabling.
 */
#include "ui/SettingsPage2.h"

#include "ui/DialerBox.h"
#include "ui/SettingsWidgets.h"
#include "ui/TableTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

using S = SettingsControls;

} // namespace

// The image is held by reference and must outlive the page.
SettingsPage2::SettingsPage2(Image& image, QWidget* parent) : QWidget(parent), image_(image) {
    auto* layout = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildDtmf());
    chkChannel = MakeCheck(SettingsControlFor(&S::chkChannel), this);
    left->addWidget(chkChannel);
    left->addWidget(BuildAccess());
    left->addStretch(1);
    layout->addLayout(left, 0, 0);
    layout->addWidget(BuildDialer(), 0, 1);

    cmbRxData2 = new QPushButton(tr("Read Settings"), this);
    cmbTxData2 = new QPushButton(tr("Write Settings"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmbRxData2);
    buttons->addWidget(cmbTxData2);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // chkChannel_Click
    connect(chkChannel, &QCheckBox::toggled, this, [this](bool checked) {
        // The record keeps check boxes as the numbers 1 and 0. This box has a handler of its own,
        // since a change must also switch the access flags.
        image_.settings.chkChannel = checked ? 1 : 0;
        image_.DataChanged = true;
        ApplyAccessEnabling();
    });
    // Brings the flags in line with the box at the start; it needs chkChannel and the controls of
    // BuildAccess to exist.
    ApplyAccessEnabling();
}

// The frame's title comes from the entry of the first list, cmbDWait, and stands for all three.
QGroupBox* SettingsPage2::BuildDtmf() {
    const SettingsControl& wait = SettingsControlFor(&S::cmbDWait);
    const SettingsControl& first = SettingsControlFor(&S::cmbDFirst);
    const SettingsControl& interval = SettingsControlFor(&S::cmbDBurst);
    auto* frame = new QGroupBox(SettingsText(wait.frame), this);
    auto* grid = new QGridLayout(frame);
    cmbDWait = MakeList(wait, frame);
    cmbDFirst = MakeList(first, frame);
    cmbDBurst = MakeList(interval, frame);
    AddListRow(*grid, 0, wait, cmbDWait);
    AddListRow(*grid, 1, first, cmbDFirst);
    AddListRow(*grid, 2, interval, cmbDBurst);
    grid->setColumnStretch(1, 1);
    BindList(*cmbDWait, image_, &SettingsControls::cmbDWait);
    BindList(*cmbDFirst, image_, &SettingsControls::cmbDFirst);
    BindList(*cmbDBurst, image_, &SettingsControls::cmbDBurst);
    return frame;
}

QGroupBox* SettingsPage2::BuildDialer() {
    auto* frame = new QGroupBox(tr("Auto Dialer"), this);
    auto* grid = new QGridLayout(frame);
    // Memories are counted from 0 in the record and from 1 on screen: txtDial[0] has the label M1.
    for (int n = 0; n < kDialCount; ++n) {
        txtDial[n] = new DialerBox(frame);
        grid->addWidget(new QLabel(QStringLiteral("M%1").arg(n + 1), frame), n, 0);
        grid->addWidget(txtDial[n], n, 1);
        // txtDial_Change
        connect(txtDial[n], &QLineEdit::textChanged, this, [this, n](const QString& text) {
            // Stored as UTF-8, which is also how ShowSettings reads it back.
            image_.settings.txtDial[n] = text.toStdString();
            image_.DataChanged = true;
        });
        // Enter moves on to the next memory, from M9 back to M1.
        connect(txtDial[n], &QLineEdit::returnPressed, this,
                [this, n] { txtDial[(n + 1) % kDialCount]->setFocus(Qt::TabFocusReason); });
    }
    // The row after the last memory takes the spare height.
    grid->setRowStretch(kDialCount, 1);
    return frame;
}

QGroupBox* SettingsPage2::BuildAccess() {
    fraAccess = new QGroupBox(SettingsText(SettingsControlFor(&S::chkScanEn).frame), this);
    auto* column = new QVBoxLayout(fraAccess);
    chkScanEn = MakeCheck(SettingsControlFor(&S::chkScanEn), fraAccess);
    chkPowerEn = MakeCheck(SettingsControlFor(&S::chkPowerEn), fraAccess);
    chkLockEn = MakeCheck(SettingsControlFor(&S::chkLockEn), fraAccess);
    chkMoniEn = MakeCheck(SettingsControlFor(&S::chkMoniEn), fraAccess);
    chkToneEn = MakeCheck(SettingsControlFor(&S::chkToneEn), fraAccess);
    chkBurstEn = MakeCheck(SettingsControlFor(&S::chkBurstEn), fraAccess);
    chkNameEn = MakeCheck(SettingsControlFor(&S::chkNameEn), fraAccess);
    // AccessFlags copies the member pointers, so all seven boxes must have been made before this
    // loop.
    for (QCheckBox* flag : AccessFlags()) {
        column->addWidget(flag);
    }
    BindCheck(*chkScanEn, image_, &SettingsControls::chkScanEn);
    BindCheck(*chkPowerEn, image_, &SettingsControls::chkPowerEn);
    BindCheck(*chkLockEn, image_, &SettingsControls::chkLockEn);
    BindCheck(*chkMoniEn, image_, &SettingsControls::chkMoniEn);
    BindCheck(*chkToneEn, image_, &SettingsControls::chkToneEn);
    BindCheck(*chkBurstEn, image_, &SettingsControls::chkBurstEn);
    BindCheck(*chkNameEn, image_, &SettingsControls::chkNameEn);
    return fraAccess;
}

// The order here is the order of the boxes on the page from top to bottom. A flag missing from
// this list would be neither placed in the layout nor switched by ApplyAccessEnabling.
std::array<QCheckBox*, 7> SettingsPage2::AccessFlags() const {
    return {chkScanEn, chkPowerEn, chkLockEn, chkMoniEn, chkToneEn, chkBurstEn, chkNameEn};
}

void SettingsPage2::ApplyAccessEnabling() {
    // Both conditions are needed: on a locked page the flags stay off even if chkChannel is
    // checked, and on an editable page they stay off until it is.
    const bool enabled = editable_ && chkChannel->isChecked();
    fraAccess->setEnabled(enabled);
    for (QCheckBox* flag : AccessFlags()) {
        // In Qt a child that was disabled itself stays disabled when its parent is enabled again,
        // so the flags are switched together with their frame in both directions.
        flag->setEnabled(enabled);
    }
}

void SettingsPage2::SetEditable(bool editable) {
    // Remembered so that a later change of chkChannel cannot enable the flags while the page is
    // locked.
    editable_ = editable;
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmbDWait, cmbDFirst, cmbDBurst, chkChannel}) {
        control->setEnabled(editable);
    }
    for (DialerBox* box : txtDial) {
        box->setEnabled(editable);
    }
    // The flags are left out of the list above because being editable is not enough to enable
    // them.
    ApplyAccessEnabling();
}

void SettingsPage2::ShowSettings() {
    const SettingsControls& s = image_.settings;
    ShowValue(*cmbDWait, s.cmbDWait);
    ShowValue(*cmbDFirst, s.cmbDFirst);
    ShowValue(*cmbDBurst, s.cmbDBurst);
    ShowValue(*chkChannel, s.chkChannel);
    ShowValue(*chkScanEn, s.chkScanEn);
    ShowValue(*chkPowerEn, s.chkPowerEn);
    ShowValue(*chkLockEn, s.chkLockEn);
    ShowValue(*chkMoniEn, s.chkMoniEn);
    ShowValue(*chkToneEn, s.chkToneEn);
    ShowValue(*chkBurstEn, s.chkBurstEn);
    ShowValue(*chkNameEn, s.chkNameEn);
    for (int n = 0; n < kDialCount; ++n) {
        // Without the blocker, textChanged would write the text back into the record and mark the
        // image as changed merely by showing it.
        const QSignalBlocker blocker(txtDial[n]);
        txtDial[n]->SetTextUnfiltered(QString::fromStdString(s.txtDial[n]));
    }
    // chkChannel may show a new state now, so the flags are set to match it whether or not its
    // toggled handler ran.
    ApplyAccessEnabling();
}

} // namespace tq::ui
