#include "ui/edit/ChannelCommit.h"

#include "core/Tables.h"

#include <algorithm>
#include <array>

namespace tq {

namespace {

struct Choice {
    std::string_view text;
    int value;
};

// A group without a selected option falls through to its last entry, the way
// the tests of the commit are ordered.
Choice Pick(const auto& choices, int option) {
    const int last = static_cast<int>(choices.size()) - 1;
    return choices[option >= 0 && option < last ? option : last];
}

constexpr std::array<Choice, 4> kToneModes{{{"None", 0}, {"Tone", 1}, {"TSQ", 3}, {"DCS", 12}}};
constexpr std::array<Choice, 3> kShifts{{{"None", 0}, {"-Shift", 1}, {"+Shift", 2}}};
constexpr std::array<Choice, 3> kPowers{{{"Low", 0}, {"Mid", 1}, {"High", 2}}};
constexpr std::array<Choice, 3> kBatterySaves{{{"Off", 0}, {"On1", 1}, {"On2", 2}}};

// The lists are selection-only, so an index outside them cannot come from the
// dialog; keeping it in the table anyway means no lookup ever leaves it.
int ListIndex(int index, std::size_t count) {
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

template <typename TextRow, typename ValueRow>
void Set(TextRow& text, ValueRow& value, int col, std::string_view t, double v) {
    text[col] = std::string(t);
    value[col] = v;
}

// Columns 0 to 12, which memory channels and VFO rows share.
template <typename TextRow, typename ValueRow>
void WriteCommonColumns(TextRow& text, ValueRow& value, const DialogFields& f, bool skipMark) {
    Set(text, value, ColFreq, FrequencyText(f.txtFreq, f.txtFreq2, skipMark),
        LeadingNumber(f.txtFreq) + LeadingNumber(f.txtFreq2) / 10000);
    if (f.optStep >= 0 && f.optStep < kStepOptions) {
        Set(text, value, ColStep, StepName[f.optStep], f.optStep);
    }
    const Choice tone = Pick(kToneModes, f.optTone);
    Set(text, value, ColToneMode, tone.text, tone.value);
    const int txTone = ListIndex(f.cmbTxTone, CtcssName.size());
    const int rxTone = ListIndex(f.cmbRxTone, CtcssName.size());
    const int dcs = ListIndex(f.cmbDCS, DcsCode.size());
    Set(text, value, ColTxTone, CtcssName[txTone], txTone);
    Set(text, value, ColRxTone, CtcssName[rxTone], rxTone);
    Set(text, value, ColDcs, DcsCode[dcs], dcs);
    const Choice shift = Pick(kShifts, f.optSift);
    Set(text, value, ColShiftDir, shift.text, shift.value);
    Set(text, value, ColOffset, OffsetText(f.txtShift, f.txtShift2),
        LeadingNumber(f.txtShift) + LeadingNumber(f.txtShift2) / 10000);
    const Choice power = Pick(kPowers, f.optATT);
    Set(text, value, ColPower, power.text, power.value);
    Set(text, value, ColDashes, "------", 0);
    const Choice batterySave = Pick(kBatterySaves, f.optBs);
    Set(text, value, ColBatterySave, batterySave.text, batterySave.value);
    Set(text, value, ColClock, f.chkClock ? "On" : "Off", f.chkClock ? 1 : 0);
    Set(text, value, ColLockout, f.chkBCLO ? "On" : "Off", f.chkBCLO ? 1 : 0);
}

void ClearRepeaterTexts(Image& image) {
    for (int col : {ColFreq, ColStep, ColPower, ColDashes, ColBatterySave, ColClock, ColLockout}) {
        image.VfoText[RowRepeater][col].clear();
    }
}

} // namespace

std::string FrequencyText(std::string_view mhz, std::string_view decimals, bool skip) {
    std::string text(mhz);
    text += '.';
    text += decimals;
    if (skip) {
        text += '*';
    }
    return text;
}

std::string OffsetText(std::string_view mhz, std::string_view decimals) {
    std::string text(mhz);
    text += '.';
    text += decimals;
    if (text.front() == '0') {
        text.erase(0, 1);
    }
    return text;
}

void CommitEdit(Image& image, const EditContext& context, const DialogFields& fields) {
    image.DataChanged = true;
    if (context.IsMemory()) {
        if (context.EditRow < 0 || context.EditRow >= kChannelCount) {
            return;
        }
        const int r = context.EditRow;
        auto& text = image.MemText[r];
        auto& value = image.MemValue[r];
        image.MemFlag[r] = true;
        WriteCommonColumns(text, value, fields, fields.chkSkip);
        text[ColName] = fields.txtName;
        value[ColSkip] = fields.chkSkip ? 1 : 0;
        return;
    }
    if (context.EditRow < 0 || context.EditRow > RowRepeater) {
        return;
    }
    WriteCommonColumns(image.VfoText[context.EditRow], image.VfoValue[context.EditRow], fields,
                       false);
    ClearRepeaterTexts(image);
}

} // namespace tq
