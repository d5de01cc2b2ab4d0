// The radio worker: one object on a thread of its own that owns the serial
// port for the life of the program and runs the radio jobs on it. The pieces
// a job delivers, its progress, the end of each transfer and the job's result
// go out as signals, which reach the window's thread queued; the worker never
// touches the window's image or widgets.
#pragma once

#include "jobs/RadioJob.h"
#include "link/SerialPort.h"
#include "ui/radio/InterruptiblePort.h"
#include "ui/radio/RadioJob.h"
#include "ui/radio/ThreadHandOff.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace tq::ui {

// Where a block lies, as the window names it: "Channel 5", "Dialer memory
// M3", "VFO row", "Settings".
QString BlockPlace(int address);

class RadioWorker final : public QObject {
    Q_OBJECT
public:
    RadioWorker();
    ~RadioWorker() override;

    // On the worker's thread: runs one job to its end on device (the open
    // port when it is the same); number is the port number device was
    // chosen for, which a port error names beside it.
    void Run(jobs::JobRequest request, const std::string& device,
             link::LineControl lines = link::LineControl::AsSystem, int number = 0);
    // On the worker's thread: closes the port (the next job opens it again).
    void ClosePort();
    bool IsPortOpen() const;
    // On the worker's thread: closes and destroys the port, which must go on
    // the thread that made it.
    void Shutdown();

    // From any thread: the transfer in progress (if any) ends at its next
    // exchange, and so does every later one until Resume(); a job waiting
    // between its transfers stops there.
    void Interrupt();
    void Resume() { interrupted_ = false; }
    // From any thread: a read in progress stops after the block in flight
    // and ends its dialogue as a whole read does (the end command), unlike
    // Interrupt, which cuts the exchange itself. Cleared for the next job.
    void StopRead() { stopRequested_ = true; }
    void ClearStop() { stopRequested_ = false; }
    // From the window's thread, after settingsEnded: the job goes on to its
    // memory transfer, or stops before it; after baseProven: to the write.
    void Proceed(bool go);

signals:
    void progress(int value, int maximum);
    // Each piece of the image the transfer changed, in order (see core/Piece.h).
    void pieceArrived(tq::ui::HandedOver<tq::Piece> piece);
    // Read ALL and Write ALL: the settings transfer ended; the job waits for
    // Proceed before the memory transfer.
    void settingsEnded(tq::ui::HandedOver<tq::ui::JobProgress> job);
    // Write Changes on a backup: the radio's fingerprint matched it; the job
    // waits for Proceed before the backup and the write.
    void baseProven(tq::ui::HandedOver<tq::ui::JobProgress> job);
    // Every job ends with exactly one of these.
    void finished(tq::ui::HandedOver<tq::ui::JobProgress> job);

private:
    class Relay;

    JobProgress Progress(jobs::JobResult result) const;
    // Waits for Proceed or Interrupt; whether to go on.
    bool AwaitGo();

    std::atomic<bool> interrupted_{false};
    std::atomic<bool> stopRequested_{false};
    std::mutex gateMutex_;
    std::condition_variable gate_;
    enum class Gate { Waiting, Go, Stop } answer_ = Gate::Waiting;
    std::unique_ptr<link::SerialPort> serial_;
    InterruptiblePort port_{interrupted_};
};

} // namespace tq::ui

Q_DECLARE_METATYPE(tq::ui::HandedOver<tq::Piece>)
Q_DECLARE_METATYPE(tq::ui::HandedOver<tq::ui::JobProgress>)
