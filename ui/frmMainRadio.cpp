// What the radio commands ask of the window: the radio buttons and Tool menu
// items on and off, the progress bar, the page in front, the status text, and
// the pieces a transfer delivers shown where the window shows them.
#include "core/Piece.h"
#include "ui/ChannelGrids.h"
#include "ui/MemoryPage.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/StatusPanels.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace tq::ui {

namespace {

// Positions in TabStrip1, which must follow the order in which its pages are added. If the pages
// are reordered, ShowSettingsPage and ShowMemoryPage would turn to the wrong one.
constexpr int kSettings1Tab = 0;
constexpr int kMemoryTab = 2;

} // namespace

// Maps each TransferButton to its widget on one of three pages. A new enumerator needs a case
// here, because EnableTransferButtons uses the result without a null test.
QPushButton* frmMain::Button(TransferButton button) const {
    switch (button) {
    case TransferButton::ReadSettings1:
        return Frame1Settings1->cmbRxData1;
    case TransferButton::WriteSettings1:
        return Frame1Settings1->cmbTxData1;
    case TransferButton::WriteSettings2:
        return Frame1Settings2->cmbTxData2;
    case TransferButton::ReadSettings2:
        return Frame1Settings2->cmbRxData2;
    case TransferButton::ReadMemory:
        return Frame1Memory->cmbRxData;
    case TransferButton::WriteMemory:
        return Frame1Memory->cmbTxData;
    case TransferButton::AutoSelect:
        return Frame1Settings1->cmdAuto;
    case TransferButton::WriteChanges:
        return Frame1Memory->cmbTxChanges;
    }
    return nullptr;
}

void frmMain::EnableTransferButtons(std::initializer_list<TransferButton> buttons, bool enabled) {
    for (const TransferButton button : buttons) {
        Button(button)->setEnabled(enabled);
    }
}

void frmMain::EnableTransferButtons(bool enabled) {
    using enum TransferButton;
    // Names every button that Button() knows, so a new one has to be added here as well to be
    // switched with the rest.
    EnableTransferButtons({ReadSettings1, WriteSettings1, WriteSettings2, ReadSettings2, ReadMemory,
                           WriteMemory, AutoSelect, WriteChanges},
                          enabled);
}

void frmMain::EnableRadioMenus(bool enabled) {
    // mnuToolsVerify is not in the list, so this call leaves the verify choice as it is.
    for (QAction* item : {mnuReSet, mnuReMem, mnuReAll, mnuWrSet, mnuWrMem, mnuWrAll, mnuWrChanges,
                          mnuToolsCompare, mnuToolsOptions, mnuToolsAuto}) {
        item->setEnabled(enabled);
    }
}

bool frmMain::VerifyAfterWrite() const {
    return mnuToolsVerify->isChecked();
}

// With fromZero false the bar goes on from its present value: at 40 with a maximum of 100 it shows
// 40 percent. QProgressBar resets itself if the new maximum lies below the current value, and
// shows a busy bar if minimum and maximum are both 0.
void frmMain::ShowProgress(int maximum, bool fromZero) {
    QProgressBar& bar = *Frame1Memory->ProgressBar1;
    if (fromZero) {
        bar.setValue(0);
    }
    bar.setVisible(true);
    bar.setMaximum(maximum);
}

// QProgressBar ignores a value outside its range, so ShowProgress has to set the maximum first.
void frmMain::SetProgress(int value) {
    Frame1Memory->ProgressBar1->setValue(value);
}

// The value is kept, so a later ShowProgress without fromZero resumes from it.
void frmMain::HideProgress() {
    Frame1Memory->ProgressBar1->setVisible(false);
}

void frmMain::ResetProgress() {
    Frame1Memory->ProgressBar1->setValue(0);
}

void frmMain::ShowSettingsPage() {
    // The tab strip's own page switch enables the page in front and disables
    // the others.
    if (TabStrip1->currentIndex() == kMemoryTab) {
        TabStrip1->setCurrentIndex(kSettings1Tab);
    }
}

void frmMain::ShowMemoryPage() {
    if (TabStrip1->currentIndex() != kMemoryTab) {
        TabStrip1->setCurrentIndex(kMemoryTab);
    }
}

void frmMain::ShowStatusText(const QString& text) {
    sbStatusBar->textPanel->setText(text);
}

void frmMain::ShowOutcome(const QString& text) {
    sbStatusBar->ShowOutcome(text);
}

// Shows or hides the button and switches its key with it, so the key works only while the button
// can be seen. The focus is moved before hiding, since Qt passes on the focus of a widget being
// hidden.
void frmMain::ShowCancel(bool shown) {
    MemoryPage& page = *Frame1Memory;
    if (!shown && page.cmbCancel->hasFocus()) {
        // The focus goes back where a read leaves it, not to the next page.
        page.cmbRxData->setFocus();
    }
    page.cmbCancel->setVisible(shown);
    page.cmbCancel->setEnabled(shown);
    page.cancelKey->setEnabled(shown);
}

// Creates the relay on first use and returns the same one afterwards, so each signal is connected
// once and arrives once. The window is its parent and deletes it. Requests raised before the first
// call do not pass through it.
RadioRequests& frmMain::Requests() {
    if (radioRequests_ == nullptr) {
        radioRequests_ = new RadioRequests(this);
        RadioRequests* requests = radioRequests_;
        // Signal to signal: the relay repeats what the window raises, arguments included. A new
        // request needs its connection here to reach the relay's listeners.
        connect(this, &frmMain::readSettingsRequested, requests,
                &RadioRequests::readSettingsRequested);
        connect(this, &frmMain::writeSettingsRequested, requests,
                &RadioRequests::writeSettingsRequested);
        connect(this, &frmMain::readMemoryRequested, requests, &RadioRequests::readMemoryRequested);
        connect(this, &frmMain::writeMemoryRequested, requests,
                &RadioRequests::writeMemoryRequested);
        connect(this, &frmMain::autoSelectRequested, requests, &RadioRequests::autoSelectRequested);
        connect(this, &frmMain::toolReadRequested, requests, &RadioRequests::toolReadRequested);
        connect(this, &frmMain::toolWriteRequested, requests, &RadioRequests::toolWriteRequested);
        connect(this, &frmMain::comPortSetupRequested, requests,
                &RadioRequests::comPortSetupRequested);
        connect(this, &frmMain::compareRequested, requests, &RadioRequests::compareRequested);
        connect(this, &frmMain::writeChangesRequested, requests,
                &RadioRequests::writeChangesRequested);
        connect(this, &frmMain::cancelReadRequested, requests, &RadioRequests::cancelReadRequested);
    }
    return *radioRequests_;
}

void frmMain::SelectVfoRow(int row) {
    MSFlexGrid2().SelectRow(row);
}

} // namespace tq::ui
