// The radio worker: one object on a thread of its own that owns the serial
// port for the life of the program and runs the transfers of link/ on it.
// The pieces a transfer delivers, its progress and its outcome go out as signals,
// which reach the window's thread queued; the worker never touches the
// window's image or widgets.
#pragma once

#include "link/SerialPort.h"
#include "link/Transfers.h"
#include "ui/radio/InterruptiblePort.h"
#include "ui/radio/RadioJob.h"
#include "ui/radio/ThreadHandOff.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

namespace tq::ui {

// Where a block lies, as the window names it: "Channel 5", "Dialer memory
// M3", "VFO row", "Settings".
QString BlockPlace(int address);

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
    // Each piece of the image the transfer changed, in order (see core/Piece.h).
    void pieceArrived(tq::ui::HandedOver<tq::Piece> piece);
    // Every job ends with exactly one of these two.
    void finished(tq::ui::HandedOver<tq::ui::RadioJobEnd> end);
    void failed(tq::ui::HandedOver<tq::ui::RadioJobEnd> end);

private:
    class Relay;

    // The job's steps around its transfer: identify first, backup, verify.
    link::Outcome RunJob(RadioJob& job, RadioJobEnd& end);
    link::Outcome RunTransfer(link::RadioLink& link, RadioJob& job, Relay& relay);
    link::Outcome ReadScratch(link::RadioLink& link, Image& image);
    link::Outcome Verify(link::RadioLink& link, const std::vector<link::Block>& written,
                         RadioJobEnd& end);
    static void SaveBackup(const Image& image, BackupWhat what, RadioJobEnd& end);
    // Write Changes: the model check, then the changes write; what it found
    // goes into end.
    link::Outcome RunChanges(RadioJob& job, RadioJobEnd& end);

    std::atomic<bool> interrupted_{false};
    std::unique_ptr<link::SerialPort> serial_;
    InterruptiblePort port_{interrupted_};
};

} // namespace tq::ui

Q_DECLARE_METATYPE(tq::ui::HandedOver<tq::Piece>)
Q_DECLARE_METATYPE(tq::ui::HandedOver<tq::ui::RadioJobEnd>)
