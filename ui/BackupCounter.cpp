/*
 * Counts channels file by file on a worker thread and hands the results over in batches. The
 * worker picks a row and counts it with the mutex released, then appends the result under the
 * lock; Take empties that batch under the same lock.
 */
#include "ui/BackupCounter.h"

#include "files/Backups.h"

#include <algorithm>

namespace tq::ui {

BackupCounter::BackupCounter(std::vector<std::string> paths, int from, std::function<void()> ready)
    : paths_(std::move(paths)), ready_(std::move(ready)), thread_([this, from] { Run(from); }) {}

BackupCounter::~BackupCounter() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // The lock is gone by now: the worker needs the mutex to see stop_ and end.
    thread_.join();
}

void BackupCounter::Prefer(int first, int last) {
    const std::lock_guard lock(mutex_);
    preferFirst_ = first;
    preferLast_ = last;
}

std::vector<std::pair<int, int>> BackupCounter::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(counted_, {});
}

int BackupCounter::NextRow(std::vector<bool>& done, int& next) {
    int first = 0;
    int last = -1;
    {
        const std::lock_guard lock(mutex_);
        if (stop_) {
            return -1;
        }
        first = std::max(preferFirst_, 0);
        last = std::min(preferLast_, static_cast<int>(paths_.size()) - 1);
    }
    for (int row = first; row <= last; ++row) {
        if (!done[static_cast<size_t>(row)]) {
            return row;
        }
    }
    // next only moves forward, past rows already counted out of turn. With eight paths, from 2 and
    // rows 5 to 6 preferred from the start, the order is 5, 6, 2, 3, 4, 7.
    while (next < static_cast<int>(paths_.size()) && done[static_cast<size_t>(next)]) {
        ++next;
    }
    return next < static_cast<int>(paths_.size()) ? next : -1;
}

void BackupCounter::Run(int from) {
    std::vector<bool> done(paths_.size(), false);
    std::fill(done.begin(), done.begin() + std::clamp<std::ptrdiff_t>(from, 0, std::ssize(done)),
              true);
    int next = from;
    for (int row = NextRow(done, next); row >= 0; row = NextRow(done, next)) {
        const int channels = CountBackupChannels(paths_[static_cast<size_t>(row)]);
        done[static_cast<size_t>(row)] = true;
        bool first = false;
        {
            const std::lock_guard lock(mutex_);
            first = counted_.empty();
            counted_.emplace_back(row, channels);
        }
        // Called with the mutex released, so ready_ may itself call Take.
        if (first) {
            ready_();
        }
    }
}

} // namespace tq::ui
