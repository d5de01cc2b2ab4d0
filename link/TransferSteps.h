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

// Runs a decode into image and tells whether it marked the image changed;
// the image keeps the mark it had, or gets it from the decode.
template <typename Decode> bool Marks(Image& image, Decode&& decode) {
    const bool before = image.DataChanged;
    image.DataChanged = false;
    decode();
    const bool changed = image.DataChanged;
    image.DataChanged = before || changed;
    return changed;
}

// A piece the transfer makes itself (rather than decodes into the image):
// applied to the image, then reported.
inline void Deliver(Image& image, TransferObserver& observer, Piece piece) {
    ApplyPiece(image, piece);
    observer.OnPiece(piece);
}

// Writes one block; on success tells the observer.
inline bool WriteAndReport(RadioLink& link, const Block& block, TransferObserver& observer,
                           Reply& reply) {
    BlockReply written = link.WriteBlock(block.address, block.digits);
    reply = std::move(written.reply);
    if (written.accepted) {
        observer.OnBlockWritten(block);
    }
    return written.accepted;
}

} // namespace tq::link::detail
