#include "link/RadioLink.h"

#include "link/Protocol.h"

#include <QLoggingCategory>

#include <algorithm>
#include <optional>

namespace tq::link {

namespace {

Q_LOGGING_CATEGORY(lcDialogue, "link.dialogue", QtInfoMsg)

// The time the line needs to carry an echo of `length` characters at 9600
// bit/s (10 bits a character), and the leeway a busy machine needs beyond it.
Clock::duration EchoTime(size_t length) {
    return std::chrono::microseconds(1042) * static_cast<int>(length) +
           std::chrono::milliseconds(20);
}

// The reply from the echo on, or all of it while the echo is not in.
std::string_view FromEcho(std::string_view received, std::string_view command) {
    const size_t at = received.find(command);
    return at == std::string_view::npos ? received : received.substr(at);
}

} // namespace

const char* OutcomeMessage(Outcome outcome) {
    switch (outcome) {
    case Outcome::Success:
        return "";
    case Outcome::CommunicationError:
        return "Communication Error";
    case Outcome::ComPortError:
    case Outcome::PortNotOpened:
    case Outcome::RecordRejected:
        return "COM Port Error";
    }
    return "";
}

std::string_view Reply::Text() const {
    switch (failure) {
    case ReplyFailure::None:
        break;
    case ReplyFailure::NoReply:
        return kNoReply;
    case ReplyFailure::PortFailed:
        return kPortFailed;
    }
    return received;
}

Outcome FailureOf(const Reply& reply) {
    return reply.failure == ReplyFailure::PortFailed ? Outcome::ComPortError
                                                     : Outcome::CommunicationError;
}

bool RadioLink::EnsureOpen() {
    if (port_.IsOpen()) {
        // A dialogue starts with an empty input: what is there is left from
        // an earlier one. A port that failed meanwhile fails the first
        // exchange, as it always has.
        port_.DiscardInput();
        return true;
    }
    if (port_.Open()) {
        return true;
    }
    Note("cannot open " + port_.DeviceName() + ": " + port_.ErrorText());
    return false;
}

Reply RadioLink::PortFailed(const std::string& received) {
    const Reply failed{received, ReplyFailure::PortFailed};
    if (trace_) {
        trace_->OnReply(failed);
        trace_->OnNote(port_.ErrorText());
    }
    qCDebug(lcDialogue) << "port failed:" << port_.ErrorText().c_str();
    port_.Close();
    return failed;
}

Reply RadioLink::TxCommand(std::string_view command, size_t expectedLength) {
    // Characters left over from an earlier exchange belong to no reply.
    std::string stale;
    if (!port_.ReadAvailable(stale)) {
        return PortFailed({});
    }
    if (!stale.empty()) {
        qCDebug(lcDialogue) << "dropped" << stale.size() << "stale characters";
    }
    if (trace_) {
        trace_->OnSent(command);
    }
    qCDebug(lcDialogue) << "sent" << ShowControls(command).c_str();
    std::string received;
    if (!port_.Write(command)) {
        return PortFailed(received);
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReplyLimitMs);
    const size_t longest = expectedLength > 0 ? expectedLength : command.size() + kLongestAnswer;
    // The line echoes the command at once, so a reply that seems complete
    // without it gets only the time the echo needs to come in: characters
    // ahead of the echo are the rest of an answer to someone else's command
    // (a program ended in the middle of an exchange), never ours.
    std::optional<Clock::time_point> echoLimit;
    for (;;) {
        const std::string_view reply = FromEcho(received, command);
        // Nothing can complete the reply before it is more than three
        // characters longer than the echo.
        const size_t least = command.size() + 4;
        size_t wanted = reply.size() < least ? least - reply.size() : 1;
        if (expectedLength > reply.size()) {
            wanted = std::max(wanted, expectedLength - reply.size());
        }
        // Waiting for an echo that is overdue ends at its limit.
        const bool echoDue = echoLimit && reply.size() == received.size() &&
                             IsReplyComplete(received, command.size());
        const auto until = echoDue ? std::min(*echoLimit, deadline) : deadline;
        const WaitResult waited = port_.WaitForData(until, wanted);
        if (waited == WaitResult::Failed || !port_.ReadAvailable(received)) {
            return PortFailed(received);
        }
        const auto now = Clock::now();
        // What came up to the limit still counts; a line that keeps
        // chattering past it does not keep the exchange alive.
        const bool timeUp =
            (waited == WaitResult::TimedOut && until == deadline) || now >= deadline;
        const size_t echoAt = received.find(command);
        if (echoAt != std::string::npos) {
            const std::string_view answer = std::string_view(received).substr(echoAt);
            if (IsReplyComplete(answer, command.size()) || answer.size() > longest) {
                if (echoAt > 0) {
                    Note("dropped " + std::to_string(echoAt) + " characters ahead of the echo: " +
                         ShowControls(std::string_view(received).substr(0, echoAt)));
                }
                return Collected(std::string(answer), answer.size() > longest &&
                                                          !IsReplyComplete(answer, command.size()));
            }
        } else if (IsReplyComplete(received, command.size()) ||
                   received.size() > longest + kWriteReplyLength) {
            if (!echoLimit) {
                echoLimit = now + EchoTime(command.size());
            } else if (now >= *echoLimit || received.size() > longest + kWriteReplyLength) {
                // Echoed as something else: the reply the exchanges reject.
                return Collected(received, false);
            }
        }
        if (timeUp) {
            const Reply none{received, ReplyFailure::NoReply};
            if (trace_) {
                trace_->OnReply(none);
            }
            qCDebug(lcDialogue) << "no complete reply:" << ShowControls(received).c_str();
            return none;
        }
    }
}

Reply RadioLink::Collected(std::string reply, bool tooLong) {
    if (trace_) {
        trace_->OnReply({reply});
    }
    if (tooLong) {
        // A line that floods (a babbling radio, a broken cable) would
        // otherwise be collected until the limit.
        qCDebug(lcDialogue) << "reply too long:" << reply.size() << "characters";
    } else {
        qCDebug(lcDialogue) << "received" << ShowControls(reply).c_str();
    }
    return {std::move(reply)};
}

void RadioLink::Wait(int ms) {
    port_.Pause(std::chrono::milliseconds(ms));
}

void RadioLink::TxEnd() {
    // The reply is dropped, but a port failure here still closes the port.
    TxCommand(kEndCommand, kEndCommand.size() + 4);
    Wait(10);
}

BlockReply RadioLink::ReadBlock(int address) {
    BlockReply result;
    result.reply = TxCommand(ReadCommand(address), kReadReplyLength);
    result.accepted = !result.reply.Failed() &&
                      IsEchoOf(result.reply.received, ReadCommand(address)) &&
                      result.reply.received.size() == kReadReplyLength;
    if (result.accepted) {
        result.data = std::string(ReadReplyData(result.reply.received));
    }
    return result;
}

BlockReply RadioLink::WriteBlock(int address, std::string_view digits) {
    const std::string command = WriteCommand(address, digits);
    BlockReply result;
    result.reply = TxCommand(command, kWriteReplyLength);
    const std::string& received = result.reply.received;
    result.accepted = !result.reply.Failed() && IsEchoOf(received, command) &&
                      received.size() == kWriteReplyLength && received.ends_with("OK\r\n");
    return result;
}

BlockReply RadioLink::SendExpectingOk(std::string_view command) {
    BlockReply result;
    result.reply = TxCommand(command, command.size() + 4);
    result.accepted = !result.reply.Failed() && IsEchoOf(result.reply.received, command) &&
                      IsOkReply(result.reply.received, command.size());
    return result;
}

void RadioLink::Note(std::string_view text) {
    if (trace_) {
        trace_->OnNote(text);
    }
    // The copy supplies the terminating null that a string_view does not guarantee.
    qCDebug(lcDialogue) << std::string(text).c_str();
}

} // namespace tq::link
