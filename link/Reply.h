// What one exchange of the radio dialogue gave: the characters received
// after the command, or why there is no reply.
#pragma once

#include <string>
#include <string_view>

namespace tq::link {

// How an exchange ended without a reply: no complete reply within 2000 ms
// (the dialogue's "False01"), or the port itself failed ("False00").
enum class ReplyFailure { None, NoReply, PortFailed };

// What one exchange gave.
struct Reply {
    std::string received; // everything received after the command
    ReplyFailure failure = ReplyFailure::None;

    bool Failed() const { return failure != ReplyFailure::None; }
    // The exchange's value as the dialogue names it: what was received,
    // "False01" or "False00".
    std::string_view Text() const;
};

} // namespace tq::link
