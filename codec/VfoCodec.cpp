#include "codec/VfoCodec.h"

#include "codec/Hex.h"
#include "codec/RecordLayout.h"
#include "core/Number.h"
#include "core/Tables.h"

#include <algorithm>

namespace tq {

using namespace record;

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kVfoRows;
}

} // namespace

bool VfoRecordDecodes(std::string_view record) {
    // Unlike a channel, the VFO keeps every step the radio offers.
    return ByteAt(record, kStep) < kStepSlots && TonesInRange(record);
}

bool DecodeVFOData(Image& image, std::string_view record, int row) {
    // Everything that can refuse a record is checked before the rows change.
    if (!IsRow(row) || !VfoRecordDecodes(record)) {
        return false;
    }
    auto& text = image.VfoText[row];
    auto& value = image.VfoValue[row];

    DecodeCommonFields(record, text, value);

    const int step = ByteAt(record, kStep);
    text[ColStep] = StepName[step];
    value[ColStep] = step;

    DecodeTones(record, text, value);

    const int batterySave = ByteAt(record, kBatterySave);
    value[ColBatterySave] = batterySave;
    if (batterySave == 0) {
        text[ColBatterySave] = "Off";
    } else {
        text[ColBatterySave] = "On";
        text[ColBatterySave] += std::to_string(batterySave);
    }

    const int power = std::min(ByteAt(record, kPower), 2);
    value[ColPower] = power;
    text[ColPower] = PowerText[power];

    const int lockout = ByteAt(record, kLockout) == 0 ? 0 : 1;
    value[ColLockout] = lockout;
    text[ColLockout] = OnOffText[lockout];

    ClearRepeaterHiddenTexts(image);
    return true;
}

std::string MakeVFOData1(Image& image, int row) {
    // The repeater-access row has no frequency of its own; its record always
    // carries 145.0000.
    image.VfoValue[RowRepeater][ColFreq] = 145.0;
    if (!IsRow(row)) {
        return PadBlock({});
    }
    return MakeFirstBlock("80", image.VfoValue[row]);
}

std::string MakeVFOData2(const Image& image, int row) {
    if (!IsRow(row)) {
        return PadBlock({});
    }
    const auto& value = image.VfoValue[row];
    std::string block(2 * kNameLength, '0');
    AppendOperatingBytes(block, value);
    return PadBlock(std::move(block));
}

} // namespace tq
