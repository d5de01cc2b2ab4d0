// The radio worker: one object on a thread of its own that owns the serial
// port for the life of the program and runs the transfers of link/ on it.
// What a transfer decodes, its progress and its outcome go out as signals,
// which reach the window's thread queued; the worker never touches the
// window's image or widgets.
#pragma once

#include "link/SerialPort.h"
#include "ui/radio/InterruptiblePort.h"
#include "ui/radio/RadioJob.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

namespace tq::ui {

class RadioWorker final : public QObject {
    Q_OBJECT
public:
    RadioWorker();
    ~RadioWorker() override;

    // On the worker's thread: runs one transfer to its end.
    void Run(RadioJob job);
    // On the worker's thread: closes the port (the next job opens it again).
    void ClosePort();
    bool IsPortOpen() const;
    // On the worker's thread: closes and destroys the port, which must go on
    // the thread that made it.
    void Shutdown();

    // From any thread: the transfer in progress (if any) ends at its next
    // exchange, and so does every later one until Resume().
    void Interrupt() { interrupted_ = true; }
    void Resume() { interrupted_ = false; }

signals:
    void progress(int value, int maximum);
    void channelDecoded(int channel, tq::ui::ChannelRecord record, bool changed);
    void settingsLineStored(int line, QString digits);
    // The controls as decoded (the dialer texts and the model option are not
    // the settings codec's), with both lines as the decoder left them.
    void settingsDecoded(tq::SettingsControls controls, QString line1, QString line2, bool changed);
    void vfoRowDecoded(int row, tq::ui::VfoRecord record, bool changed);
    void vfoRowsRead();
    void dialDecoded(int memory, QString text, bool changed);
    void settingsLinesMade(QString line1, QString line2);
    void repeaterFrequencyEncoded(double frequency);
    void modelIdentified(int variant, bool kindA, bool changed);
    // Every job ends with exactly one of these two.
    void finished(tq::ui::RadioJobEnd end);
    void failed(tq::ui::RadioJobEnd end);

private:
    class Relay;

    link::Outcome RunTransfer(RadioJob& job);

    std::atomic<bool> interrupted_{false};
    std::unique_ptr<link::SerialPort> serial_;
    InterruptiblePort port_{interrupted_};
};

} // namespace tq::ui
