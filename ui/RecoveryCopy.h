// The recovery copy of a window's unsaved work: while the document has
// unsaved changes, a copy of the image and a record of the file it belongs
// to are kept in the recovery folder (files/Recovery.h), written at most once
// a second and within a second of the change, by a thread of its own so that
// typing never waits for the disk. Saving, discarding (New, Open, undo back
// to the clean point) and a normal exit remove it; a sudden end leaves it for
// the next start to offer back.
#pragma once

#include "files/Recovery.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tq::ui {

class Document;

class RecoveryCopy final : public QObject {
    Q_OBJECT
public:
    // The shortest time between two writes of the copy.
    static constexpr std::chrono::milliseconds kInterval{1000};

    // Keeps the copy of document's work in folder (empty: no copy is kept).
    RecoveryCopy(Document& document, std::string folder, QObject* parent = nullptr);
    // Removes the copy: the program ends normally.
    ~RecoveryCopy() override;

    // The copy's name in the folder (this process's).
    const std::string& Id() const { return id_; }
    // Writes the copy now when there are unsaved changes (or removes it when
    // there are none), and returns once that is on the disk.
    void Flush();
    // The program ends normally: the copy goes and none is written again.
    void Stop();

signals:
    // A write of the copy failed (once until one succeeds again): why.
    void writeFailed(const QString& reason);

private:
    struct Task {
        bool remove = false;
        std::string bytes;
        RecoveryRecord record;
    };

    void Changed();
    void WriteDue();
    static Task RemoveTask();
    void Post(Task task);
    void Run();
    void WaitIdle();

    Document& document_;
    std::string folder_;
    std::string id_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    bool stopped_ = false;
    bool failureTold_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Task> pending_;
    bool busy_ = false;
    bool quit_ = false;
    std::string lastError_;
    std::thread thread_;
};

} // namespace tq::ui
