// The blocks of an image that the transfers exchange, in the order they go
// over the line: where each lies and what it holds. The settings transfers
// and the memory transfers walk these lists; the addresses come from the
// memory map.
#pragma once

#include "core/Image.h"
#include "link/Transfers.h"

#include <vector>

namespace tq::link {

enum class BlockHolds { SettingsLine1, SettingsLine2, VfoRow, Channel, DialMemory };

struct BlockPlace {
    int address = 0;
    BlockHolds holds = BlockHolds::SettingsLine1;
    int record = 0; // the VFO row, the channel or the dialer memory
    int line = 0;   // 0 the record's first block, 1 its second

    bool operator==(const BlockPlace&) const = default;
};

// The two settings lines, the first vfoRows VFO rows (two blocks each) and the
// nine dialer memories. Write Settings sends three VFO rows, Read Settings
// reads two.
std::vector<BlockPlace> SettingsBlockList(int vfoRows);
// Channels 0..199, two blocks each.
std::vector<BlockPlace> MemoryBlockList();

// Each place's 32 digits, in the list's order, encoded from a copy of the
// image: the settings lines as they stand (the caller makes them first), the
// records through their encoders.
std::vector<Block> EncodeBlocks(Image work, const std::vector<BlockPlace>& places);

} // namespace tq::link
