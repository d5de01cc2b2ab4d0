// The soak's parts: the transfers and faults it draws from, the process
// figures it watches, and one transfer against the virtual radio with every
// check that follows it.
#pragma once

#include "core/Image.h"
#include "emulator/VirtualRadio.h"
#include "link/RadioLink.h"
#include "link/SerialPort.h"
#include "link/Transfers.h"

#include <array>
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

// The whole link as a program has it, but with the pauses between
// exchanges skipped: the soak runs at full speed.
class UnpacedPort final : public link::Port {
public:
    explicit UnpacedPort(std::string device) : port_(std::move(device)) {}
    bool Open() override { return port_.Open(); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    bool Write(std::string_view data) override { return port_.Write(data); }
    bool ReadAvailable(std::string& received) override { return port_.ReadAvailable(received); }
    link::WaitResult WaitForData(link::Clock::time_point deadline, size_t wanted) override {
        return port_.WaitForData(deadline, wanted);
    }
    void Pause(std::chrono::milliseconds) override {}
    std::string DeviceName() const override { return port_.DeviceName(); }
    std::string ErrorText() const override { return port_.ErrorText(); }

private:
    link::SerialPort port_;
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
