// Small helpers the transfer procedures share.
#pragma once

#include "link/Protocol.h"
#include "link/Transfers.h"

#include <optional>

namespace tq::link::detail {

inline constexpr int kPause = 10;      // Wait(10) between exchanges
inline constexpr int kLongPause = 100; // before the second line of a VFO row

inline Outcome Finish(TransferObserver& observer, Outcome outcome) {
    observer.OnFinished(outcome);
    return outcome;
}

// The identification that begins a write and model identification, and the
// pause after it. On failure, the outcome to finish with.
inline std::optional<Outcome> Identify(RadioLink& link) {
    const BlockReply identified = link.SendExpectingOk(kIdentifyCommand);
    if (!identified.accepted) {
        return FailureOf(identified.reply);
    }
    link.Wait(kPause);
    return std::nullopt;
}

// Writes one block; on success tells the observer.
inline bool WriteAndReport(RadioLink& link, const Block& block, TransferObserver& observer,
                           std::string& reply) {
    BlockReply written = link.WriteBlock(block.address, block.digits);
    reply = std::move(written.reply);
    if (written.accepted) {
        observer.OnBlockWritten(block);
    }
    return written.accepted;
}

} // namespace tq::link::detail
