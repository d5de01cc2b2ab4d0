// The COM port dialog: fourteen port options in two columns, each with the
// device it opens on this platform and whether that device is there now, and
// an OK button that applies the choice. There is no Cancel: closing the
// dialog any other way applies nothing.
#pragma once

#include "link/PortNames.h"
#include "ui/radio/PortFinderPanel.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <vector>

namespace tq::ui {

class dlgCOM final : public QDialog {
    Q_OBJECT
public:
    explicit dlgCOM(QWidget* parent = nullptr);

    // Selects the option of port number (1..14).
    void SelectPort(int number);
    // The first selected option's port number, in the order 1..14.
    int SelectedPort() const;
    // The device and presence beside each option.
    void ShowPorts(const std::vector<link::PortChoice>& choices);
    // Says that this run uses another device whatever is chosen here.
    void ShowRunDevice(const QString& device);

    std::array<QRadioButton*, link::kLastPortNumber> opbCom;
    std::array<QLabel*, link::kLastPortNumber> lblDevice;
    QLabel* lblRunDevice;
    QPushButton* OKButton;
    // The ports present, Find my cable, Test, Diagnose and the DTR/RTS choice.
    PortFinderPanel* finder;

signals:
    void portChosen(int number);
    // Emitted on OK before portChosen: the cables and line choices to keep.
    void routesChosen(const tq::link::PortRoutes& routes);

private:
    void OKButton_Click();

    QButtonGroup* group_;
};

} // namespace tq::ui
