// The soak's parts: the transfers and faults it draws from, the process
// figures it watches, and one transfer against the virtual radio with every
// check that follows it.
#pragma once

#include "core/Image.h"
#include "emulator/VirtualRadio.h"
#include "link/RadioLink.h"
#include "link/SerialPort.h"
#include "link/Transfers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tq::soak {

enum class Kind { ReadMemory, WriteMemory, ReadSettings, WriteSettings, Identify };

struct TransferKind {
    Kind kind;
    const char* name;
    int endCommand; // the end command's number in a clean run: its length
};
const std::vector<TransferKind>& TransferKinds();

enum class Fault { Short, NoOk, HangUp, DropWrite, Silent, Flood };
inline constexpr size_t kFaultKinds = 6;
const char* FaultName(Fault fault);

struct PlannedFault {
    Fault fault;
    int command; // counted from 1 within the transfer
};
// The commands of the transfer at which the fault can strike.
std::vector<int> CommandsFor(const TransferKind& kind, Fault fault);

struct Resources {
    int fds = 0;
    int threads = 0;
    long rssKib = 0;
};
Resources MeasureResources();
// Resident memory may move this much between checkpoints (allocator pages).
inline constexpr long kRssSlackKib = 4096;

// How long the soak waits for a reply before it counts as missing. The
// virtual radio on the same machine answers within a fraction of a
// millisecond, so only a fault (a short reply, a silent radio) ever reaches
// this; at the programs' two seconds those waits would take most of the run.
inline constexpr auto kSoakReplyLimit = std::chrono::milliseconds(100);

// The whole link as a program has it, but with the pauses between
// exchanges skipped and the reply time-out shortened: the soak runs at full
// speed.
class UnpacedPort final : public link::Port {
public:
    explicit UnpacedPort(std::string device) : port_(std::move(device)) {}
    bool Open() override { return port_.Open(); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    bool Write(std::string_view data) override { return port_.Write(data); }
    bool ReadAvailable(std::string& received) override { return port_.ReadAvailable(received); }
    link::WaitResult WaitForData(link::Clock::time_point deadline, size_t wanted) override {
        // One exchange waits with one deadline, over several calls.
        if (deadline != exchangeDeadline_) {
            exchangeDeadline_ = deadline;
            shortDeadline_ = std::min(deadline, link::Clock::now() + kSoakReplyLimit);
        }
        return port_.WaitForData(shortDeadline_, wanted);
    }
    void Pause(std::chrono::milliseconds) override {}
    std::string DeviceName() const override { return port_.DeviceName(); }
    std::string ErrorText() const override { return port_.ErrorText(); }

private:
    link::SerialPort port_;
    link::Clock::time_point exchangeDeadline_{};
    link::Clock::time_point shortDeadline_{};
};

class Soak {
public:
    explicit Soak(std::string linkPath);

    // One transfer, with the fault if any, and its checks.
    void Run(const TransferKind& kind, std::optional<PlannedFault> fault);
    // A fresh radio at the same path holding what the old one held (as
    // after a hang-up, the cable plugged in again).
    void ReplaceRadio();
    int Failures() const { return failures_; }

private:
    struct Recorder;

    void Fail(const std::string& what);
    void CheckRead(const TransferKind& kind, const Image& image, const Image& before,
                   const Recorder& recorder, bool complete);
    void CheckWritten(const TransferKind& kind, const Image& image,
                      const emulator::RadioMemory& before, const Recorder& recorder,
                      std::optional<PlannedFault> fault, bool complete);
    void Recover(std::optional<PlannedFault> fault);

    std::string linkPath_;
    emulator::RadioMemory held_;
    std::unique_ptr<emulator::VirtualRadio> radio_;
    UnpacedPort port_;
    link::RadioLink link_;
    std::array<Image, 2> sources_; // written by turns
    int writes_ = 0;
    size_t transfers_ = 0;
    int failures_ = 0;
};

} // namespace tq::soak
