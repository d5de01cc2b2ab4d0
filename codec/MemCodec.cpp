/*
 * Converts one memory channel between its row in the image and a record of two blocks.
 * DecodeMemData checks the whole record first, then fills the row's texts and values side by side;
 * MakeMemData1 and MakeMemData2 build the two halves, mostly from the values, with the name taken
 * from its text. The name codes are mapped by NameCharCode and NameCodeChar, which have to agree.
 */
#include "codec/MemCodec.h"

#include "codec/Hex.h"
#include "codec/RecordLayout.h"
#include "core/Number.h"
#include "core/Tables.h"

namespace tq {

using namespace record;

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kMemRows;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// Letters lie 7 below ASCII, so 'A' (0x41) is 0x3A and 'Z' is 0x53. Lower case has no code and
// gives 0.
int NameCharCode(char c) {
    if (c >= '0' && c <= '9') {
        return c;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 7;
    }
    switch (c) {
    case ' ':
        return 0x54;
    case '*':
        return 0x55;
    case '#':
        return 0x56;
    case '+':
        return 0x57;
    case '-':
        return 0x58;
    case '/':
        return 0x59;
    case '\\':
        return 0x5A;
    case '=':
        return 0x5B;
    case '(':
        return 0x5C;
    case ')':
        return 0x5D;
    case '$':
        return 0x5E;
    case '_':
        return 0x5F;
    case '?':
        return 0x6A;
    default:
        return 0;
    }
}

char NameCodeChar(int code) {
    static constexpr char kSymbols[] = " *#+-/\\=()$_"; // 0x54..0x5F
    if (code >= 0x30 && code <= 0x39) {
        return static_cast<char>(code);
    }
    if (code >= 0x3A && code <= 0x53) {
        return static_cast<char>(code + 7);
    }
    if (code >= 0x54 && code <= 0x5F) {
        return kSymbols[code - 0x54];
    }
    // All these codes read as '?', but NameCharCode writes only 0x6A for it, so a name byte of
    // 0x60 comes back as 0x6A.
    if (code >= 0x60 && code <= 0x71) {
        return '?';
    }
    return '\0';
}

bool MemRecordDecodes(std::string_view record) {
    return TonesInRange(record);
}

bool DecodeMemData(Image& image, std::string_view record, int row) {
    // Everything that can refuse a record is checked before the row changes.
    if (!IsRow(row) || !MemRecordDecodes(record)) {
        return false;
    }
    auto& text = image.MemText[row];
    auto& value = image.MemValue[row];

    const std::string_view flags = PairAt(record, kFlags);
    const bool inUse = PairBit(flags, 7);
    const bool skip = PairBit(flags, 3);
    value[ColSkip] = skip ? 1 : 0;

    DecodeCommonFields(record, text, value);
    if (skip) {
        // Appends to the cell's text, so it has to stay after DecodeCommonFields.
        text[ColFreq] += '*';
    }

    // A channel reads back as one of two step families: 12.5 kHz (with
    // 25 kHz) or 5 kHz (everything else).
    const int storedStep = ByteAt(record, kStep);
    // The stored number is not kept: 5 becomes 2, and 3 becomes 0.
    const int step = (storedStep == 2 || storedStep == 5) ? 2 : 0;
    text[ColStep] = StepName[step];
    value[ColStep] = step;

    DecodeTones(record, text, value);

    std::string& name = text[ColName];
    name.clear();
    for (int i = 0; i < kNameLength; ++i) {
        // Bytes without a character are left out, so later characters move up.
        if (const char c = NameCodeChar(ByteAt(record, kName + i)); c != '\0') {
            name += c;
        }
    }
    value[ColName] = name.empty() ? 0 : 1;

    const int batterySave = ByteAt(record, kBatterySave);
    value[ColBatterySave] = batterySave;
    if (batterySave == 0) {
        text[ColBatterySave] = "Off";
    } else {
        text[ColBatterySave] = "on";
        text[ColBatterySave] += std::to_string(batterySave);
    }

    const int power = ByteAt(record, kPower);
    value[ColPower] = power;
    // Numbers above 2 share the third text, while the value keeps the byte as read.
    text[ColPower] = PowerText[power < 2 ? power : 2];

    const int lockout = ByteAt(record, kLockout);
    value[ColLockout] = lockout;
    text[ColLockout] = OnOffText[lockout == 0 ? 0 : 1];

    text[ColDashes] = DashesText;
    value[ColDashes] = 0;

    image.MemFlag[row] = inUse;
    return true;
}

std::string MakeMemData1(const Image& image, int row) {
    if (!IsRow(row)) {
        return PadBlock({});
    }
    const auto& value = image.MemValue[row];
    // "88" sets bits 7 and 3, the in-use and skip bits DecodeMemData tests. An unused channel
    // writes "00" even when its skip value is 1.
    const char* flags = !image.MemFlag[row] ? "00" : (value[ColSkip] == 1 ? "88" : "80");
    return MakeFirstBlock(flags, value);
}

std::string MakeMemData2(const Image& image, int row) {
    if (!IsRow(row)) {
        return PadBlock({});
    }
    const auto& value = image.MemValue[row];
    std::string block;
    block.reserve(2 * kBlockBytes);
    int written = 0;
    for (const char c : image.MemText[row][ColName]) {
        if (written == kNameLength) {
            break;
        }
        // A character outside ASCII spans several bytes but is one position.
        if (IsUtf8Continuation(c)) {
            continue;
        }
        // A character without a code still takes its position as 00: "AbC" is written as 3A 00 3C
        // and reads back as "AC".
        AppendHexPair(block, NameCharCode(c));
        ++written;
    }
    // The name always fills kNameLength bytes, so the operating bytes after it start at the same
    // place however short it is.
    for (; written < kNameLength; ++written) {
        block += "00";
    }
    AppendOperatingBytes(block, value);
    return PadBlock(std::move(block));
}

} // namespace tq
