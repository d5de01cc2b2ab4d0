/*
 * Moves one memory channel between its grid row, held as a text and a number per column, and the
 * separate parts the dialog shows. Opening takes the option choices from the numbers and cuts
 * frequency, offset and name out of the texts; committing rebuilds the columns from the fields.
 * Open a row before committing it, because the commit also writes the fields the caller did not
 * touch.
 */
#include "cli/ChannelEdit.h"

#include "core/Number.h"
#include "core/Tables.h"

#include <cmath>

namespace tq::cli {

namespace {

constexpr int kStepOptions = 7;

// The numbers are floating point, so this rounds to the nearest option; a plain cast would turn
// 2.9999 into 2.
int OptionIndex(double value) {
    return static_cast<int>(std::lround(value));
}

std::string Label(std::string_view text) {
    return std::string(text);
}

std::string ToneLabel(int code) {
    // The check guards the table index. A code outside the table gives an empty text, while the
    // commit still stores its number.
    return IsToneCode(code) ? Label(CtcssName[code]) : "";
}
std::string DcsLabel(int code) {
    return IsDcsCode(code) ? Label(DcsCode[code]) : "";
}

} // namespace

ChannelFields OpenMemoryChannel(Image& image, int row) {
    // MemFlag stays false here, so a channel that is opened but not committed still counts as
    // empty and gets the template again next time.
    if (!image.MemFlag[row]) {
        image.MemText[row] = image.MemText[kTemplateRow];
        image.MemValue[row] = image.MemValue[kTemplateRow];
    }
    const auto& text = image.MemText[row];
    const auto& value = image.MemValue[row];
    ChannelFields fields;
    fields.txtFreq = text[ColFreq].substr(0, 3);
    // In 145.5000* the decimals start at index 4, and the limit of four characters drops the skip
    // mark.
    fields.txtFreq2 = text[ColFreq].size() > 4 ? text[ColFreq].substr(4, 4) : "";
    fields.optStep = OptionIndex(value[ColStep]);
    switch (OptionIndex(value[ColToneMode])) {
    case 0:
        fields.optTone = 0;
        break;
    case 1:
        fields.optTone = 1;
        break;
    case 3:
        fields.optTone = 2;
        break;
    // Any other number, 12 included, shows as DCS and is saved as 12 by the commit.
    default:
        fields.optTone = 3;
        break;
    }
    fields.cmbTxTone = OptionIndex(value[ColTxTone]);
    fields.cmbRxTone = OptionIndex(value[ColRxTone]);
    fields.cmbDCS = OptionIndex(value[ColDcs]);
    fields.optSift = OptionIndex(value[ColShiftDir]);
    const std::string& offset = text[ColOffset];
    fields.txtShift = offset.substr(0, 2);
    // An offset of 5.0000 yields "5." here, which becomes 05; 12.5000 already gives 12.
    if (fields.txtShift.size() == 2 && fields.txtShift[1] == '.') {
        fields.txtShift = "0" + fields.txtShift.substr(0, 1);
    }
    fields.txtShift2 = offset.size() >= 4 ? offset.substr(offset.size() - 4) : offset;
    fields.optATT = OptionIndex(value[ColPower]);
    fields.optBs = OptionIndex(value[ColBatterySave]);
    fields.chkClock = value[ColClock] == 1;
    fields.chkBCLO = value[ColLockout] == 1;
    fields.txtName = text[ColName];
    fields.chkSkip = value[ColSkip] == 1;
    return fields;
}

void CommitMemoryChannel(Image& image, int row, const ChannelFields& fields) {
    auto& text = image.MemText[row];
    auto& value = image.MemValue[row];
    image.DataChanged = true;
    image.MemFlag[row] = true;

    text[ColFreq] = fields.txtFreq + "." + fields.txtFreq2 + (fields.chkSkip ? "*" : "");
    // Text and number agree when there are four decimals: 145 and 5000 give 145.5000 and 145 +
    // 5000 / 10000 = 145.5.
    value[ColFreq] = LeadingNumber(fields.txtFreq) + LeadingNumber(fields.txtFreq2) / 10000;

    // With no step option selected the step column is left as it was.
    if (fields.optStep >= 0 && fields.optStep < kStepOptions) {
        value[ColStep] = fields.optStep;
        text[ColStep] = Label(StepName[fields.optStep]);
    }

    // Indexed by optTone, these codes reverse the mapping in OpenMemoryChannel, so the two must
    // change together.
    static constexpr int kToneCodes[] = {0, 1, 3, 12};
    static constexpr const char* kToneTexts[] = {"None", "Tone", "TSQ", "DCS"};
    const int tone = fields.optTone >= 0 && fields.optTone <= 2 ? fields.optTone : 3;
    value[ColToneMode] = kToneCodes[tone];
    text[ColToneMode] = kToneTexts[tone];

    value[ColTxTone] = fields.cmbTxTone;
    text[ColTxTone] = ToneLabel(fields.cmbTxTone);
    value[ColRxTone] = fields.cmbRxTone;
    text[ColRxTone] = ToneLabel(fields.cmbRxTone);
    value[ColDcs] = fields.cmbDCS;
    text[ColDcs] = DcsLabel(fields.cmbDCS);

    static constexpr const char* kShiftTexts[] = {"None", "-Shift", "+Shift"};
    const int shift = fields.optSift == 0 || fields.optSift == 1 ? fields.optSift : 2;
    value[ColShiftDir] = shift;
    text[ColShiftDir] = kShiftTexts[shift];

    std::string offset = fields.txtShift + "." + fields.txtShift2;
    // Drops one leading zero: 05 and 0000 become 5.0000, which opening pads to 05 again. The dot
    // keeps the string from being empty, so front() has a character.
    if (offset.front() == '0') {
        offset.erase(0, 1);
    }
    text[ColOffset] = offset;
    value[ColOffset] = LeadingNumber(fields.txtShift) + LeadingNumber(fields.txtShift2) / 10000;

    static constexpr const char* kPowerTexts[] = {"Low", "Mid", "High"};
    const int power = fields.optATT == 0 || fields.optATT == 1 ? fields.optATT : 2;
    value[ColPower] = power;
    text[ColPower] = kPowerTexts[power];

    value[ColDashes] = 0;
    text[ColDashes] = "------";

    static constexpr const char* kSaveTexts[] = {"Off", "On1", "On2"};
    const int save = fields.optBs == 0 || fields.optBs == 1 ? fields.optBs : 2;
    value[ColBatterySave] = save;
    text[ColBatterySave] = kSaveTexts[save];

    value[ColClock] = fields.chkClock ? 1 : 0;
    text[ColClock] = fields.chkClock ? "On" : "Off";
    value[ColLockout] = fields.chkBCLO ? 1 : 0;
    text[ColLockout] = fields.chkBCLO ? "On" : "Off";

    text[ColName] = fields.txtName; // its number is not the dialog's
    // Skip is kept twice, here and as the asterisk in the frequency text; opening reads only this
    // number.
    value[ColSkip] = fields.chkSkip ? 1 : 0;
}

} // namespace tq::cli
