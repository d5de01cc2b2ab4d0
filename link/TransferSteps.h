// Small helpers the transfer procedures share.
#pragma once

#include "link/Transfers.h"

namespace tq::link::detail {

inline constexpr int kPause = 10;      // Wait(10) between exchanges
inline constexpr int kLongPause = 100; // before the second line of a VFO row

inline Outcome Finish(TransferObserver& observer, Outcome outcome) {
    observer.OnFinished(outcome);
    return outcome;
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
