// Builds hex records for the codec tests from byte values.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

namespace tq::test {

// One record byte and the store field it decodes to.
struct ByteCase {
    int byteIndex;
    int byteValue;
    int column;
    const char* text;
    double value;
    int writtenBack; // the byte the encoder writes for the decoded row
};

// The given bytes first, then zero bytes up to totalBytes.
inline std::string HexBytes(std::initializer_list<int> bytes, int totalBytes = 32) {
    std::string digits;
    char pair[3];
    for (int b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b & 0xFF);
        digits += pair;
    }
    digits.resize(static_cast<std::size_t>(totalBytes) * 2, '0');
    return digits;
}

// A record with some bytes changed: {byte index, value}.
inline std::string WithBytes(std::string record, const std::map<int, int>& changes) {
    char pair[3];
    for (const auto& [index, value] : changes) {
        std::snprintf(pair, sizeof pair, "%02X", value & 0xFF);
        record.replace(static_cast<std::size_t>(index) * 2, 2, pair);
    }
    return record;
}

} // namespace tq::test
