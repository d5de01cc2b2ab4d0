/*
 * Lays out block addresses in transfer order and turns such a layout into the digits to send. The
 * two list functions fix the order, and EncodeBlocks walks whichever list it is given, passing
 * each place to EncodeBlock together with one shared working image. Encoding can modify that
 * image, so the order of a list affects the digits and not just the sequence on the line.
 */
#include "link/BlockList.h"

#include "codec/DialCodec.h"
#include "codec/MemCodec.h"
#include "codec/VfoCodec.h"
#include "link/MemoryMap.h"

namespace tq::link {

namespace {

std::string EncodeBlock(Image& work, const BlockPlace& place) {
    switch (place.holds) {
    case BlockHolds::SettingsLine1:
        return work.SettingsLine1;
    case BlockHolds::SettingsLine2:
        return work.SettingsLine2;
    case BlockHolds::VfoRow:
        // The first line's encoder also refreshes the Repeater-access row, so
        // the rows are encoded in the order they are sent.
        return place.line == 0 ? MakeVFOData1(work, place.record)
                               : MakeVFOData2(work, place.record);
    case BlockHolds::Channel:
        return place.line == 0 ? MakeMemData1(work, place.record)
                               : MakeMemData2(work, place.record);
    case BlockHolds::DialMemory:
        return MakeDialData(work, place.record);
    }
    return {};
}

} // namespace

// With vfoRows 3 the rows fill 0x0100 to 0x0150, two blocks per row.
std::vector<BlockPlace> SettingsBlockList(int vfoRows) {
    std::vector<BlockPlace> places = {{kSettingsBlock1, BlockHolds::SettingsLine1},
                                      {kSettingsBlock2, BlockHolds::SettingsLine2}};
    for (int row = 0; row < vfoRows; ++row) {
        for (int line = 0; line < 2; ++line) {
            places.push_back({VfoBlock(row, line), BlockHolds::VfoRow, row, line});
        }
    }
    for (int memory = 0; memory < kDialCount; ++memory) {
        places.push_back({DialBlock(memory), BlockHolds::DialMemory, memory});
    }
    return places;
}

// Channel 199's second block lies at 0x0200 + 0x20 * 199 + 0x10 = 0x1AF0, below the dialer
// memories at 0x1F00.
std::vector<BlockPlace> MemoryBlockList() {
    std::vector<BlockPlace> places;
    places.reserve(2 * kChannelCount);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int line = 0; line < 2; ++line) {
            places.push_back({ChannelBlock(channel, line), BlockHolds::Channel, channel, line});
        }
    }
    return places;
}

// Result i belongs to places[i]; WriteMemory and FindChangedBlocks pair the two by index.
std::vector<Block> EncodeBlocks(Image work, const std::vector<BlockPlace>& places) {
    std::vector<Block> blocks;
    blocks.reserve(places.size());
    for (const BlockPlace& place : places) {
        blocks.push_back({place.address, EncodeBlock(work, place)});
    }
    return blocks;
}

} // namespace tq::link
