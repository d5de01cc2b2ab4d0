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

bool DecodeVFOData(Image& image, std::string_view record, int row) {
    if (!IsRow(row)) {
        return false;
    }
    // Decoded into a copy, so a record that fails leaves the row as it was.
    auto text = image.VfoText[row];
    auto value = image.VfoValue[row];

    DecodeCommonFields(record, text, value);

    // Unlike a channel, the VFO keeps every step the radio offers.
    const int step = ByteAt(record, kStep);
    if (step >= kStepSlots) {
        return false;
    }
    text[ColStep] = std::string(StepName[step]);
    value[ColStep] = step;

    if (!DecodeTones(record, text, value)) {
        return false;
    }

    const int batterySave = ByteAt(record, kBatterySave);
    value[ColBatterySave] = batterySave;
    text[ColBatterySave] = batterySave == 0 ? "Off" : "On" + std::to_string(batterySave);

    const int power = std::min(ByteAt(record, kPower), 2);
    value[ColPower] = power;
    text[ColPower] = std::string(PowerText[power]);

    const int lockout = ByteAt(record, kLockout) == 0 ? 0 : 1;
    value[ColLockout] = lockout;
    text[ColLockout] = std::string(OnOffText[lockout]);

    image.VfoText[row] = std::move(text);
    image.VfoValue[row] = value;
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
