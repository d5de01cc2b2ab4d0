/*
 * Holds the radio's memory as raw bytes and converts it from an image and into the lines of a
 * clone file. Records pass through StoreBlockDigits and BlockDigits as 16-byte blocks written in
 * 32 hex digits, and the codecs translate between such digits and image fields. Filling and
 * dumping use the same address functions, so a change to the map reaches both.
 */
#include "emulator/RadioMemory.h"

#include "codec/DialCodec.h"
#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"
#include "core/Tables.h"
#include "files/CloneFile.h"
#include "files/SafeWrite.h"

#include <charconv>
#include <cstring>

namespace tq::emulator {

namespace {

constexpr int kKindByte = 2;
constexpr int kModelByte = 3;
// Indexed by variant, with three codes for four variants; SetIdentity and Variant both stop at 3
// for that reason.
constexpr std::uint8_t kModelCodes[] = {0xAA, 0x55, 0x33};

// The radio's own map: where each record lies.
constexpr int kSettings1 = 0x00E0;
constexpr int kSettings2 = 0x00F0;
constexpr int VfoAddress(int row, int line) {
    return 0x0100 + 0x20 * row + 0x10 * line;
}
constexpr int ChannelAddress(int channel, int line) {
    return 0x0200 + 0x20 * channel + 0x10 * line;
}
constexpr int DialAddress(int memory) {
    return 0x1F00 + 0x10 * memory;
}
constexpr int kVfoRows = 3;

void Store(RadioMemory& memory, int address, const std::string& digits) {
    // The encoders always give 32 hex digits; a block they could not fill is
    // left as it was rather than half written.
    memory.StoreBlockDigits(address, digits);
}

} // namespace

void RadioMemory::SetIdentity(int variant, bool kindA) {
    bytes[kKindByte] = kindA ? 0xAA : 0x00;
    // Variant 3 has no code of its own and is stored as variant 0, so Variant() later returns 0
    // for it.
    bytes[kModelByte] = kModelCodes[variant >= 0 && variant < 3 ? variant : 0];
}

int RadioMemory::Variant() const {
    for (int variant = 0; variant < 3; ++variant) {
        if (bytes[kModelByte] == kModelCodes[variant]) {
            return variant;
        }
    }
    return 0;
}

bool RadioMemory::KindA() const {
    return bytes[kKindByte] == 0xAA;
}

// The last block starts at 0x1FF0; 0x2000 is past the end and 0x00E8 is inside a block, so both
// are refused.
bool RadioMemory::IsBlockAddress(int address) {
    return address >= 0 && address < kMemorySize && address % kBlockSize == 0;
}

// Does not check the address: the caller must pass one that IsBlockAddress accepts, or the loop
// reads outside the array. The high half of a byte comes first, so 0x3C gives "3C".
std::string RadioMemory::BlockDigits(int address) const {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    for (int i = 0; i < kBlockSize; ++i) {
        const std::uint8_t byte = bytes[static_cast<size_t>(address + i)];
        digits += kDigits[byte >> 4];
        digits += kDigits[byte & 0xF];
    }
    return digits;
}

bool RadioMemory::StoreBlockDigits(int address, std::string_view digits) {
    if (!IsBlockAddress(address) || digits.size() != 2 * kBlockSize) {
        return false;
    }
    // Digits are parsed into a separate block and copied only once all 16 pairs are good, so a bad
    // pair near the end leaves the memory unchanged.
    std::array<std::uint8_t, kBlockSize> block{};
    for (int i = 0; i < kBlockSize; ++i) {
        const char* pair = digits.data() + 2 * i;
        const auto [end, ec] = std::from_chars(pair, pair + 2, block[static_cast<size_t>(i)], 16);
        // from_chars stops at the first character that is no digit: "1G" parses as 1 without an
        // error, and only the end check rejects it.
        if (ec != std::errc() || end != pair + 2) {
            return false;
        }
    }
    std::memcpy(&bytes[static_cast<size_t>(address)], block.data(), block.size());
    return true;
}

RadioMemory MemoryFromImage(const Image& image) {
    // MakeSettingsData works on this copy, since the caller's image is const. It has to run before
    // the two settings lines are read from the copy below.
    Image work = image;
    RadioMemory memory;
    memory.SetIdentity(work.Variant(), work.CloneKindA);
    MakeSettingsData(work);
    Store(memory, kSettings1, work.SettingsLine1);
    Store(memory, kSettings2, work.SettingsLine2);
    for (int row = 0; row < kVfoRows; ++row) {
        Store(memory, VfoAddress(row, 0), MakeVFOData1(work, row));
        Store(memory, VfoAddress(row, 1), MakeVFOData2(work, row));
    }
    for (int k = 0; k < kDialCount; ++k) {
        Store(memory, DialAddress(k), MakeDialData(work, k));
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Store(memory, ChannelAddress(channel, 0), MakeMemData1(work, channel));
        Store(memory, ChannelAddress(channel, 1), MakeMemData2(work, channel));
    }
    return memory;
}

RadioMemory NewRadioMemory(int variant, bool kindA) {
    return MemoryFromImage(StartUpImage(variant, kindA));
}

std::vector<std::string> CloneFileLines(const RadioMemory& memory) {
    std::vector<std::string> lines;
    // The header follows the identity bytes, not the image the memory came from, so a memory made
    // for variant 3 gets the header of variant 0.
    lines.emplace_back(FileHeader[static_cast<size_t>(memory.Variant())]
                                 [static_cast<size_t>(KindColumn(memory.KindA()))]);
    lines.push_back(memory.BlockDigits(kSettings1));
    lines.push_back(memory.BlockDigits(kSettings2));
    for (int row = 0; row < kVfoRows; ++row) {
        lines.push_back(memory.BlockDigits(VfoAddress(row, 0)));
        lines.push_back(memory.BlockDigits(VfoAddress(row, 1)));
    }
    // Scratch image: each dialer block is decoded into it just to read the text back from txtDial.
    Image dial;
    for (int k = 0; k < kDialCount; ++k) {
        UpDateDialData(dial, memory.BlockDigits(DialAddress(k)), k);
        std::string text = dial.settings.txtDial[static_cast<size_t>(k)];
        // Makes the line exactly 32 characters: a 5-character text gets 27 Z's, and a longer one
        // would be cut.
        text.resize(32, 'Z');
        lines.push_back(std::move(text));
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        lines.push_back(memory.BlockDigits(ChannelAddress(channel, 0)));
        lines.push_back(memory.BlockDigits(ChannelAddress(channel, 1)));
    }
    lines.emplace_back(FileTrailer);
    return lines;
}

bool WriteCloneFileLines(const std::vector<std::string>& lines, const std::string& path,
                         std::string& error) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        // The last line gets its CR LF as well.
        bytes += "\r\n";
    }
    if (!WriteFileReplacing(path, bytes)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace tq::emulator
