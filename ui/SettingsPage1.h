// The "Settings 1" page (Frame1(0)): the general settings, the time-out timer,
// squelch and volume, the model options with Auto Select, and the VFO / Call /
// Repeater grid.
#pragma once

#include "core/Image.h"
#include "core/SettingsTable.h"
#include "ui/Document.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>
#include <array>

namespace tq::ui {

class VfoGridView;

class SettingsPage1 final : public QWidget {
    Q_OBJECT
public:
    SettingsPage1(Document& document, QWidget* parent = nullptr);

    // Shows the settings record in the controls, without raising their
    // change handlers (a decode has already marked the image).
    void ShowSettings();
    // Enables or disables every control that edits the settings or picks the
    // model; the transfer buttons, Auto Select and the grid are not among them.
    void SetEditable(bool editable);

    QComboBox* cmbBat;
    QComboBox* cmbLamp;
    QComboBox* cmbScan;
    QComboBox* cmbTB;
    QCheckBox* chkLock;
    QCheckBox* chkAPO;
    QCheckBox* chkBeep;
    QCheckBox* chkCharge;
    QComboBox* cmbTOT;
    QComboBox* cmbTOTP;
    QSlider* Slider2; // squelch
    QLabel* lblSql;
    QSlider* Slider1; // volume
    QLabel* lblVol;
    std::array<QRadioButton*, 4> opbModel;
    QPushButton* cmdAuto;
    VfoGridView* MSFlexGrid2;
    QPushButton* cmbRxData1; // "Read Settings"
    QPushButton* cmbTxData1; // "Write Settings"

signals:
    // opbModel_Click: the user picked a model option.
    void modelClicked(int variant);

private:
    QGroupBox* BuildGeneral();
    QGroupBox* BuildTimeOut();
    QGroupBox* BuildSlider(const SettingsControl& control, QSlider*& slider, QLabel*& label);
    QGroupBox* BuildModel();

    Document& document_;
    QButtonGroup* modelGroup_;
};

} // namespace tq::ui
