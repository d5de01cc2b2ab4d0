/*
 * Builds a second page of settings controls on the same pattern: widget signals write single
 * fields through Document::ChangeSettings, and the document's signals run ShowSettings to display
 * the record. What this page adds is a dependency between controls. The access flags can be edited
 * only while the page is editable and chkChannel is checked, and ApplyAccessEnabling is the one
 * place that works this out. It therefore has to run after anything that alters either condition.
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

SettingsPage2::SettingsPage2(Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    connect(&document_, &Document::settingsChanged, this, &SettingsPage2::ShowSettings);
    connect(&document_, &Document::imageReplaced, this, &SettingsPage2::ShowSettings);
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
        // BindCheck would only store the value; this handler is written out because the access
        // flags must also be enabled or disabled on each toggle.
        document_.ChangeSettings(SettingsControlId(&S::chkChannel), [checked](SettingsControls& s) {
            s.chkChannel = checked ? 1 : 0;
        });
        ApplyAccessEnabling();
    });
    // Runs last because it reads chkChannel, fraAccess and all the flags, which must exist by
    // then. A new check box is unchecked, so the flags start out disabled.
    ApplyAccessEnabling();
}

QGroupBox* SettingsPage2::BuildDtmf() {
    const SettingsControl& wait = SettingsControlFor(&S::cmbDWait);
    const SettingsControl& first = SettingsControlFor(&S::cmbDFirst);
    const SettingsControl& interval = SettingsControlFor(&S::cmbDBurst);
    auto* frame = new QGroupBox(SettingsText(wait.frame), this);
    auto* grid = new QGridLayout(frame);
    // The lists are filled here and bound further down, so that the index change caused by the
    // first item does not reach the document.
    cmbDWait = MakeList(wait, frame);
    cmbDFirst = MakeList(first, frame);
    cmbDBurst = MakeList(interval, frame);
    AddListRow(*grid, 0, wait, cmbDWait);
    AddListRow(*grid, 1, first, cmbDFirst);
    AddListRow(*grid, 2, interval, cmbDBurst);
    grid->setColumnStretch(1, 1);
    BindList(*cmbDWait, document_, &SettingsControls::cmbDWait);
    BindList(*cmbDFirst, document_, &SettingsControls::cmbDFirst);
    BindList(*cmbDBurst, document_, &SettingsControls::cmbDBurst);
    return frame;
}

QGroupBox* SettingsPage2::BuildDialer() {
    auto* frame = new QGroupBox(tr("Auto Dialer"), this);
    auto* grid = new QGridLayout(frame);
    for (int n = 0; n < kDialCount; ++n) {
        txtDial[n] = new DialerBox(frame);
        grid->addWidget(new QLabel(QStringLiteral("M%1").arg(n + 1), frame), n, 0);
        grid->addWidget(txtDial[n], n, 1);
        // txtDial_Change
        connect(txtDial[n], &QLineEdit::textChanged, this, [this, n](const QString& text) {
            // The text is copied into the inner function as UTF-8, the form ShowSettings converts
            // back. Each memory has its own control number, so typing in M1 and then in M2 makes
            // two steps in the history, not one.
            document_.ChangeSettings(
                DialerControlId(n),
                [n, typed = text.toStdString()](SettingsControls& s) { s.txtDial[n] = typed; });
        });
        // Enter moves on to the next memory, from M9 back to M1.
        connect(txtDial[n], &QLineEdit::returnPressed, this,
                [this, n] { txtDial[(n + 1) % kDialCount]->setFocus(Qt::TabFocusReason); });
    }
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
    // AccessFlags copies the member pointers as they are at the time of the call, so all seven
    // boxes must have been created before this loop.
    for (QCheckBox* flag : AccessFlags()) {
        column->addWidget(flag);
    }
    BindCheck(*chkScanEn, document_, &SettingsControls::chkScanEn);
    BindCheck(*chkPowerEn, document_, &SettingsControls::chkPowerEn);
    BindCheck(*chkLockEn, document_, &SettingsControls::chkLockEn);
    BindCheck(*chkMoniEn, document_, &SettingsControls::chkMoniEn);
    BindCheck(*chkToneEn, document_, &SettingsControls::chkToneEn);
    BindCheck(*chkBurstEn, document_, &SettingsControls::chkBurstEn);
    BindCheck(*chkNameEn, document_, &SettingsControls::chkNameEn);
    return fraAccess;
}

// The order here is also the order on screen. A new flag needs a larger array, an entry here, and
// its own lines in BuildAccess and ShowSettings.
std::array<QCheckBox*, 7> SettingsPage2::AccessFlags() const {
    return {chkScanEn, chkPowerEn, chkLockEn, chkMoniEn, chkToneEn, chkBurstEn, chkNameEn};
}

void SettingsPage2::ApplyAccessEnabling() {
    // Both conditions are needed: a checked chkChannel on a page that is not editable still leaves
    // the flags disabled.
    const bool enabled = editable_ && chkChannel->isChecked();
    fraAccess->setEnabled(enabled);
    for (QCheckBox* flag : AccessFlags()) {
        // Disabling the frame already disables its children, but a child that was disabled by its
        // own call stays so when only the frame is enabled again. The frame and the flags must
        // therefore be switched together.
        flag->setEnabled(enabled);
    }
}

void SettingsPage2::SetEditable(bool editable) {
    // Stored before the call to ApplyAccessEnabling below, which reads it. It also lets a later
    // toggle of chkChannel or a refresh respect the current state.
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
    const SettingsControls& s = document_.image().settings;
    ShowValue(*cmbDWait, s.cmbDWait);
    ShowValue(*cmbDFirst, s.cmbDFirst);
    ShowValue(*cmbDBurst, s.cmbDBurst);
    // ShowValue blocks the toggled signal, so the handler that normally updates the access flags
    // does not run. The call at the end of this method makes up for that.
    ShowValue(*chkChannel, s.chkChannel);
    ShowValue(*chkScanEn, s.chkScanEn);
    ShowValue(*chkPowerEn, s.chkPowerEn);
    ShowValue(*chkLockEn, s.chkLockEn);
    ShowValue(*chkMoniEn, s.chkMoniEn);
    ShowValue(*chkToneEn, s.chkToneEn);
    ShowValue(*chkBurstEn, s.chkBurstEn);
    ShowValue(*chkNameEn, s.chkNameEn);
    for (int n = 0; n < kDialCount; ++n) {
        // Only a box that shows something else is set: setting the text
        // would move the cursor of the box being typed in to its end.
        const QString text = QString::fromStdString(s.txtDial[n]);
        if (txtDial[n]->text() != text) {
            // textChanged is raised for text set by the program too; without the blocker, showing
            // a memory would send it back to the document as a change.
            const QSignalBlocker blocker(txtDial[n]);
            txtDial[n]->SetTextUnfiltered(text);
        }
    }
    ApplyAccessEnabling();
}

} // namespace tq::ui
