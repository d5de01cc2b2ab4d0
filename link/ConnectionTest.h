// The connection test: the identification dialogue alone, on one port,
// reading nothing else and writing nothing, and what it found: the radio's
// model and image kind, or why there is no radio to be seen.
#pragma once

#include "link/Port.h"
#include "link/Trace.h"

#include <string>

namespace tq::link {

enum class ConnectionFinding {
    Answered,   // the radio named its model
    NotPresent, // no such device
    Permission, // the user may not open it
    InUse,      // another program holds it
    PortFailed, // the port failed otherwise
    NoAnswer,   // nothing came back but the cable's echo
    Garbled,    // something came back, but not the radio's answer
};

struct ConnectionResult {
    ConnectionFinding finding = ConnectionFinding::NoAnswer;
    int variant = 0; // Answered: 0..2 (T, E, J)
    bool kindA = false;
    std::string device;
    std::string group;      // Permission: the group that may open it, may be empty
    std::string systemText; // PortFailed: the system's words
};

// Runs the identification dialogue on port (opened when closed, left open).
ConnectionResult TestConnection(Port& port, DialogueTrace* trace = nullptr);

// What a communication failure on the identification was, from what was
// sent and received: only (a part of) the echo is no answer.
ConnectionFinding ClassifySilence(const std::string& sent, const std::string& received);

// One line in English: "TQ-380 E, image kind A on /dev/ttyUSB0", or the
// cause and what to do about it.
std::string ConnectionText(const ConnectionResult& result);

// A port that remembers what went through it, in front of another.
class ListeningPort final : public Port {
public:
    explicit ListeningPort(Port& target) : target_(target) {}

    bool Open() override { return target_.Open(); }
    void Close() override { target_.Close(); }
    bool IsOpen() const override { return target_.IsOpen(); }
    bool Write(std::string_view data) override;
    bool ReadAvailable(std::string& received) override;
    WaitResult WaitForData(Clock::time_point deadline, size_t wanted) override {
        return target_.WaitForData(deadline, wanted);
    }
    void Pause(std::chrono::milliseconds duration) override { target_.Pause(duration); }
    std::string DeviceName() const override { return target_.DeviceName(); }
    std::string ErrorText() const override { return target_.ErrorText(); }
    PortFailure Failure() const override { return target_.Failure(); }

    const std::string& Sent() const { return sent_; }
    const std::string& Received() const { return received_; }
    void Forget() {
        sent_.clear();
        received_.clear();
    }

private:
    Port& target_;
    std::string sent_;
    std::string received_;
};

} // namespace tq::link
