#include "ui/SettingsPage2.h"

#include "ui/DialerBox.h"
#include "ui/SettingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tq::ui {

SettingsPage2::SettingsPage2(Image& image, QWidget* parent) : QWidget(parent), image_(image) {
    auto* layout = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildDtmf());
    chkChannel = new QCheckBox(QStringLiteral("Channel Mode"), this);
    left->addWidget(chkChannel);
    left->addWidget(BuildAccess());
    left->addStretch(1);
    layout->addLayout(left, 0, 0);
    layout->addWidget(BuildDialer(), 0, 1);

    cmbRxData2 = new QPushButton(QStringLiteral("Read Settings"), this);
    cmbTxData2 = new QPushButton(QStringLiteral("Write Settings"), this);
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
        image_.settings.chkChannel = checked ? 1 : 0;
        image_.DataChanged = true;
        ApplyAccessEnabling();
    });
    ApplyAccessEnabling();
}

QGroupBox* SettingsPage2::BuildDtmf() {
    auto* frame = new QGroupBox(QStringLiteral("DTMF"), this);
    auto* grid = new QGridLayout(frame);
    cmbDWait = MakeList({" 100", " 400", " 700", "1000"}, frame);
    cmbDFirst = MakeList({"  60", "  80", " 160", " 200"}, frame);
    cmbDBurst = MakeList({"  60", "  80", " 160", " 200"}, frame);
    const std::array<std::pair<const char*, QComboBox*>, 3> rows = {
        {{"Wait Time", cmbDWait}, {"First Burst", cmbDFirst}, {"Interval", cmbDBurst}}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(QString::fromLatin1(rows[r].first), frame), r, 0);
        grid->addWidget(rows[r].second, r, 1);
        grid->addWidget(new QLabel(QStringLiteral("(msec)"), frame), r, 2);
    }
    grid->setColumnStretch(1, 1);
    BindList(*cmbDWait, image_, &SettingsControls::cmbDWait);
    BindList(*cmbDFirst, image_, &SettingsControls::cmbDFirst);
    BindList(*cmbDBurst, image_, &SettingsControls::cmbDBurst);
    return frame;
}

QGroupBox* SettingsPage2::BuildDialer() {
    auto* frame = new QGroupBox(QStringLiteral("Auto Dialer"), this);
    auto* grid = new QGridLayout(frame);
    for (int n = 0; n < kDialCount; ++n) {
        txtDial[n] = new DialerBox(frame);
        grid->addWidget(new QLabel(QStringLiteral("M%1").arg(n + 1), frame), n, 0);
        grid->addWidget(txtDial[n], n, 1);
        // txtDial_Change
        connect(txtDial[n], &QLineEdit::textChanged, this, [this, n](const QString& text) {
            image_.settings.txtDial[n] = text.toStdString();
            image_.DataChanged = true;
        });
        // Enter moves on to the next memory, from M9 back to M1.
        connect(txtDial[n], &QLineEdit::returnPressed, this,
                [this, n] { txtDial[(n + 1) % kDialCount]->setFocus(Qt::TabFocusReason); });
    }
    grid->setRowStretch(kDialCount, 1);
    return frame;
}

QGroupBox* SettingsPage2::BuildAccess() {
    fraAccess = new QGroupBox(QStringLiteral("Allow the access to :"), this);
    auto* column = new QVBoxLayout(fraAccess);
    chkScanEn = new QCheckBox(QStringLiteral("Scan Start"), fraAccess);
    chkPowerEn = new QCheckBox(QStringLiteral("TX Power"), fraAccess);
    chkLockEn = new QCheckBox(QStringLiteral("Key Lock"), fraAccess);
    chkMoniEn = new QCheckBox(QStringLiteral("Monitor Function"), fraAccess);
    chkToneEn = new QCheckBox(QStringLiteral("CTCSS / DCS"), fraAccess);
    chkBurstEn = new QCheckBox(QStringLiteral("Tone Burst Output"), fraAccess);
    chkNameEn = new QCheckBox(QStringLiteral("Name Opration"), fraAccess);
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

std::array<QCheckBox*, 7> SettingsPage2::AccessFlags() const {
    return {chkScanEn, chkPowerEn, chkLockEn, chkMoniEn, chkToneEn, chkBurstEn, chkNameEn};
}

void SettingsPage2::ApplyAccessEnabling() {
    const bool enabled = editable_ && chkChannel->isChecked();
    fraAccess->setEnabled(enabled);
    for (QCheckBox* flag : AccessFlags()) {
        flag->setEnabled(enabled);
    }
}

void SettingsPage2::SetEditable(bool editable) {
    editable_ = editable;
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmbDWait, cmbDFirst, cmbDBurst, chkChannel}) {
        control->setEnabled(editable);
    }
    for (DialerBox* box : txtDial) {
        box->setEnabled(editable);
    }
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
        const QSignalBlocker blocker(txtDial[n]);
        txtDial[n]->SetTextUnfiltered(QString::fromStdString(s.txtDial[n]));
    }
    ApplyAccessEnabling();
}

} // namespace tq::ui
