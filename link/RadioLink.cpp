#include "link/RadioLink.h"

#include "link/Protocol.h"

#include <QLoggingCategory>

#include <algorithm>

namespace tq::link {

namespace {
Q_LOGGING_CATEGORY(lcDialogue, "link.dialogue", QtInfoMsg)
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
    for (;;) {
        // Nothing can complete the reply before it is more than three
        // characters longer than the echo.
        const size_t least = command.size() + 4;
        size_t wanted = received.size() < least ? least - received.size() : 1;
        if (expectedLength > received.size()) {
            wanted = std::max(wanted, expectedLength - received.size());
        }
        const WaitResult waited = port_.WaitForData(deadline, wanted);
        if (waited == WaitResult::Failed || !port_.ReadAvailable(received)) {
            return PortFailed(received);
        }
        // What came up to the limit still counts; a line that keeps
        // chattering past it does not keep the exchange alive.
        const bool timeUp = waited == WaitResult::TimedOut || Clock::now() >= deadline;
        if (IsReplyComplete(received, command.size())) {
            if (trace_) {
                trace_->OnReply({received});
            }
            qCDebug(lcDialogue) << "received" << ShowControls(received).c_str();
            return {received};
        }
        // A line that floods (a babbling radio, a broken cable) would
        // otherwise be collected until the limit.
        if (received.size() > longest) {
            if (trace_) {
                trace_->OnReply({received});
            }
            qCDebug(lcDialogue) << "reply too long:" << received.size() << "characters";
            return {received};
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

void RadioLink::Wait(int ms) {
    port_.Pause(std::chrono::milliseconds(ms));
}

void RadioLink::TxEnd() {
    TxCommand(kEndCommand, kEndCommand.size() + 4);
    Wait(10);
}

BlockReply RadioLink::ReadBlock(int address) {
    BlockReply result;
    result.reply = TxCommand(ReadCommand(address), kReadReplyLength);
    result.accepted = !result.reply.Failed() && result.reply.received.size() == kReadReplyLength;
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
    result.accepted = !result.reply.Failed() && received.size() == kWriteReplyLength &&
                      received.ends_with("OK\r\n");
    return result;
}

BlockReply RadioLink::SendExpectingOk(std::string_view command) {
    BlockReply result;
    result.reply = TxCommand(command, command.size() + 4);
    result.accepted = !result.reply.Failed() && IsOkReply(result.reply.received, command.size());
    return result;
}

void RadioLink::Note(std::string_view text) {
    if (trace_) {
        trace_->OnNote(text);
    }
    qCDebug(lcDialogue) << std::string(text).c_str();
}

} // namespace tq::link
