// The radio commands of the main window: the transfer buttons, Auto Select,
// the Tool > Read and Write menus and the COM port dialog. The transfers run
// on the radio worker's thread; the pieces they deliver come back here and
// go to the window. One transfer at a time: while one runs,
// every command that would start another is disabled and refused.
#pragma once

#include "files/Backups.h"
#include "jobs/KnownImage.h"
#include "link/PortRoutes.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/RadioJob.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

namespace tq::ui {

class RadioWorker;
class dlgCOM;
class TransferSurface;

struct RadioConnection {
    // The device for this run (--port, or the demo radio's line); empty: the
    // device of the port number chosen in the COM dialog.
    QString device;
    // Said in the status bar for the whole run, when not empty.
    QString description;
    // The built-in virtual radio, kept running as long as the commands live.
    std::unique_ptr<DemoRadio> demo;
};

// The question before writing to a radio of another model or kind; No is
// the default.
struct MessageRequest;
MessageRequest ModelMismatchQuestion(const Image& image, int radioVariant, bool radioKindA);

class RadioCommands final : public QObject {
    Q_OBJECT
public:
    // Attaches to the window, which owns the commands from then on.
    RadioCommands(TransferSurface& surface, RadioConnection connection);
    ~RadioCommands() override;

    void cmbRxData_Click();  // Read Memory
    void cmbTxData_Click();  // Write Memory
    void cmbRxData1_Click(); // Read Settings
    void cmbTxData1_Click(); // Write Settings
    void cmbRxData2_Click();
    void cmbTxData2_Click();
    void cmdAuto_Click(); // Auto Select

    void mnuReSet_Click();
    void mnuReMem_Click();
    void mnuReAll_Click();
    void mnuWrSet_Click();
    void mnuWrMem_Click();
    void mnuWrAll_Click();
    // Tool > Write > Changes and the Memory page's Write Changes: only the
    // blocks that differ from what the radio is known to hold, then read back.
    void mnuWrChanges_Click();
    void mnuToolsOptions_Click();
    // Tool > Compare with Radio: both read dialogues into a scratch image,
    // then the differences from the window's image (RadioSafety.cpp).
    void mnuToolsCompare_Click();
    // The Memory page's Cancel (and Esc): a read stops after the block in
    // flight, with the end command; a write is never stopped.
    void cmbCancel_Click();
    // SIGINT or SIGTERM: the window closes as its close button closes it,
    // except that a read Cancel can stop is stopped as Cancel stops it (the
    // block in flight, then the end command) before the window closes.
    void CloseOnStopSignal();

    bool Busy() const { return running_.has_value(); }
    // The device the next transfer opens.
    std::string Device() const;
    // What the owner chose per port number (the user's settings store).
    link::PortRoutes Routes() const;
    // How DTR and RTS are set when the next transfer opens the port.
    link::LineControl Lines() const;
    // The port number the next transfer's device is reached by (0 for none).
    int PortNumber() const;
    // Asks the worker; waits for the transfer in progress, if any.
    bool PortOpen();
    dlgCOM& ComDialog();

signals:
    // A transfer has ended and the window is restored (after its message).
    void transferEnded(tq::ui::RadioJobEnd end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectWorker();
    void ConnectWindow();
    // False, doing nothing, while a transfer runs.
    bool CanStart() const;
    // A job of the given kind, of parts, on a snapshot of the window's image,
    // with the steps the window's settings give it.
    jobs::JobRequest Request(jobs::JobKind kind, jobs::Parts parts = {}) const;
    // What a transfer's button or menu item does to the window before the
    // job starts: the hourglass and the buttons of its group.
    void BeginTransfer(RadioJobKind kind);
    // The transfer `kind` runs from now on: the other commands are off, and
    // editing too while a read fills the image.
    void MarkRunning(RadioJobKind kind);
    // Runs the job; kind is the transfer the window shows first.
    void Start(RadioJobKind kind, jobs::JobRequest request);
    void ShowHourglass();
    void RestorePointer();
    // The other radio commands while a transfer runs (one at a time).
    void EnableOtherCommands(bool enabled);

    void OnProgress(int value, int maximum);
    // Read ALL and Write ALL between their transfers: the settings transfer
    // ends on screen and the memory transfer begins before the job goes on.
    void OnSettingsEnded(const JobProgress& job);
    void OnJobFinished(const JobProgress& job);
    void OnJobEnded(const RadioJobEnd& end, const jobs::JobResult& result);
    // The status bar's line for the job that ended.
    void ShowOutcome(const RadioJobEnd& end, const jobs::JobResult& result);
    // The end of one transfer on screen, up to transferEnded.
    void PresentEnd(const RadioJobEnd& end, const jobs::JobResult& result);
    // The close that waited for the transfer goes ahead now.
    void FinishClose();
    // ComEnd1, ComEnd2, ComEnd3: the box (if any), then the window restored.
    // detail: the line under "COM Port Error" naming the device and the cause.
    void ComEnd(const char* message, const QString& detail = QString());
    // A port that would not open or a rejected record: "COM Port Error", then
    // only the buttons of the command's group are given back.
    void ComEndForGroup(RadioJobKind kind, const QString& detail);

    void OnPortChosen(int number);

    // The safety net around the transfers (RadioSafety.cpp).
    // A write that found a radio of another model: true when the user chose
    // to write anyway and the write has started again without the check.
    bool WriteDespiteMismatch(const RadioJobEnd& end);
    // A backup the job could not save, in the status bar (once a job).
    void ReportBackupFailure(const jobs::BackupNote& backup);
    void ShowComparison(const Image& radio);
    // What a transfer that ended tells of what the radio holds.
    void UpdateKnownImage(const RadioJobEnd& end);
    // The messages of a Write Changes that ended, then the window restored.
    // The status line of a changes write that went through, counted right.
    QString WrittenText(int blocks) const;
    void ChangesEnd(const RadioJobEnd& end, const jobs::JobResult& result);
    // The radio's fingerprint matched the backup the base came from: the
    // owner decides whether the changes go (ChangesCommand.cpp).
    void OnBaseProven(const JobProgress& job);
    // A Write Changes that wrote nothing because the radio does not hold the
    // base: why, and the full writes instead.
    void OfferFullWrite(const jobs::FingerprintDifference& difference);
    // Gives command once the transfer that is ending has ended.
    void StartAfterThisTransfer(void (RadioCommands::*command)());

    TransferSurface& surface_;
    QWidget& window_;
    RadioConnection connection_;
    QThread thread_;
    RadioWorker* worker_;
    std::optional<RadioJobKind> running_;
    Image sent_; // the image a running transfer started from
    Image base_; // the base of a running Write Changes
    // The backups that base came from, "2026-12-18 17:45:12 (all)"; empty
    // when it is what this window last read or wrote.
    QString baseBackups_;
    // The owner chose Write ALL over the changes: it starts once the job ends.
    bool writeAllInstead_ = false;
    jobs::KnownImage known_;
    bool progressShown_ = false;
    bool hourglass_ = false;
    jobs::JobRequest request_; // of the job running, for a write despite a mismatch
    bool backupReported_ = false;
    // The job was told to stop between its transfers; its end says nothing new.
    bool stopped_ = false;
    bool closeRequested_ = false;
    dlgCOM* comDialog_ = nullptr;
};

} // namespace tq::ui
