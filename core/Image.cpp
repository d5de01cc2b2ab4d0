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

// The defaults a new channel and the VFO rows share, columns 0 to 12. The
// power and battery-save texts differ from the decoder's for the same numbers;
// they stand until the row is decoded or edited.
template <typename Texts, typename Values>
void FillDefaultFields(Texts& text, Values& value, const char* frequency, int step,
                       std::string_view dashes) {
    // The number follows the text, as it does everywhere a frequency is typed.
    text[ColFreq] = frequency;
    value[ColFreq] = LeadingNumber(text[ColFreq]);
    const std::pair<int, std::string_view> fields[] = {
        {ColStep, StepName[step]},  {ColToneMode, ToneModeText[0]},
        {ColTxTone, CtcssName[8]},  {ColRxTone, CtcssName[8]},
        {ColDcs, DcsCode[0]},       {ColShiftDir, ShiftText[0]},
        {ColPower, "Lo"},           {ColDashes, dashes},
        {ColBatterySave, "On"},     {ColClock, OnOffText[0]},
        {ColLockout, OnOffText[0]},
    };
    for (const auto& [col, label] : fields) {
        text[col] = std::string(label);
        value[col] = 0;
    }
    value[ColStep] = step;
    value[ColTxTone] = 8;
    value[ColRxTone] = 8;
    text[ColOffset] = "0.6000";
    value[ColOffset] = 0.6;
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
    FillDefaultFields(text, value, "145.0000", 0, "Off");
    text[ColName].clear();
    value[ColSkip] = 0;
    image.MemFlag[kTemplateRow] = false;
}

void SetVFODefault(Image& image) {
    auto& text = image.VfoText[RowVfo];
    auto& value = image.VfoValue[RowVfo];
    const int model = image.settings.opbModel;
    FillDefaultFields(text, value, model == 2 ? "155.0000" : "145.0000", model == 1 ? 2 : 0,
                      DashesText);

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
