// Conversions shared by the block codecs: a radio block travels as 32
// upper-case hex digits, byte 0 first; a record is two blocks (64 digits).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tq {

// "0".."9", "A".."F" to their four bits, most significant first; anything
// else (lower case included) gives "0000".
std::string HexToBits(std::string_view digit);
// A pair (its first two characters at most) read as a hex number; reading
// stops at the first non-hex character; upper and lower case accepted; empty
// gives 0.
int PairValue(std::string_view pair);
// Pair i (0-based byte index) of a digit string; empty when out of range.
std::string_view PairAt(std::string_view digits, int byteIndex);
// Two upper-case hex digits for 0..255; values outside are held to 0..255.
std::string HexPair(int value);
// HexPair's two digits appended to out.
void AppendHexPair(std::string& out, int value);
// "0" followed by the decimal digits (for 0..9; 10 gives three characters,
// which is why the encoders write power and battery save with HexPair).
std::string DecimalPair(int value);
// The MHz value formatted as 0000.0000 (rounded to the nearest 0.0001, so
// 145.0125 held as 145.01249999... still gives 0145.0125) and cut into four
// packed-decimal pairs. Values below 0 (and NaN) give 0000.0000, values of
// 10000 or more give 9999.9999, so the pairs always have two digits.
std::array<std::string, 4> FrequencyToPairs(double mhz);
// The four pairs of FrequencyToPairs, appended to out as eight digits.
void AppendFrequencyDigits(std::string& out, double mhz);
// The line with byte n (0..15) replaced by pair; any other n leaves it as is.
std::string PutSettingsByte(std::string_view line, std::string_view pair, int n);
// Whether bit k (0..7) of the byte given by a hex pair is set, through HexToBits.
bool PairBit(std::string_view pair, int k);

// A store number as a byte for the encoders: rounded to the nearest whole
// number and held to 0..255 (NaN gives 0), so every pair has two digits.
int ClampByte(double value);

// The texts the decoders make of a frequency and an offset, from the same
// packed pairs the encoder writes: "145.5000" (three integer digits), and
// "0.6000" / "10.0000" (two integer digits, one leading zero dropped).
std::string FormatPackedFrequency(double mhz);
std::string FormatPackedOffset(double mhz);

} // namespace tq
