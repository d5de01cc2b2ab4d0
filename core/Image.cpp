#include "core/Image.h"

#include "core/Number.h"
#include "core/Tables.h"

namespace tq {

namespace {

template <typename Texts, typename Values> void ClearRow(Texts& texts, Values& values) {
    for (auto& text : texts) {
        text.clear();
    }
    for (auto& value : values) {
        value = 0.0;
    }
}

} // namespace

void InitDataTables(Image& image) {
    for (int row = 0; row < kChannelCount; ++row) {
        ClearChannel(image, row);
    }
    for (int row = RowVfo; row <= RowRepeater; ++row) {
        ClearRow(image.VfoText[row], image.VfoValue[row]);
    }
    image.CloneKindA = false;
}

void ClearChannel(Image& image, int row) {
    if (row < 0 || row >= kMemRows) {
        return;
    }
    ClearRow(image.MemText[row], image.MemValue[row]);
    image.MemFlag[row] = false;
}

void SetMemTemplate(Image& image) {
    auto& text = image.MemText[kTemplateRow];
    auto& value = image.MemValue[kTemplateRow];
    // The number follows the text, as it does everywhere a frequency is typed.
    text[ColFreq] = "145.0000";
    value[ColFreq] = LeadingNumber(text[ColFreq]);
    text[ColStep] = std::string(StepName[0]);
    value[ColStep] = 0;
    text[ColToneMode] = "None";
    value[ColToneMode] = 0;
    text[ColTxTone] = std::string(CtcssName[8]);
    value[ColTxTone] = 8;
    text[ColRxTone] = std::string(CtcssName[8]);
    value[ColRxTone] = 8;
    text[ColDcs] = std::string(DcsCode[0]);
    value[ColDcs] = 0;
    text[ColShiftDir] = "None";
    value[ColShiftDir] = 0;
    text[ColOffset] = "0.6000";
    value[ColOffset] = 0.6;
    // These texts differ from the decoder's for the same numbers; they stand
    // until the channel is edited.
    text[ColPower] = "Lo";
    value[ColPower] = 0;
    text[ColDashes] = "Off";
    value[ColDashes] = 0;
    text[ColBatterySave] = "On";
    value[ColBatterySave] = 0;
    text[ColClock] = "Off";
    value[ColClock] = 0;
    text[ColLockout] = "Off";
    value[ColLockout] = 0;
    text[ColName].clear();
    value[ColSkip] = 0;
    image.MemFlag[kTemplateRow] = false;
}

void SetVFODefault(Image& image) {
    auto& text = image.VfoText[RowVfo];
    auto& value = image.VfoValue[RowVfo];
    const int model = image.settings.opbModel;
    text[ColFreq] = model == 2 ? "155.0000" : "145.0000";
    value[ColFreq] = LeadingNumber(text[ColFreq]);
    const int step = model == 1 ? 2 : 0;
    text[ColStep] = std::string(StepName[step]);
    value[ColStep] = step;
    text[ColToneMode] = "None";
    value[ColToneMode] = 0;
    text[ColTxTone] = std::string(CtcssName[8]);
    value[ColTxTone] = 8;
    text[ColRxTone] = std::string(CtcssName[8]);
    value[ColRxTone] = 8;
    text[ColDcs] = std::string(DcsCode[0]);
    value[ColDcs] = 0;
    text[ColShiftDir] = "None";
    value[ColShiftDir] = 0;
    text[ColOffset] = "0.6000";
    value[ColOffset] = 0.6;
    text[ColPower] = "Lo";
    value[ColPower] = 0;
    text[ColDashes] = std::string(DashesText);
    value[ColDashes] = 0;
    text[ColBatterySave] = "On";
    value[ColBatterySave] = 0;
    text[ColClock] = "Off";
    value[ColClock] = 0;
    text[ColLockout] = "Off";
    value[ColLockout] = 0;

    for (int row : {RowCall, RowRepeater}) {
        for (int col = ColFreq; col <= ColLockout; ++col) {
            image.VfoText[row][col] = text[col];
            image.VfoValue[row][col] = value[col];
        }
    }

    auto& rptText = image.VfoText[RowRepeater];
    auto& rptValue = image.VfoValue[RowRepeater];
    rptText[ColToneMode] = "Tone";
    rptValue[ColToneMode] = 1;
    rptText[ColShiftDir] = "-Shift";
    rptValue[ColShiftDir] = 1;
    ClearRepeaterHiddenTexts(image);
}

void ClearRepeaterHiddenTexts(Image& image) {
    // The repeater-access row has no frequency, step, power, battery save,
    // clock or lockout of its own; its numbers stay for the encoder.
    for (int col : {ColFreq, ColStep, ColPower, ColDashes, ColBatterySave, ColClock, ColLockout}) {
        image.VfoText[RowRepeater][col].clear();
    }
}

} // namespace tq
