// The Tool menu's radio commands (page switch, then the transfer; ALL is one
// job of the settings transfer and then the memory transfer, whatever the
// first did), the COM port dialog, and a close of the window while a transfer runs.
#include "ui/radio/RadioCommands.h"

#include "ui/Document.h"
#include "ui/Logging.h"
#include "ui/TransferSurface.h"
#include "ui/radio/RadioWorker.h"
#include "ui/radio/ThreadHandOff.h"
#include "ui/radio/dlgCOM.h"

#include <QCloseEvent>

namespace tq::ui {

void RadioCommands::ConnectWindow() {
    connect(&surface_.Requests(), &RadioRequests::readMemoryRequested, this,
            &RadioCommands::cmbRxData_Click);
    connect(&surface_.Requests(), &RadioRequests::writeMemoryRequested, this,
            &RadioCommands::cmbTxData_Click);
    // Both pages' settings buttons raise one hook each; the second page's
    // handlers only run the first page's anyway.
    connect(&surface_.Requests(), &RadioRequests::readSettingsRequested, this,
            &RadioCommands::cmbRxData1_Click);
    connect(&surface_.Requests(), &RadioRequests::writeSettingsRequested, this,
            &RadioCommands::cmbTxData1_Click);
    connect(&surface_.Requests(), &RadioRequests::autoSelectRequested, this,
            &RadioCommands::cmdAuto_Click);
    connect(&surface_.Requests(), &RadioRequests::toolReadRequested, this,
            [this](RadioScope scope) {
                switch (scope) {
                case RadioScope::Settings:
                    mnuReSet_Click();
                    break;
                case RadioScope::Memory:
                    mnuReMem_Click();
                    break;
                case RadioScope::All:
                    mnuReAll_Click();
                    break;
                }
            });
    connect(&surface_.Requests(), &RadioRequests::toolWriteRequested, this,
            [this](RadioScope scope) {
                switch (scope) {
                case RadioScope::Settings:
                    mnuWrSet_Click();
                    break;
                case RadioScope::Memory:
                    mnuWrMem_Click();
                    break;
                case RadioScope::All:
                    mnuWrAll_Click();
                    break;
                }
            });
    connect(&surface_.Requests(), &RadioRequests::writeChangesRequested, this,
            &RadioCommands::mnuWrChanges_Click);
    connect(&surface_.Requests(), &RadioRequests::comPortSetupRequested, this,
            &RadioCommands::mnuToolsOptions_Click);
    connect(&surface_.Requests(), &RadioRequests::compareRequested, this,
            &RadioCommands::mnuToolsCompare_Click);
    connect(&surface_.Requests(), &RadioRequests::cancelReadRequested, this,
            &RadioCommands::cmbCancel_Click);
    window_.installEventFilter(this);
}

void RadioCommands::EnableOtherCommands(bool enabled) {
    // Off: the transfer's own buttons are already off; the rest follow, so
    // that nothing can start a second dialogue on the one line. On: after the
    // transfer's own ending, which may have enabled only its own buttons.
    surface_.EnableTransferButtons(enabled);
    surface_.EnableRadioMenus(enabled);
}

void RadioCommands::mnuReSet_Click() {
    if (!CanStart()) {
        return;
    }
    surface_.ShowSettingsPage();
    cmbRxData1_Click();
}

void RadioCommands::mnuReMem_Click() {
    if (!CanStart()) {
        return;
    }
    surface_.ShowMemoryPage();
    cmbRxData_Click();
}

void RadioCommands::mnuReAll_Click() {
    if (!CanStart()) {
        return;
    }
    // One job: the settings read, then the memory read whatever the first
    // did; the Memory page comes to the front between them.
    surface_.ShowSettingsPage();
    BeginTransfer(RadioJobKind::ReadSettings);
    Start(RadioJobKind::ReadSettings, Request(jobs::JobKind::Read, {true, true}));
}

void RadioCommands::mnuWrSet_Click() {
    if (!CanStart()) {
        return;
    }
    surface_.ShowSettingsPage();
    cmbTxData1_Click();
}

void RadioCommands::mnuWrMem_Click() {
    if (!CanStart()) {
        return;
    }
    surface_.ShowMemoryPage();
    cmbTxData_Click();
}

void RadioCommands::mnuWrAll_Click() {
    if (!CanStart()) {
        return;
    }
    // One job on one snapshot: identified once, backed up once, then both
    // write dialogues send the image as it stood now.
    surface_.ShowSettingsPage();
    BeginTransfer(RadioJobKind::WriteSettings);
    Start(RadioJobKind::WriteSettings, Request(jobs::JobKind::Write, {true, true}));
}

dlgCOM& RadioCommands::ComDialog() {
    if (comDialog_ == nullptr) {
        comDialog_ = new dlgCOM(&window_);
        connect(comDialog_, &dlgCOM::portChosen, this, &RadioCommands::OnPortChosen);
        connect(comDialog_, &dlgCOM::routesChosen, this, [this](const link::PortRoutes& routes) {
            link::WritePortRoutes(surface_.state().placementFile.toStdString(), routes);
        });
        connect(comDialog_->finder, &PortFinderPanel::portWanted, this, [this] {
            CallOn(
                worker_, [worker = worker_] { worker->ClosePort(); }, Qt::BlockingQueuedConnection);
        });
        if (!connection_.device.isEmpty()) {
            comDialog_->ShowRunDevice(connection_.device);
        }
    }
    return *comDialog_;
}

void RadioCommands::mnuToolsOptions_Click() {
    if (!CanStart()) {
        return;
    }
    dlgCOM& dialog = ComDialog();
    dialog.ShowPorts(link::ListPortChoices());
    dialog.finder->SetRoutes(Routes());
    dialog.SelectPort(surface_.state().CommPort);
    dialog.finder->Refresh();
    dialog.exec();
}

void RadioCommands::OnPortChosen(int number) {
    qCDebug(lcRadio) << "COM port" << number << "chosen";
    // Also for the same port: the next radio command opens it afresh.
    CallOn(
        worker_, [worker = worker_] { worker->ClosePort(); }, Qt::BlockingQueuedConnection);
    if (number != 0) {
        surface_.state().CommPort = number;
    }
}

bool RadioCommands::PortOpen() {
    bool open = false;
    CallOn(
        worker_, [worker = worker_, &open] { open = worker->IsPortOpen(); },
        Qt::BlockingQueuedConnection);
    return open;
}

bool RadioCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::Close || !running_) {
        return QObject::eventFilter(watched, event);
    }
    // The window closes once the transfer has ended, so that what it brought
    // is in the image before the save prompt. A read or an identification
    // is cut short at its next exchange (the radio keeps its image); a write
    // runs to its end, so the radio is not left half written.
    event->ignore();
    // Read ALL and Write ALL stop before their memory transfer.
    closeRequested_ = true;
    if (running_ != RadioJobKind::WriteMemory && running_ != RadioJobKind::WriteSettings &&
        running_ != RadioJobKind::WriteChanges) {
        worker_->Interrupt();
    } else {
        surface_.ShowStatusText(tr("The window closes when the transfer has ended."));
    }
    return true;
}

} // namespace tq::ui
