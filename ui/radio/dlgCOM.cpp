/*
 * Lets the user choose a COM port by number and edit the routes kept by the finder panel. The
 * caller fills it with ShowPorts and SelectPort before showing it. The radio buttons hold the
 * selection, and the finder follows them and can change them. OK hands out both results as
 * signals, and the dialog itself neither opens a port nor stores anything.
 */
#include "ui/radio/dlgCOM.h"

#include "ui/AccessibleNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tq::ui {

namespace {
constexpr int kRows = 7; // two columns of seven
} // namespace

dlgCOM::dlgCOM(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("COM Port Setup"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (int i = 0; i < link::kLastPortNumber; ++i) {
        // One-digit numbers take a second blank, so the column lines up.
        const int number = i + 1;
        opbCom[i] = new QRadioButton(number < 10 ? QStringLiteral("COM  %1").arg(number)
                                                 : QStringLiteral("COM %1").arg(number),
                                     this);
        lblDevice[i] = new QLabel(this);
        lblDevice[i]->setTextFormat(Qt::PlainText);
        // The button's id is the zero-based index, so the port number is always id + 1.
        group_->addButton(opbCom[i], i);
        // Each group takes two grid columns, button and device label. Index 9, COM 10, gives 9 / 7
        // = 1, so column 2, row 2, with its label in column 3.
        const int column = (i / kRows) * 2;
        grid->addWidget(opbCom[i], i % kRows, column);
        grid->addWidget(lblDevice[i], i % kRows, column + 1);
    }
    layout->addLayout(grid);

    finder = new PortFinderPanel(this);
    layout->addWidget(finder);
    connect(finder, &PortFinderPanel::numberPicked, this, &dlgCOM::SelectPort);
    // The signal also comes for the button being switched off, which is skipped. A number picked
    // in the finder returns here through SelectPort, but checking a button that is already checked
    // emits nothing, so the two can't chase each other.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) {
            finder->SetNumber(id + 1);
        }
    });

    lblRunDevice = new QLabel(this);
    lblRunDevice->setWordWrap(true);
    lblRunDevice->setVisible(false);
    layout->addWidget(lblRunDevice);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    setTabOrder(OKButton, opbCom[0]);
    for (int i = 1; i < link::kLastPortNumber; ++i) {
        setTabOrder(opbCom[i - 1], opbCom[i]);
    }
    setTabOrder(opbCom[link::kLastPortNumber - 1], finder->lstPorts);
    connect(OKButton, &QPushButton::clicked, this, &dlgCOM::OKButton_Click);
    // The dialog keeps to its size hint, so it grows by itself when the hidden run-device line is
    // shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    NameControls(*this);
}

// A number out of range leaves the selection as it was.
void dlgCOM::SelectPort(int number) {
    if (number >= link::kFirstPortNumber && number <= link::kLastPortNumber) {
        opbCom[number - 1]->setChecked(true);
    }
}

// 0 means that no button is checked; the receiver of portChosen then keeps its stored port number.
int dlgCOM::SelectedPort() const {
    for (int i = 0; i < link::kLastPortNumber; ++i) {
        if (opbCom[i]->isChecked()) {
            return i + 1;
        }
    }
    return 0;
}

// Only the labels of the listed numbers change; other labels keep their text, and numbers without
// a button are skipped.
void dlgCOM::ShowPorts(const std::vector<link::PortChoice>& choices) {
    for (const link::PortChoice& choice : choices) {
        if (choice.number < link::kFirstPortNumber || choice.number > link::kLastPortNumber) {
            continue;
        }
        QLabel& label = *lblDevice[choice.number - 1];
        const QString device = QString::fromStdString(choice.device);
        label.setText(choice.present ? device : tr("%1 (not found)").arg(device));
        // Absent devices are shown, not hidden: a cable plugged in later
        // still opens under its number.
        label.setEnabled(choice.present);
    }
}

void dlgCOM::ShowRunDevice(const QString& device) {
    lblRunDevice->setText(
        tr("This run uses %1; the port chosen here applies from the next start.").arg(device));
    lblRunDevice->setVisible(true);
}

// The routes go out before the port, and both before the dialog closes. portChosen is sent even
// for an unchanged port. Dismissing the dialog with Escape sends neither.
void dlgCOM::OKButton_Click() {
    emit routesChosen(finder->Routes());
    emit portChosen(SelectedPort());
    accept();
}

} // namespace tq::ui
