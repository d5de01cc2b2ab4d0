// The virtual radio with its programming cable on a pseudo-terminal: every
// character received is echoed, every command line is answered by the
// radio's side of the protocol, optionally paced as a 9600 bit/s line.
#pragma once

#include "emulator/RadioMemory.h"
#include "emulator/RadioProtocol.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tq::emulator {

using Clock = std::chrono::steady_clock;

struct RadioOptions {
    // Pace echo and answers as one 9600 bit/s wire shared by both ends: each
    // character holds it for 10 bits, the echo being the sent character
    // itself as the other end hears it.
    bool lineRate = false;
    FaultPlan faults;
    // Written as a clone file after every end command and when the radio stops.
    std::string dumpPath;
    // Told of a dump that could not be written.
    std::function<void(const std::string&)> onDumpError;
};

struct ReceivedCommand {
    std::string text; // without CR
    Clock::time_point at;
};

class VirtualRadio {
public:
    VirtualRadio(RadioMemory memory, RadioOptions options);
    ~VirtualRadio();
    VirtualRadio(const VirtualRadio&) = delete;
    VirtualRadio& operator=(const VirtualRadio&) = delete;

    // Creates the pseudo-terminal and a symbolic link to it at linkPath (an
    // existing symbolic link there is replaced, anything else is refused).
    bool Open(const std::string& linkPath, std::string& error);
    // The current line's device; a hang-up fault replaces it.
    const std::string& DevicePath() const { return devicePath_; }
    const std::string& LinkPath() const { return linkPath_; }

    // Serves the line until Stop() or until stopFd (if any) becomes readable,
    // then writes the dump. A hang-up fault closes the line; the radio then
    // answers on a new pseudo-terminal behind the same link.
    void Run(int stopFd = -1);
    // Run() on a thread of the radio's own.
    void Start();
    // Ends Run(); joins the thread of Start().
    void Stop();

    // Changes the fault plan while the radio runs, so that a test can let a
    // radio that failed behave again on the same line.
    void SetFaults(FaultPlan faults);

    bool HungUp() const;
    std::vector<ReceivedCommand> Commands() const;
    RadioMemory Memory() const;

private:
    struct Outgoing {
        Clock::time_point at;
        char c;
        bool hangUp;
    };

    void Receive(const char* data, size_t size);
    void QueueFlood();
    void StopFlood();
    void WriteDump();
    void CloseLine();
    bool OpenLine(std::string& error);
    // Hangs up: a new line behind the link, the old one closed.
    bool ReplaceLine();
    bool OwnsLink() const;

    RadioMemory memory_;
    RadioOptions options_;
    RadioProtocol protocol_;
    mutable std::mutex mutex_; // memory_, protocol_, commands_, hungUp_
    std::vector<ReceivedCommand> commands_;
    bool hungUp_ = false;

    std::vector<Outgoing> queue_; // in time order; sent from queueHead_
    size_t queueHead_ = 0;
    Clock::time_point wireFree_{};
    bool closing_ = false;
    bool flooding_ = false;    // a flood fault: characters without end
    bool floodQueued_ = false; // what is left in the queue is flood

    int master_ = -1;
    int holder_ = -1; // keeps the terminal alive between clients
    int stopRead_ = -1;
    int stopWrite_ = -1;
    std::string devicePath_;
    std::string linkPath_;
    std::thread thread_;
};

} // namespace tq::emulator
