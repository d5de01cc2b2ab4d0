// A port that can be told, from any thread, to fail: the exchange in progress
// then ends within a fraction of a second instead of running to its limit, so
// the program can close in the middle of a transfer without waiting for it.
#pragma once

#include "link/Port.h"

#include <atomic>

namespace tq::ui {

class InterruptiblePort final : public link::Port {
public:
    explicit InterruptiblePort(const std::atomic<bool>& interrupted) : interrupted_(interrupted) {}

    // The port every call goes to; may be null (then nothing opens).
    void SetTarget(link::Port* target) { target_ = target; }

    bool Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool Write(std::string_view data) override;
    bool ReadAvailable(std::string& received) override;
    bool DiscardInput() override;
    link::WaitResult WaitForData(link::Clock::time_point deadline, size_t wanted) override;
    void Pause(std::chrono::milliseconds duration) override;
    std::string DeviceName() const override;
    std::string ErrorText() const override;
    link::PortFailure Failure() const override;

private:
    bool Interrupted() const { return interrupted_.load(std::memory_order_relaxed); }

    const std::atomic<bool>& interrupted_;
    link::Port* target_ = nullptr;
};

} // namespace tq::ui
