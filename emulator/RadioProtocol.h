// The radio's side of the serial dialogue: it collects command lines (ended
// by CR) and answers each as the radio does, misbehaving where a fault plan
// says so. The cable's echo is not its business (the line does that).
#pragma once

#include "emulator/RadioMemory.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tq::emulator {

// Faults for tests; commands count from 1.
struct FaultPlan {
    int silentAfter = -1;       // no answer to any command after this many
    std::set<int> shortReplies; // the answer lacks its first character
    std::set<int> noOk;         // a write or identify is answered "NG" CR LF
    std::set<int> hangUps;      // the line is closed at this command
    std::set<int> dropWrites;   // a write is answered "OK" but not stored
    std::set<int> floods;       // no answer, but characters without end instead

    bool operator==(const FaultPlan&) const = default;
};

// Adds one `--fault` value (silent-after=N, short=N, no-ok=N, hangup=N,
// drop-write=N, flood=N).
bool ParseFault(std::string_view faultText, FaultPlan& plan, std::string& error);

struct Reaction {
    std::string answer;  // what the radio sends back, possibly nothing
    bool hangUp = false; // close the line instead of answering
    bool ended = false;  // an end command was answered
    // Send characters without end, until the computer sends again.
    bool flood = false;
};

class RadioProtocol {
public:
    RadioProtocol(RadioMemory& memory, FaultPlan faults)
        : memory_(memory), faults_(std::move(faults)) {}

    // One character from the line. When it ends a command, what the radio
    // does about that command.
    std::optional<Reaction> Receive(char c);
    // From the next command on, misbehaves as `faults` say (the count goes on).
    void SetFaults(FaultPlan faults) { faults_ = std::move(faults); }
    // Command lines received so far (without CR).
    int CommandCount() const { return count_; }
    const std::string& LastCommand() const { return last_; }

private:
    Reaction Answer(std::string_view line);

    RadioMemory& memory_;
    FaultPlan faults_;
    std::string line_;
    std::string last_;
    int count_ = 0;
};

} // namespace tq::emulator
