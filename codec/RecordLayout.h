// Byte positions of the 32-byte channel / VFO record, and the field readers
// and the first-block writer that the channel and the VFO codecs share.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tq::record {

// Bytes 0..15 form the first block, 16..31 the second.
inline constexpr int kFlags = 0; // bit 7 in use, bit 3 skip (channels only)
inline constexpr int kShiftDir = 1;
inline constexpr int kToneMode = 2; // low nibble
inline constexpr int kStep = 3;
inline constexpr int kFreq = 4;   // 4 packed-decimal bytes
inline constexpr int kOffset = 8; // 4 packed-decimal bytes, byte 8 not read
inline constexpr int kTxTone = 12;
inline constexpr int kRxTone = 13;
inline constexpr int kDcs = 14;
inline constexpr int kDcsCopy = 15;
inline constexpr int kName = 16; // 6 name codes (channels only)
inline constexpr int kNameLength = 6;
inline constexpr int kClock = 22;
inline constexpr int kBatterySave = 24;
inline constexpr int kPower = 25;
inline constexpr int kLockout = 26;
inline constexpr int kBlockBytes = 16;

// A decoded field in both forms; the text is one of the fixed labels.
struct Field {
    std::string_view text;
    double value = 0;
};

int ByteAt(std::string_view record, int byteIndex);
Field DecodeShift(std::string_view record);
Field DecodeToneMode(std::string_view record);
// Second digit of byte 4, bytes 5, ".", 6 and 7.
std::string FrequencyFieldText(std::string_view record);
// Byte 9, ".", bytes 10 and 11, with one leading "0" dropped.
std::string OffsetFieldText(std::string_view record);
Field DecodeClock(std::string_view record);

// The fields channels and VFO rows read alike: shift direction, tone mode,
// frequency (no skip mark), offset and clock shift.
void DecodeCommonFields(std::string_view record, std::span<std::string> text,
                        std::span<double> value);

// Whether the transmit tone, receive tone and DCS code all lie inside their
// tables, which DecodeTones needs.
bool TonesInRange(std::string_view record);

// Transmit tone, receive tone and DCS code (columns 3, 4, 5) into a row's two
// forms, for a record whose tones are in range.
void DecodeTones(std::string_view record, std::span<std::string> text, std::span<double> value);

// First block bytes 1..15 from a store row's numbers (shift, tone mode, step,
// frequency, offset, tones, DCS and its copy), after the given byte 0.
std::string MakeFirstBlock(std::string_view byte0, std::span<const double> values);

// Second block bytes 6..10 (record bytes 22..26: clock shift, reserved,
// battery save, power, lockout), which channels and VFO rows write alike.
void AppendOperatingBytes(std::string& block, std::span<const double> values);

// Pads a block to 32 digits (the encoders build full blocks; this is the last
// guard that a block never leaves shorter).
std::string PadBlock(std::string block);

} // namespace tq::record
