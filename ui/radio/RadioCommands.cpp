// The transfer buttons and Auto Select: what each does to the buttons, the
// pointer and the progress bar, and how the pieces the worker decodes enter
// the image and the grids.
#include "ui/radio/RadioCommands.h"

#include "link/PortNames.h"
#include "ui/ChannelGrids.h"
#include "ui/MemoryPage.h"
#include "ui/Prompts.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/StatusPanels.h"
#include "ui/frmMain.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/RadioWorker.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace tq::ui {

namespace {

// The transfers that bring pieces of the image from the radio.
bool IsRead(RadioJobKind kind) {
    return kind == RadioJobKind::ReadMemory || kind == RadioJobKind::ReadSettings ||
           kind == RadioJobKind::Identify;
}

} // namespace

RadioCommands::RadioCommands(frmMain& window, RadioConnection connection)
    : QObject(&window), window_(window), connection_(std::move(connection)),
      worker_(new RadioWorker) {
    thread_.setObjectName(QStringLiteral("radio"));
    worker_->moveToThread(&thread_);
    thread_.start();
    ConnectWorker();
    ConnectWindow();
    if (!connection_.description.isEmpty()) {
        window_.sbStatusBar->textPanel->setText(connection_.description);
    }
}

RadioCommands::~RadioCommands() {
    // A read in progress ends at its next exchange; the port goes with the
    // thread that made it.
    worker_->Interrupt();
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->Shutdown(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void RadioCommands::ConnectWorker() {
    Image& image = window_.image();
    auto mark = [&image](bool changed) { image.DataChanged = image.DataChanged || changed; };

    connect(worker_, &RadioWorker::progress, this, &RadioCommands::OnProgress);
    connect(worker_, &RadioWorker::channelDecoded, this,
            [this, &image, mark](int channel, const ChannelRecord& record, bool changed) {
                image.MemText[channel] = record.text;
                image.MemValue[channel] = record.value;
                image.MemFlag[channel] = record.inUse;
                mark(changed);
                window_.RefreshMemoryRow(channel);
            });
    connect(worker_, &RadioWorker::settingsLineStored, this,
            [&image](int line, const QString& digits) {
                (line == 1 ? image.SettingsLine1 : image.SettingsLine2) = digits.toStdString();
            });
    connect(worker_, &RadioWorker::settingsDecoded, this,
            [this, &image, mark](SettingsControls controls, const QString& line1,
                                 const QString& line2, bool changed) {
                // The dialer boxes and the model option are not the settings
                // block's; they stay as the window has them.
                controls.txtDial = image.settings.txtDial;
                controls.opbModel = image.settings.opbModel;
                image.settings = std::move(controls);
                image.SettingsLine1 = line1.toStdString();
                image.SettingsLine2 = line2.toStdString();
                mark(changed);
                window_.ShowSettings();
            });
    connect(worker_, &RadioWorker::vfoRowDecoded, this,
            [&image, mark](int row, const VfoRecord& record, bool changed) {
                image.VfoText[row] = record.text;
                image.VfoValue[row] = record.value;
                ClearRepeaterHiddenTexts(image);
                mark(changed);
            });
    connect(worker_, &RadioWorker::vfoRowsRead, this, [this, &image] {
        ClearRepeaterHiddenTexts(image);
        window_.UpdateVFOData();
    });
    connect(worker_, &RadioWorker::dialDecoded, this,
            [this, &image, mark](int memory, const QString& text, bool changed) {
                image.settings.txtDial[memory] = text.toStdString();
                mark(changed);
                window_.Frame1Settings2->ShowSettings();
            });
    connect(worker_, &RadioWorker::settingsLinesMade, this,
            [&image](const QString& line1, const QString& line2) {
                image.SettingsLine1 = line1.toStdString();
                image.SettingsLine2 = line2.toStdString();
            });
    connect(worker_, &RadioWorker::repeaterFrequencyEncoded, this,
            [&image](double frequency) { image.VfoValue[RowRepeater][ColFreq] = frequency; });
    connect(worker_, &RadioWorker::modelIdentified, this,
            [this, &image, mark](int variant, bool kindA, bool changed) {
                // As a click on the option would: the image is marked and
                // the memory grid drawn again for the variant.
                image.settings.opbModel = variant;
                image.CloneKindA = kindA;
                mark(changed);
                window_.Frame1Settings1->ShowSettings();
                if (changed) {
                    window_.RefreshMemoryGrid();
                }
            });
    connect(worker_, &RadioWorker::finished, this, &RadioCommands::OnJobEnded);
    connect(worker_, &RadioWorker::failed, this, &RadioCommands::OnJobEnded);
}

bool RadioCommands::CanStart() const {
    return !running_ && !closeRequested_;
}

std::string RadioCommands::Device() const {
    if (!connection_.device.isEmpty()) {
        return connection_.device.toStdString();
    }
    return link::DeviceForPortNumber(window_.state().CommPort);
}

void RadioCommands::Start(RadioJobKind kind) {
    running_ = kind;
    progressShown_ = false;
    EnableOtherCommands(false);
    // What a read brings would land on top of edits made meanwhile, or in an
    // image opened meanwhile; a write sends its snapshot and leaves editing free.
    if (IsRead(kind)) {
        window_.LockEditing(true);
    }
    RadioJob job{kind, window_.image(), Device()};
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, job = std::move(job)]() mutable { worker->Run(std::move(job)); },
        Qt::QueuedConnection);
}

void RadioCommands::ShowHourglass() {
    if (!hourglass_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        hourglass_ = true;
    }
}

void RadioCommands::RestorePointer() {
    if (hourglass_) {
        QApplication::restoreOverrideCursor();
        hourglass_ = false;
    }
}

void RadioCommands::cmbRxData_Click() {
    if (!CanStart()) {
        return;
    }
    MemoryPage& page = *window_.Frame1Memory;
    ShowHourglass();
    page.cmbRxData->setEnabled(false);
    page.cmbTxData->setEnabled(false);
    Start(RadioJobKind::ReadMemory);
}

void RadioCommands::cmbTxData_Click() {
    if (!CanStart()) {
        return;
    }
    MemoryPage& page = *window_.Frame1Memory;
    page.cmbRxData->setEnabled(false);
    page.cmbTxData->setEnabled(false);
    // The hourglass and the progress bar come once the port is open.
    Start(RadioJobKind::WriteMemory);
}

void RadioCommands::cmbRxData1_Click() {
    if (!CanStart()) {
        return;
    }
    ShowHourglass();
    window_.Frame1Settings1->cmbRxData1->setEnabled(false);
    window_.Frame1Settings1->cmbTxData1->setEnabled(false);
    window_.Frame1Settings2->cmbTxData2->setEnabled(false);
    window_.Frame1Settings2->cmbRxData2->setEnabled(false);
    Start(RadioJobKind::ReadSettings);
}

void RadioCommands::cmbTxData1_Click() {
    if (!CanStart()) {
        return;
    }
    ShowHourglass();
    window_.Frame1Settings1->cmbTxData1->setEnabled(false);
    window_.Frame1Settings1->cmbRxData1->setEnabled(false);
    window_.Frame1Settings2->cmbTxData2->setEnabled(false);
    window_.Frame1Settings2->cmbRxData2->setEnabled(false);
    Start(RadioJobKind::WriteSettings);
}

void RadioCommands::cmbRxData2_Click() {
    cmbRxData1_Click();
}

void RadioCommands::cmbTxData2_Click() {
    cmbTxData1_Click();
}

void RadioCommands::cmdAuto_Click() {
    if (!CanStart()) {
        return;
    }
    window_.Frame1Settings1->cmdAuto->setEnabled(false);
    ShowHourglass();
    Start(RadioJobKind::Identify);
}

void RadioCommands::OnProgress(int value, int maximum) {
    QProgressBar& bar = *window_.Frame1Memory->ProgressBar1;
    if (!progressShown_) {
        // The first report comes once the port is open.
        progressShown_ = true;
        if (running_ == RadioJobKind::WriteMemory) {
            ShowHourglass();
            bar.setValue(0);
        }
        bar.setVisible(true);
        bar.setMaximum(maximum);
    }
    bar.setValue(value);
}

void RadioCommands::HideProgressBar() {
    window_.Frame1Memory->ProgressBar1->setVisible(false);
}

void RadioCommands::ComEnd(const char* message, const QString& detail) {
    if (message != nullptr) {
        window_.prompts().ShowMessage(&window_, ErrorMessage(QString::fromLatin1(message), detail));
    }
    for (QPushButton* button : TransferButtons()) {
        button->setEnabled(true);
    }
    RestorePointer();
    HideProgressBar();
    window_.Frame1Memory->ProgressBar1->setValue(0);
}

std::array<QPushButton*, 7> RadioCommands::TransferButtons() const {
    SettingsPage1& page1 = *window_.Frame1Settings1;
    SettingsPage2& page2 = *window_.Frame1Settings2;
    MemoryPage& memory = *window_.Frame1Memory;
    return {page1.cmbRxData1, page1.cmbTxData1, page2.cmbTxData2, page2.cmbRxData2,
            memory.cmbRxData, memory.cmbTxData, page1.cmdAuto};
}

void RadioCommands::PortErrorBranch(RadioJobKind kind, const QString& detail) {
    window_.prompts().ShowMessage(&window_, ErrorMessage(QStringLiteral("COM Port Error"), detail));
    SettingsPage1& page1 = *window_.Frame1Settings1;
    SettingsPage2& page2 = *window_.Frame1Settings2;
    MemoryPage& memory = *window_.Frame1Memory;
    switch (kind) {
    case RadioJobKind::ReadMemory:
    case RadioJobKind::WriteMemory:
        memory.cmbRxData->setEnabled(true);
        memory.cmbTxData->setEnabled(true);
        HideProgressBar();
        break;
    case RadioJobKind::ReadSettings:
    case RadioJobKind::WriteSettings:
        if (kind == RadioJobKind::ReadSettings) {
            window_.MSFlexGrid2().SelectRow(0);
        }
        for (QPushButton* button :
             {page1.cmbRxData1, page1.cmbTxData1, page2.cmbTxData2, page2.cmbRxData2}) {
            button->setEnabled(true);
        }
        break;
    case RadioJobKind::Identify:
        page1.cmdAuto->setEnabled(true);
        break;
    }
    RestorePointer();
}

void RadioCommands::OnJobEnded(RadioJobEnd end) {
    if (end.cancelled) {
        ComEnd(nullptr); // the program is closing: nothing to tell
    } else {
        switch (end.outcome) {
        case link::Outcome::Success:
            if (end.kind == RadioJobKind::WriteMemory) {
                HideProgressBar();
            }
            ComEnd(nullptr);
            if (end.kind == RadioJobKind::ReadMemory) {
                window_.Frame1Memory->cmbRxData->setEnabled(true);
                window_.Frame1Memory->cmbTxData->setEnabled(true);
                HideProgressBar();
            }
            break;
        case link::Outcome::CommunicationError:
            ComEnd(link::OutcomeMessage(end.outcome));
            break;
        case link::Outcome::ComPortError:
            ComEnd(link::OutcomeMessage(end.outcome), end.portDetail);
            break;
        case link::Outcome::ComPortErrorBranch:
            PortErrorBranch(end.kind, end.portDetail);
            break;
        }
    }
    running_.reset();
    EnableOtherCommands(true);
    window_.LockEditing(false);
    emit transferEnded(end);

    if (closeRequested_) {
        then_ = nullptr;
        closeRequested_ = false;
        // The close that waited for the transfer goes ahead now, from the
        // event loop; the save prompt sees everything the transfer brought.
        worker_->Resume();
        window_.sbStatusBar->textPanel->setText(connection_.description);
        QTimer::singleShot(0, &window_, [window = &window_] { window->close(); });
        return;
    }
    if (then_) {
        std::function<void()> next = std::move(then_);
        then_ = nullptr;
        next();
    }
}

} // namespace tq::ui
