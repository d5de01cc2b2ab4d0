/*
 * Turns the hex digits of a 32-byte record into a text and a number per column, and a row's
 * numbers back into blocks of 32 digits. Single-field readers pick bytes by position;
 * DecodeCommonFields and DecodeTones store the results in the row's two spans. Encoding uses the
 * numbers and ignores the texts. DecodeTones indexes its tables unchecked, so TonesInRange has to
 * pass first.
 */
#include "codec/RecordLayout.h"

#include "codec/Hex.h"
#include "core/Image.h"
#include "core/Number.h"
#include "core/Tables.h"

namespace tq::record {

int ByteAt(std::string_view record, int byteIndex) {
    return PairValue(PairAt(record, byteIndex));
}

Field DecodeShift(std::string_view record) {
    const int value = ByteAt(record, kShiftDir);
    // Other codes fall to 0, so encoding the row again writes "00" for them.
    if (value == 1 || value == 2) {
        return {ShiftText[value], static_cast<double>(value)};
    }
    return {ShiftText[0], 0};
}

// The number is fixed per mode rather than the byte read: a low nibble of 2 gives TSQ with 3, 4
// gives None with 0, and 8 gives DCS with 12.
Field DecodeToneMode(std::string_view record) {
    const std::string_view pair = PairAt(record, kToneMode);
    // Tested through the low nibble's bits, the highest bit winning.
    if (PairBit(pair, 3)) {
        return {"DCS", 12};
    }
    if (PairBit(pair, 1)) {
        return {"TSQ", 3};
    }
    if (PairBit(pair, 0)) {
        return {"Tone", 1};
    }
    return {"None", 0};
}

std::string FrequencyFieldText(std::string_view record) {
    const std::string_view first = PairAt(record, kFreq);
    std::string text;
    text.reserve(2 * 4);
    // Bytes 01 45 62 50 give "145.6250". The size test matters because substr(1) throws on an
    // empty pair.
    text += first.size() >= 2 ? first.substr(1) : std::string_view{};
    text += PairAt(record, kFreq + 1);
    text += '.';
    text += PairAt(record, kFreq + 2);
    text += PairAt(record, kFreq + 3);
    return text;
}

std::string OffsetFieldText(std::string_view record) {
    std::string text(PairAt(record, kOffset + 1));
    text += '.';
    text += PairAt(record, kOffset + 2);
    text += PairAt(record, kOffset + 3);
    // Bytes 00 60 00 give "00.6000", then "0.6000". The point is always present, so front() has a
    // character to read.
    if (text.front() == '0') {
        text.erase(0, 1);
    }
    return text;
}

Field DecodeClock(std::string_view record) {
    if (ByteAt(record, kClock) == 1) {
        return {"On", 1};
    }
    return {"Off", 0};
}

void DecodeCommonFields(std::string_view record, std::span<std::string> text,
                        std::span<double> value) {
    const Field shift = DecodeShift(record);
    text[ColShiftDir] = shift.text;
    value[ColShiftDir] = shift.value;

    const Field toneMode = DecodeToneMode(record);
    text[ColToneMode] = toneMode.text;
    value[ColToneMode] = toneMode.value;

    text[ColFreq] = FrequencyFieldText(record);
    // Parsed from the text just stored, so the text has to be set first.
    value[ColFreq] = LeadingNumber(text[ColFreq]);

    text[ColOffset] = OffsetFieldText(record);
    value[ColOffset] = LeadingNumber(text[ColOffset]);

    const Field clock = DecodeClock(record);
    text[ColClock] = clock.text;
    value[ColClock] = clock.value;
}

bool TonesInRange(std::string_view record) {
    return IsToneCode(ByteAt(record, kTxTone)) && IsToneCode(ByteAt(record, kRxTone)) &&
           IsDcsCode(ByteAt(record, kDcs));
}

void DecodeTones(std::string_view record, std::span<std::string> text, std::span<double> value) {
    const int txTone = ByteAt(record, kTxTone);
    const int rxTone = ByteAt(record, kRxTone);
    const int dcs = ByteAt(record, kDcs);
    text[ColTxTone] = CtcssName[txTone];
    value[ColTxTone] = txTone;
    text[ColRxTone] = CtcssName[rxTone];
    value[ColRxTone] = rxTone;
    text[ColDcs] = DcsCode[dcs];
    value[ColDcs] = dcs;
}

std::string MakeFirstBlock(std::string_view byte0, std::span<const double> values) {
    std::string block;
    block.reserve(2 * kBlockBytes);
    // Must be exactly two digits, since every later byte gets its position from what was appended
    // before it.
    block += byte0;
    AppendHexPair(block, ClampByte(values[ColShiftDir]));
    AppendHexPair(block, ClampByte(values[ColToneMode]));
    AppendHexPair(block, ClampByte(values[ColStep]));
    AppendFrequencyDigits(block, values[ColFreq]);
    AppendFrequencyDigits(block, values[ColOffset]);
    AppendHexPair(block, ClampByte(values[ColTxTone]));
    AppendHexPair(block, ClampByte(values[ColRxTone]));
    const int dcs = ClampByte(values[ColDcs]);
    AppendHexPair(block, dcs);
    AppendHexPair(block, dcs);
    return PadBlock(std::move(block));
}

std::string PadBlock(std::string block) {
    // resize also cuts a longer block; an empty one becomes 32 zeros.
    block.resize(2 * kBlockBytes, '0');
    return block;
}

// The block must already hold bytes 0 to 5 (12 digits) for these pairs to land in place.
void AppendOperatingBytes(std::string& block, std::span<const double> values) {
    block += values[ColClock] == 1 ? "01" : "00";
    block += "00";
    AppendHexPair(block, ClampByte(values[ColBatterySave]));
    AppendHexPair(block, ClampByte(values[ColPower]));
    AppendHexPair(block, ClampByte(values[ColLockout]));
}

} // namespace tq::record
