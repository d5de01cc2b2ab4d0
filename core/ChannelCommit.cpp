#include "core/ChannelCommit.h"

#include "core/Tables.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

// Stored codes are whole numbers; anything that is not a plausible index
// maps to -1, which selects nothing.
int IndexOf(double value) {
    if (!(value > -1000 && value < 1000)) {
        return -1;
    }
    return static_cast<int>(std::lround(value));
}

// An odd stored code is neither shown as another value nor indexes past the
// group, so it selects no option.
int OptionOf(double value, std::size_t count) {
    const int index = IndexOf(value);
    return index >= 0 && index < static_cast<int>(count) ? index : -1;
}

// Tone mode codes 0, 1 and 3 select their option; any other code is DCS.
int ToneOptionOf(double value) {
    const int option = ToneModeIndex(IndexOf(value));
    return option >= 0 ? option : 3;
}

// A list keeps its selection when the stored index lies outside it, so the
// commit always finds an entry.
int ListIndexOf(double value, std::size_t count, int shown) {
    const int index = IndexOf(value);
    return index >= 0 && index < static_cast<int>(count) ? index : shown;
}

bool IsChecked(double value) {
    return IndexOf(value) == 1;
}

template <typename TextRow, typename ValueRow>
void ReadToneAndShift(const TextRow& text, const ValueRow& value, DialogFields& f) {
    f.optTone = ToneOptionOf(value[ColToneMode]);
    f.cmbTxTone = ListIndexOf(value[ColTxTone], CtcssName.size(), f.cmbTxTone);
    f.cmbRxTone = ListIndexOf(value[ColRxTone], CtcssName.size(), f.cmbRxTone);
    f.cmbDCS = ListIndexOf(value[ColDcs], DcsCode.size(), f.cmbDCS);
    f.optSift = OptionOf(value[ColShiftDir], ShiftText.size());
    f.txtShift = OffsetMhzPart(text[ColOffset]);
    f.txtShift2 = OffsetDecimals(text[ColOffset]);
}

// Every field a memory channel and a VFO or Call row share.
template <typename TextRow, typename ValueRow>
void ReadChannelFields(const TextRow& text, const ValueRow& value, std::string decimals,
                       DialogFields& f) {
    f.txtFreq = FreqMhzPart(text[ColFreq]);
    f.txtFreq2 = std::move(decimals);
    f.optStep = OptionOf(value[ColStep], kStepOptions);
    ReadToneAndShift(text, value, f);
    f.optATT = OptionOf(value[ColPower], PowerText.size());
    f.optBs = OptionOf(value[ColBatterySave], BatterySaveText.size());
    f.chkClock = IsChecked(value[ColClock]);
    f.chkBCLO = IsChecked(value[ColLockout]);
}

// A group without a selected option falls through to its last entry, the way
// the tests of the commit are ordered.
int OptionOrLast(int option, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    return option >= 0 && option < last ? option : last;
}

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
    Set(text, value, ColFreq, JoinFrequencyBoxes(f.txtFreq, f.txtFreq2, skipMark),
        LeadingNumber(f.txtFreq) + LeadingNumber(f.txtFreq2) / 10000);
    if (f.optStep >= 0 && f.optStep < kStepOptions) {
        Set(text, value, ColStep, StepName[f.optStep], f.optStep);
    }
    const int tone = OptionOrLast(f.optTone, ToneModeText.size());
    Set(text, value, ColToneMode, ToneModeText[tone], ToneModeValue[tone]);
    const int txTone = ListIndex(f.cmbTxTone, CtcssName.size());
    const int rxTone = ListIndex(f.cmbRxTone, CtcssName.size());
    const int dcs = ListIndex(f.cmbDCS, DcsCode.size());
    Set(text, value, ColTxTone, CtcssName[txTone], txTone);
    Set(text, value, ColRxTone, CtcssName[rxTone], rxTone);
    Set(text, value, ColDcs, DcsCode[dcs], dcs);
    const int shift = OptionOrLast(f.optSift, ShiftText.size());
    Set(text, value, ColShiftDir, ShiftText[shift], shift);
    Set(text, value, ColOffset, JoinOffsetBoxes(f.txtShift, f.txtShift2),
        LeadingNumber(f.txtShift) + LeadingNumber(f.txtShift2) / 10000);
    const int power = OptionOrLast(f.optATT, PowerText.size());
    Set(text, value, ColPower, PowerText[power], power);
    Set(text, value, ColDashes, DashesText, 0);
    const int batterySave = OptionOrLast(f.optBs, BatterySaveText.size());
    Set(text, value, ColBatterySave, BatterySaveText[batterySave], batterySave);
    Set(text, value, ColClock, OnOffText[f.chkClock], f.chkClock);
    Set(text, value, ColLockout, OnOffText[f.chkBCLO], f.chkBCLO);
}

} // namespace

std::string JoinFrequencyBoxes(std::string_view mhz, std::string_view decimals, bool skip) {
    std::string text(mhz);
    text += '.';
    text += decimals;
    if (skip) {
        text += '*';
    }
    return text;
}

std::string JoinOffsetBoxes(std::string_view mhz, std::string_view decimals) {
    std::string text(mhz);
    text += '.';
    text += decimals;
    if (text.front() == '0') {
        text.erase(0, 1);
    }
    return text;
}

DialogFields OpenEditFields(Image& image, const EditContext& context, const DialogFields& shown) {
    DialogFields f = shown;
    const int r = context.EditRow;
    if (context.IsMemory()) {
        if (r < 0 || r >= kChannelCount) {
            return f;
        }
        if (!image.MemFlag[r]) {
            image.MemText[r] = image.MemText[kTemplateRow];
            image.MemValue[r] = image.MemValue[kTemplateRow];
        }
        const auto& text = image.MemText[r];
        const auto& value = image.MemValue[r];
        ReadChannelFields(text, value, MemFreqDecimals(text[ColFreq]), f);
        f.txtName = text[ColName];
        f.chkSkip = IsChecked(value[ColSkip]);
        return f;
    }
    if (r < 0 || r > RowRepeater) {
        return f;
    }
    const auto& text = image.VfoText[r];
    const auto& value = image.VfoValue[r];
    if (r == RowRepeater) {
        // Only the tones and the shift mean something here.
        f.txtFreq = "RPT";
        f.txtFreq2.clear();
        ReadToneAndShift(text, value, f);
        f.chkClock = false;
        f.chkBCLO = false;
        return f;
    }
    ReadChannelFields(text, value, VfoFreqDecimals(text[ColFreq]), f);
    return f;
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
    ClearRepeaterHiddenTexts(image);
}

} // namespace tq
