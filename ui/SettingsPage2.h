// The "Settings 2" page (Frame1(1)): DTMF timing, the nine auto-dialer
// memories and the remote-access flags that "Channel Mode" unlocks.
#pragma once

#include "core/Image.h"
#include "ui/Document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace tq::ui {

class DialerBox;

class SettingsPage2 final : public QWidget {
    Q_OBJECT
public:
    SettingsPage2(Document& document, QWidget* parent = nullptr);

    // Shows the settings record in the controls without raising their change
    // handlers, then applies the enabling rule of the access flags.
    void ShowSettings();
    // chkChannel decides whether the access flags can be edited; their check
    // marks stay as they are.
    void ApplyAccessEnabling();
    // Enables or disables every control that edits the settings or the
    // dialer memories; the access flags still follow chkChannel when enabled.
    void SetEditable(bool editable);

    QComboBox* cmbDWait;
    QComboBox* cmbDFirst;
    QComboBox* cmbDBurst;
    std::array<DialerBox*, kDialCount> txtDial;
    QCheckBox* chkChannel;
    QGroupBox* fraAccess; // "Allow the access to :"
    QCheckBox* chkScanEn;
    QCheckBox* chkPowerEn;
    QCheckBox* chkLockEn;
    QCheckBox* chkMoniEn;
    QCheckBox* chkToneEn;
    QCheckBox* chkBurstEn;
    QCheckBox* chkNameEn;
    QPushButton* cmbRxData2; // "Read Settings"
    QPushButton* cmbTxData2; // "Write Settings"

private:
    QGroupBox* BuildDtmf();
    QGroupBox* BuildDialer();
    QGroupBox* BuildAccess();
    std::array<QCheckBox*, 7> AccessFlags() const;

    Document& document_;
    bool editable_ = true;
};

} // namespace tq::ui
