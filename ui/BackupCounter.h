// The channels in use of many backups, counted on a thread of their own so
// that File > Backups shows its list at once: the rows the user looks at
// first, then the others from the top.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tq::ui {

class BackupCounter {
public:
    // Counts paths[from..] (the rows before from are the caller's). ready is
    // called on the counting thread when counts wait to be taken and none
    // waited before.
    BackupCounter(std::vector<std::string> paths, int from, std::function<void()> ready);
    // Stops after the file being read, and waits for that.
    ~BackupCounter();
    BackupCounter(const BackupCounter&) = delete;
    BackupCounter& operator=(const BackupCounter&) = delete;

    // Rows first..last (as far as not counted yet) come next.
    void Prefer(int first, int last);
    // The (row, channels in use) counted since the last call.
    std::vector<std::pair<int, int>> Take();

private:
    void Run(int from);
    int NextRow(std::vector<bool>& done, int& next);

    const std::vector<std::string> paths_;
    const std::function<void()> ready_;
    std::mutex mutex_;
    bool stop_ = false;
    int preferFirst_ = 0;
    int preferLast_ = -1;
    std::vector<std::pair<int, int>> counted_;
    std::thread thread_; // last: starts when everything above is made
};

} // namespace tq::ui
