// The exchange primitives of the radio dialogue over one port: TxCommand
// (send a command line, collect the reply under the 2000 ms limit), Wait,
// TxEnd and the block read and block write exchanges. They block the calling
// thread, on the port with a deadline or in a sleep, and never spin. One
// exchange at a time: a link and its port belong to one thread.
#pragma once

#include "link/Port.h"
#include "link/Reply.h"
#include "link/Trace.h"

#include <string>
#include <string_view>

namespace tq::link {

// How a transfer ended. Each failure stops the transfer at once; no end
// command follows it.
enum class Outcome {
    Success,            // completed, end command sent
    CommunicationError, // a time-out, a wrong length, no "OK", an unknown model code
    ComPortError,       // an exchange failed on the port itself ("False00")
    PortNotOpened,      // the port could not be opened; nothing was sent
    RecordRejected,     // a record read from the radio was rejected by its codec
};

// The message for an outcome: "", "Communication Error" or "COM Port Error"
// (the last for all three port and record failures).
const char* OutcomeMessage(Outcome outcome);
// The failure rule of the transfers: a port failure is a COM port error,
// anything else (no reply, a wrong reply) a communication failure.
Outcome FailureOf(const Reply& reply);

struct BlockReply {
    bool accepted = false;
    Reply reply;      // TxCommand's value
    std::string data; // the 32 digits of an accepted read
};

class RadioLink {
public:
    explicit RadioLink(Port& port, DialogueTrace* trace = nullptr) : port_(port), trace_(trace) {}

    Port& port() { return port_; }

    // Opens the port when it is not open. False when that fails.
    bool EnsureOpen();

    // Sends command (ending with CR) and returns everything received after it
    // once the reply is complete, a NoReply failure when no complete reply
    // came within 2000 ms, or a PortFailed one when the port failed (the port
    // is then closed, so that the next transfer opens the device afresh).
    // expectedLength (0 for none) is the length of a good reply; it lets the
    // port gather the reply before waking. Once more has arrived than it (or,
    // without it, than the echo and the longest answer), no reply can be
    // accepted any more: the exchange stops reading and returns what came,
    // which the exchanges reject as a wrong length. The reply begins with the
    // echo of command: characters ahead of it are dropped (noted in the
    // trace); a reply without the echo is returned as it came, and the
    // exchanges reject it.
    Reply TxCommand(std::string_view command, size_t expectedLength = 0);
    // Returns after at least ms milliseconds.
    void Wait(int ms);
    // The end command, its reply ignored, then Wait(10).
    void TxEnd();

    // Each exchange accepts only a reply that begins with the echo of its own
    // command. Accepted when the reply is exactly 44 characters long.
    BlockReply ReadBlock(int address);
    // Accepted when the reply is exactly 46 characters long and ends "OK" CR LF.
    BlockReply WriteBlock(int address, std::string_view digits);
    // Accepted when the reply is the echo and "OK" CR LF (identify, end).
    BlockReply SendExpectingOk(std::string_view command);

    void Note(std::string_view text);

private:
    Reply PortFailed(const std::string& received);
    // A reply collected in full (or cut off as too long), traced.
    Reply Collected(std::string reply, bool tooLong);

    Port& port_;
    DialogueTrace* trace_;
};

} // namespace tq::link
