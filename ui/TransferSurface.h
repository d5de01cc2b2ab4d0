// What the radio commands (ui/radio) do to the window besides the document:
// the radio buttons and Tool menu items on and off, the progress bar, the
// page in front, the status text, the lock on editing while a read runs, the
// VFO grid's selection, Verify after Write, and the window's radio requests.
#pragma once

#include <QObject>
#include <QString>
#include <initializer_list>

class QWidget;

namespace tq::ui {

struct AppState;
class Document;
class Prompts;

// What a Tool > Read or Tool > Write item moves.
enum class RadioScope { Settings, Memory, All };

// The radio buttons of the pages, in the order the transfers' endings enable
// them: cmbRxData1, cmbTxData1 (Settings 1), cmbTxData2, cmbRxData2
// (Settings 2), cmbRxData, cmbTxData (Memory), cmdAuto (Settings 1).
enum class TransferButton {
    ReadSettings1,
    WriteSettings1,
    WriteSettings2,
    ReadSettings2,
    ReadMemory,
    WriteMemory,
    AutoSelect,
    WriteChanges, // cmbTxChanges (Memory)
};

// The buttons and Tool menu items only announce themselves; the radio
// commands connect to these.
class RadioRequests final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void readSettingsRequested();  // cmbRxData1, cmbRxData2
    void writeSettingsRequested(); // cmbTxData1, cmbTxData2
    void readMemoryRequested();    // cmbRxData
    void writeMemoryRequested();   // cmbTxData
    void autoSelectRequested();    // cmdAuto
    void toolReadRequested(tq::ui::RadioScope scope);
    void toolWriteRequested(tq::ui::RadioScope scope);
    void comPortSetupRequested(); // mnuToolsOptions
    void compareRequested();      // mnuToolsCompare
    void writeChangesRequested(); // mnuWrChanges, cmbTxChanges
    void cancelReadRequested();   // cmbCancel, or Esc on the Memory page
};

class TransferSurface {
public:
    virtual ~TransferSurface() = default;

    // The window: the parent of the dialogs and message boxes, and what
    // closes.
    virtual QWidget* Window() = 0;
    virtual Document& document() = 0;
    virtual Prompts& prompts() = 0;
    virtual AppState& state() = 0;
    virtual RadioRequests& Requests() = 0;

    // The buttons given, in the order given (the order moves the focus).
    virtual void EnableTransferButtons(std::initializer_list<TransferButton> buttons,
                                       bool enabled) = 0;
    // Every radio button, in TransferButton's order.
    virtual void EnableTransferButtons(bool enabled) = 0;
    // The Tool menu's Read, Write, Compare and COM port items.
    virtual void EnableRadioMenus(bool enabled) = 0;
    virtual bool VerifyAfterWrite() const = 0;
    // The progress bar appears with its maximum (first set back to 0 when
    // fromZero); then follows the value; hidden; set back to 0.
    virtual void ShowProgress(int maximum, bool fromZero) = 0;
    virtual void SetProgress(int value) = 0;
    virtual void HideProgress() = 0;
    virtual void ResetProgress() = 0;
    // Settings 1 comes to the front when the Memory page is there.
    virtual void ShowSettingsPage() = 0;
    // The Memory page comes to the front.
    virtual void ShowMemoryPage() = 0;
    virtual void ShowStatusText(const QString& text) = 0;
    // How a transfer ended, in the status bar and told to screen readers.
    virtual void ShowOutcome(const QString& text) = 0;
    // The Cancel button beside the progress bar (and Esc), while a read runs.
    virtual void ShowCancel(bool shown) = 0;
    // While a read fills the image, nothing else may edit or replace it.
    virtual void LockEditing(bool locked) = 0;
    virtual void SelectVfoRow(int row) = 0;
};

} // namespace tq::ui
