#include "jobs/BaseFingerprint.h"

#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "link/MemoryMap.h"

#include <algorithm>

namespace tq::jobs {

namespace {

// Up to count entries of from, evenly spread, in ascending order.
void TakeSpread(const std::vector<int>& from, size_t count, std::vector<int>& into) {
    const size_t take = std::min(count, from.size());
    // With 10 entries and a count of 4 this takes indexes 0, 2, 5 and 7. As take never exceeds the
    // size, no entry repeats, and an empty list skips the division.
    for (size_t k = 0; k < take; ++k) {
        into.push_back(from[k * from.size() / take]);
    }
}

} // namespace

std::vector<link::BlockPlace> FingerprintPlaces(const Image& image, const Image& base,
                                                link::WriteScope scope) {
    std::vector<bool> touched(kChannelCount, false);
    for (const link::ChangedBlock& changed : link::FindChangedBlocks(image, base, scope)) {
        if (changed.place.holds == link::BlockHolds::Channel) {
            touched[static_cast<size_t>(changed.place.record)] = true;
        }
    }
    // A channel in use tells one radio from another; an empty one only when
    // the other radio uses it.
    std::vector<int> used;
    std::vector<int> empty;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!touched[static_cast<size_t>(channel)]) {
            (base.MemFlag[channel] ? used : empty).push_back(channel);
        }
    }
    std::vector<int> channels;
    TakeSpread(used, kFingerprintChannels, channels);
    // Empty channels only fill what the used ones left; the subtraction cannot wrap, since the
    // first call adds at most kFingerprintChannels.
    TakeSpread(empty, kFingerprintChannels - channels.size(), channels);
    std::sort(channels.begin(), channels.end());

    std::vector<link::BlockPlace> places = {
        {link::kSettingsBlock1, link::BlockHolds::SettingsLine1},
        {link::kSettingsBlock2, link::BlockHolds::SettingsLine2}};
    for (const int channel : channels) {
        for (int line = 0; line < 2; ++line) {
            places.push_back(
                {link::ChannelBlock(channel, line), link::BlockHolds::Channel, channel, line});
        }
    }
    return places;
}

std::optional<FingerprintDifference> CompareFingerprint(const Image& base,
                                                        const std::vector<link::BlockPlace>& places,
                                                        const std::vector<link::Block>& received) {
    // Starting from the base, a place with no block received keeps the base's content and shows no
    // difference by itself.
    Image radio = base;
    std::vector<std::string> raw(places.size());
    std::optional<size_t> rejected;
    for (size_t i = 0; i < places.size() && i < received.size(); ++i) {
        const link::BlockPlace& place = places[i];
        raw[i] = received[i].digits;
        switch (place.holds) {
        case link::BlockHolds::SettingsLine1:
            radio.SettingsLine1 = raw[i];
            break;
        case link::BlockHolds::SettingsLine2:
            radio.SettingsLine2 = raw[i];
            DecodeSettingsData(radio);
            break;
        case link::BlockHolds::Channel:
            if (place.line == 1 && !DecodeMemData(radio, raw[i - 1] + raw[i], place.record) &&
                !rejected) {
                rejected = i - 1;
            }
            break;
        case link::BlockHolds::VfoRow:
        case link::BlockHolds::DialMemory:
            break; // never among the places
        }
    }
    const std::vector<link::BlockPlace> all = link::WritePlaces(link::WriteScope::All);
    const std::vector<link::Block> radioBlocks = link::EncodeWrite(radio, link::WriteScope::All);
    const std::vector<link::Block> baseBlocks = link::EncodeWrite(base, link::WriteScope::All);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto at = std::find(all.begin(), all.end(), places[i]);
        if (at == all.end()) {
            continue;
        }
        const size_t n = static_cast<size_t>(at - all.begin());
        if (rejected == i || radioBlocks[n].digits != baseBlocks[n].digits) {
            // The first difference in place order wins, given as the base's encoded digits and the
            // radio's digits as received.
            return FingerprintDifference{places[i], baseBlocks[n].digits, raw[i]};
        }
    }
    return std::nullopt;
}

} // namespace tq::jobs
