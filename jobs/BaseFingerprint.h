// Whether the radio still holds a changes base taken from a backup: a short
// read of the settings lines and a few channels the changes leave alone,
// compared with the base as a read of them would bring them. A backup of
// another radio of the same model, or one the keypad changed since, would
// otherwise make a changes write leave old contents on the radio while
// reporting success.
#pragma once

#include "core/Image.h"
#include "link/BlockList.h"
#include "link/ChangesWrite.h"

#include <optional>
#include <string>
#include <vector>

namespace tq::jobs {

// At 9600 bit/s a block read with its pause takes about 60 ms: the two
// settings lines and six channels come to about a second.
inline constexpr int kFingerprintChannels = 6;

// The blocks to read, in the order read: the settings lines, then both lines
// of up to kFingerprintChannels channels that no changed block touches,
// spread over the list, channels the base uses first.
std::vector<link::BlockPlace> FingerprintPlaces(const Image& image, const Image& base,
                                                link::WriteScope scope);

// The first block where the radio differs from the base.
struct FingerprintDifference {
    link::BlockPlace place;
    std::string baseDigits;  // the base, encoded as a write would send it
    std::string radioDigits; // what the radio answered
};

// Compares what the radio answered for `places` (received, in that order)
// with the base. Each record is decoded into a copy of the base and encoded
// again, so that bytes the codecs do not keep (the fixed pairs of the
// settings lines) do not count; a record the decoder rejects differs.
std::optional<FingerprintDifference> CompareFingerprint(const Image& base,
                                                        const std::vector<link::BlockPlace>& places,
                                                        const std::vector<link::Block>& received);

} // namespace tq::jobs
