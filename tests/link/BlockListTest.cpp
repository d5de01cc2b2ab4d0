// The link's block lists against the virtual radio's own address plan: the
// two are written apart on purpose, so each checks the other.
#include "tests/support/TestImage.h"

#include "codec/SettingsCodec.h"
#include "emulator/RadioMemory.h"
#include "link/BlockList.h"
#include "link/MemoryMap.h"

#include <gtest/gtest.h>

#include <set>

namespace tq::test {
namespace {

using link::BlockHolds;
using link::BlockPlace;

// Blocks the link would send for an image are compared, address by address, with the memory the
// emulator builds from the same image. Settings and channel blocks are joined first, so a set of
// addresses shows any overlap between them and its size shows a missing block. The second test
// derives the read list from the written one.
TEST(BlockList, WrittenBlocksLandWhereTheRadioKeepsThem) {
    const Image image = MakeVariedImage(1, true);
    Image work = image;
    // Works on a copy, so the emulator is given the image without anything prepared for the link.
    MakeSettingsData(work);
    std::vector<link::Block> blocks =
        link::EncodeBlocks(work, link::SettingsBlockList(link::kVfoRowsWritten));
    const std::vector<link::Block> channels = link::EncodeBlocks(image, link::MemoryBlockList());
    blocks.insert(blocks.end(), channels.begin(), channels.end());

    const emulator::RadioMemory memory = emulator::MemoryFromImage(image);
    std::set<int> addresses;
    for (const link::Block& block : blocks) {
        EXPECT_TRUE(addresses.insert(block.address).second) << block.address;
        EXPECT_EQ(memory.BlockDigits(block.address), block.digits) << block.address;
    }
    // The 6 are two blocks each for the VFO, Call and Repeater rows.
    EXPECT_EQ(addresses.size(), 2u + 6u + kDialCount + 2u * kChannelCount);
}

TEST(BlockList, ReadSettingsSkipsOnlyTheRepeaterRow) {
    std::vector<BlockPlace> written = link::SettingsBlockList(link::kVfoRowsWritten);
    std::erase_if(written, [](const BlockPlace& place) {
        return place.holds == BlockHolds::VfoRow && place.record == RowRepeater;
    });
    EXPECT_EQ(link::SettingsBlockList(link::kVfoRowsRead), written);
}

} // namespace
} // namespace tq::test
