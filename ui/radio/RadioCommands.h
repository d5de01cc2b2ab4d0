// The radio commands of the main window: the transfer buttons, Auto Select,
// the Tool > Read and Write menus and the COM port dialog. The transfers run
// on the radio worker's thread; the pieces they deliver come back here and
// go to the window. One transfer at a time: while one runs,
// every command that would start another is disabled and refused.
#pragma once

#include "files/Backups.h"
#include "jobs/KnownImage.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/RadioJob.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

namespace tq::ui {

class RadioWorker;
class dlgCOM;
class frmMain;

struct RadioConnection {
    // The device for this run (--port, or the demo radio's line); empty: the
    // device of the port number chosen in the COM dialog.
    QString device;
    // Said in the status bar for the whole run, when not empty.
    QString description;
    // The built-in virtual radio, kept running as long as the commands live.
    std::unique_ptr<DemoRadio> demo;
};

// The steps a job takes around its transfer (see RadioJob).
struct JobSteps {
    bool identifyFirst = false;
    std::optional<BackupWhat> backup;
    bool verify = false;
};

// The question before writing to a radio of another model or kind; No is
// the default.
struct MessageRequest;
MessageRequest ModelMismatchQuestion(const Image& image, int radioVariant, bool radioKindA);

class RadioCommands final : public QObject {
    Q_OBJECT
public:
    // Attaches to the window, which owns the commands from then on.
    RadioCommands(frmMain& window, RadioConnection connection);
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

    bool Busy() const { return running_.has_value(); }
    // The device the next transfer opens.
    std::string Device() const;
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
    void Start(RadioJobKind kind, JobSteps steps = {}, Image base = {});
    void ShowHourglass();
    void RestorePointer();
    // The other radio commands while a transfer runs (one at a time).
    void EnableOtherCommands(bool enabled);

    void OnProgress(int value, int maximum);
    void OnJobEnded(RadioJobEnd end);
    // ComEnd1, ComEnd2, ComEnd3: the box (if any), then the window restored.
    // detail: the line under "COM Port Error" naming the device and the cause.
    void ComEnd(const char* message, const QString& detail = QString());
    // A port that would not open or a rejected record: "COM Port Error", then
    // only the buttons of the command's group are given back.
    void ComEndForGroup(RadioJobKind kind, const QString& detail);

    void OnPortChosen(int number);

    // The safety net around the transfers (RadioSafety.cpp).
    // A write's steps: the model check and the backup unless this is the
    // second half of Write ALL, the read-back when Verify after Write is on.
    JobSteps WriteSteps(BackupWhat what) const;
    // A write that found a radio of another model: true when the user chose
    // to write anyway and the write has started again without the check.
    bool WriteDespiteMismatch(const RadioJobEnd& end);
    // The read's backup from the window's image, once the command's reads
    // have ended; reports a failure in the status bar.
    void BackUpRead(const RadioJobEnd& end);
    void ReportBackupFailure(const QString& error);
    void ShowComparison(const Image& radio);
    // What a transfer that ended tells of what the radio holds.
    void UpdateKnownImage(const RadioJobEnd& end);
    // The messages of a Write Changes that ended, then the window restored.
    void ChangesEnd(const RadioJobEnd& end);

    frmMain& window_;
    RadioConnection connection_;
    QThread thread_;
    RadioWorker* worker_;
    std::optional<RadioJobKind> running_;
    Image sent_; // the image a running transfer started from
    Image base_; // the base of a running Write Changes
    jobs::KnownImage known_;
    bool progressShown_ = false;
    bool hourglass_ = false;
    // The memory half of an ALL command, run once the settings half ended.
    std::function<void()> then_;
    // Which half of a Read ALL or Write ALL runs: 0 none, 1 settings, 2 memory.
    int allHalf_ = 0;
    // Read ALL: the settings half succeeded, so its part goes in the backup.
    bool allSettingsRead_ = false;
    JobSteps steps_; // of the job running
    bool closeRequested_ = false;
    dlgCOM* comDialog_ = nullptr;
};

} // namespace tq::ui
