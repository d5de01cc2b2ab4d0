#include "codec/Hex.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

// Every byte's value as a hex digit (either case), -1 for a byte that is
// none; a table, since records are read a digit at a time.
constexpr std::array<signed char, 256> kHexValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 10; ++i) {
        values['0' + i] = static_cast<signed char>(i);
    }
    for (int i = 0; i < 6; ++i) {
        values['A' + i] = static_cast<signed char>(10 + i);
        values['a' + i] = static_cast<signed char>(10 + i);
    }
    return values;
}();

int HexDigitValue(char c) {
    return kHexValues[static_cast<unsigned char>(c)];
}

// The value of an upper-case hex digit, -1 for anything else.
int UpperHexDigitValue(char c) {
    return c >= 'a' ? -1 : HexDigitValue(c);
}

constexpr int kFrequencyDigits = 8;

// 0000.0000 to 9999.9999 MHz as eight digits, the point left out.
std::array<char, kFrequencyDigits> FrequencyDigits(double mhz) {
    constexpr long long kMax = 99999999; // 9999.9999 MHz
    long long units = 0;
    if (mhz >= 10000.0) {
        units = kMax;
    } else if (mhz > 0.0) {
        units = std::llround(mhz * 10000.0);
        if (units > kMax) {
            units = kMax;
        }
    }
    std::array<char, kFrequencyDigits> digits;
    digits.fill('0');
    for (int i = kFrequencyDigits - 1; i >= 0 && units > 0; --i, units /= 10) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + units % 10);
    }
    return digits;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

std::string HexToBits(std::string_view digit) {
    // Exact match only: the radio's texts are upper case, and anything else
    // must read as no bits set rather than as a guessed value.
    if (digit.size() != 1) {
        return "0000";
    }
    const char c = digit[0];
    const bool upperHex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    if (!upperHex) {
        return "0000";
    }
    const int value = HexDigitValue(c);
    std::string bits(4, '0');
    for (int i = 0; i < 4; ++i) {
        if (value & (8 >> i)) {
            bits[i] = '1';
        }
    }
    return bits;
}

int PairValue(std::string_view pair) {
    const int high = pair.empty() ? -1 : HexDigitValue(pair[0]);
    if (high < 0) {
        return 0;
    }
    const int low = pair.size() < 2 ? -1 : HexDigitValue(pair[1]);
    return low < 0 ? high : high * 16 + low;
}

std::string_view PairAt(std::string_view digits, int byteIndex) {
    if (byteIndex < 0) {
        return {};
    }
    const std::size_t start = static_cast<std::size_t>(byteIndex) * 2;
    if (start >= digits.size()) {
        return {};
    }
    return digits.substr(start, 2);
}

std::string HexPair(int value) {
    std::string pair;
    AppendHexPair(pair, value);
    return pair;
}

void AppendHexPair(std::string& out, int value) {
    if (value < 0) {
        value = 0;
    } else if (value > 255) {
        value = 255;
    }
    const char pair[2] = {kHexDigits[value >> 4], kHexDigits[value & 0x0F]};
    out.append(pair, 2);
}

std::string DecimalPair(int value) {
    return "0" + std::to_string(value);
}

std::array<std::string, 4> FrequencyToPairs(double mhz) {
    const auto digits = FrequencyDigits(mhz);
    std::array<std::string, 4> pairs;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].assign(digits.data() + 2 * i, 2);
    }
    return pairs;
}

void AppendFrequencyDigits(std::string& out, double mhz) {
    const auto digits = FrequencyDigits(mhz);
    out.append(digits.data(), digits.size());
}

std::string PutSettingsByte(std::string_view line, std::string_view pair, int n) {
    if (n < 0 || n > 15) {
        return std::string(line);
    }
    const std::size_t leftCount =
        std::min<std::size_t>(static_cast<std::size_t>(2 * n), line.size());
    const std::size_t rightCount =
        std::min<std::size_t>(static_cast<std::size_t>(2 * (15 - n)), line.size());
    std::string result(line.substr(0, leftCount));
    result += pair;
    result += line.substr(line.size() - rightCount);
    return result;
}

bool PairBit(std::string_view pair, int k) {
    if (k < 0 || k > 7) {
        return false;
    }
    // Bits 7..4 come from the first digit, 3..0 from the second; a missing
    // digit, or one HexToBits does not take, has no bits set.
    const std::size_t digit = k >= 4 ? 0 : 1;
    if (digit >= pair.size()) {
        return false;
    }
    const int value = UpperHexDigitValue(pair[digit]);
    return value >= 0 && ((value >> (k % 4)) & 1) != 0;
}

int ClampByte(double value) {
    if (!(value > 0.0)) {
        return 0;
    }
    if (value >= 255.0) {
        return 255;
    }
    return static_cast<int>(std::lround(value));
}

std::string FormatPackedFrequency(double mhz) {
    const auto pairs = FrequencyToPairs(mhz);
    return pairs[0].substr(1) + pairs[1] + "." + pairs[2] + pairs[3];
}

std::string FormatPackedOffset(double mhz) {
    const auto pairs = FrequencyToPairs(mhz);
    std::string text = pairs[1] + "." + pairs[2] + pairs[3];
    if (text.front() == '0') {
        text.erase(0, 1);
    }
    return text;
}

} // namespace tq
