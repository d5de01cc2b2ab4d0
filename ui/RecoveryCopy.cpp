#include "ui/RecoveryCopy.h"

#include "files/CloneFile.h"
#include "ui/Document.h"
#include "ui/Logging.h"

#include <QMetaObject>
#include <QUndoStack>
#include <algorithm>
#include <ctime>

namespace tq::ui {

RecoveryCopy::RecoveryCopy(Document& document, std::string folder, QObject* parent)
    : QObject(parent), document_(document), folder_(std::move(folder)),
      id_(RecoveryId(ThisProcess())) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::WriteDue);
    // Every change reaches the image through the history or a replacement;
    // a control's changes that merge into one step are told by the notices.
    connect(&document_.History(), &QUndoStack::indexChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::rowsChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::vfoChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::settingsChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::modelChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::dataChangedChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::imageReplaced, this, &RecoveryCopy::Changed);
    connect(&document_, &Document::fileChanged, this, &RecoveryCopy::Changed);
    if (!folder_.empty()) {
        thread_ = std::thread([this] { Run(); });
    }
}

RecoveryCopy::~RecoveryCopy() {
    Stop();
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
}

void RecoveryCopy::Changed() {
    if (stopped_ || folder_.empty()) {
        return;
    }
    if (!document_.DataChanged()) {
        // Saved, or back at the clean point: nothing is left to recover.
        timer_.stop();
        Post(RemoveTask());
        return;
    }
    if (timer_.isActive()) {
        return;
    }
    // Once a second at most; the first change after a quiet spell waits a
    // moment, so that a burst of keys is one write.
    const qint64 interval = kInterval.count();
    const qint64 since = sinceWrite_.isValid() ? sinceWrite_.elapsed() : interval;
    timer_.start(std::clamp<qint64>(interval - since, 100, interval));
}

void RecoveryCopy::WriteDue() {
    if (stopped_ || !document_.DataChanged()) {
        return;
    }
    // Encoding the image is quick (as quick as the check for unsaved changes
    // every edit makes); the disk is left to the thread.
    Image image = document_.image();
    Task task;
    task.bytes = EncodeCloneFileBytes(image);
    task.record.file = document_.CurrentFile();
    task.record.model = image.settings.opbModel;
    task.record.kindA = image.CloneKindA;
    task.record.when = std::time(nullptr);
    task.record.process = ThisProcess();
    sinceWrite_.start();
    Post(std::move(task));
}

void RecoveryCopy::Flush() {
    if (folder_.empty()) {
        return;
    }
    timer_.stop();
    if (!stopped_) {
        if (document_.DataChanged()) {
            WriteDue();
        } else {
            Post(RemoveTask());
        }
    }
    WaitIdle();
}

void RecoveryCopy::Stop() {
    if (stopped_) {
        return;
    }
    stopped_ = true;
    timer_.stop();
    if (folder_.empty()) {
        return;
    }
    Post(RemoveTask());
    WaitIdle();
}

RecoveryCopy::Task RecoveryCopy::RemoveTask() {
    Task task;
    task.remove = true;
    return task;
}

void RecoveryCopy::Post(Task task) {
    {
        std::lock_guard lock(mutex_);
        // Only the newest state matters: a write not yet begun is replaced.
        pending_ = std::move(task);
    }
    wake_.notify_all();
}

void RecoveryCopy::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void RecoveryCopy::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
        if (!pending_) {
            return; // quit, with nothing left to do
        }
        Task task = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        std::string error;
        bool ok = true;
        if (task.remove) {
            ok = RemoveRecoveryCopy(folder_, id_);
            if (!ok) {
                error = folder_ + ": the recovery copy could not be removed";
            }
        } else {
            ok = WriteRecoveryCopy(folder_, id_, task.bytes, task.record, error);
        }
        lock.lock();
        busy_ = false;
        if (!ok && error != lastError_) {
            lastError_ = error;
            QMetaObject::invokeMethod(
                this,
                [this, reason = QString::fromStdString(error)] {
                    if (!failureTold_) {
                        failureTold_ = true;
                        qCWarning(lcFiles).noquote() << "recovery copy:" << reason;
                        emit writeFailed(reason);
                    }
                },
                Qt::QueuedConnection);
        } else if (ok) {
            lastError_.clear();
        }
        idle_.notify_all();
    }
}

} // namespace tq::ui
