// The virtual radio's 8 KiB memory: the identification block at 0x0000, the
// settings, VFO rows, channels and dialer memories at the radio's addresses;
// filled from an image and written out as a clone file.
#pragma once

#include "core/Image.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::emulator {

inline constexpr int kMemorySize = 0x2000;
inline constexpr int kBlockSize = 16;

struct RadioMemory {
    std::array<std::uint8_t, kMemorySize> bytes{};

    // Byte 2 of the identification block carries the image kind ("AA" for
    // kind A, "00" for kind 0), byte 3 the model code ("AA", "55", "33" for
    // T, E, J). Identification never reports variant A; such a radio is
    // given the T code.
    void SetIdentity(int variant, bool kindA);
    // The variant the model code names (T when it names none) and the kind.
    int Variant() const;
    bool KindA() const;

    // Whether address starts a block inside the memory.
    static bool IsBlockAddress(int address);
    // The block's 32 upper-case hex digits.
    std::string BlockDigits(int address) const;
    // Stores 32 hex digits (either case); false, storing nothing, when the
    // text is not 32 hex digits or the address starts no block.
    bool StoreBlockDigits(int address, std::string_view digits);
};

// The memory a radio holds after Write Settings and Write Memory of image,
// with the identity of the image's variant and kind.
RadioMemory MemoryFromImage(const Image& image);
// The memory of a new image (File > New) of that variant and kind.
RadioMemory NewRadioMemory(int variant, bool kindA);

// The 419 lines of the clone file of the memory: header from the identity,
// the blocks as they stand, the dialer memories as text.
std::vector<std::string> CloneFileLines(const RadioMemory& memory);
// Writes those lines with CR LF through a temporary file renamed over path.
bool WriteCloneFileLines(const std::vector<std::string>& lines, const std::string& path,
                         std::string& error);

} // namespace tq::emulator
