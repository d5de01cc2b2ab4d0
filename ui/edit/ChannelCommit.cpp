/*
 * Turns the state of the dialog's fields into a stored row, which has two parallel forms: a text
 * and a number for the same column. CommitEdit picks the memory or VFO table from the context,
 * WriteCommonColumns fills the columns both share, and a memory channel then gets its name and
 * skip value. Selections outside their tables are brought back into range, except the step, which
 * then keeps its stored value.
 */
#include "ui/edit/ChannelCommit.h"

#include "core/Tables.h"

#include <algorithm>

namespace tq {

namespace {

// A group without a selected option falls through to its last entry, the way
// the tests of the commit are ordered.
int OptionOrLast(int option, std::size_t count) {
    // With three entries, 0 and 1 stay as they are, while 2, -1 and 7 all give 2.
    const int last = static_cast<int>(count) - 1;
    return option >= 0 && option < last ? option : last;
}

// The lists are selection-only, so an index outside them cannot come from the
// dialog; keeping it in the table anyway means no lookup ever leaves it.
int ListIndex(int index, std::size_t count) {
    // An index of -1 becomes 0. The table must not be empty, as clamp needs an upper bound no
    // lower than the lower one.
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
    // The second box counts ten-thousandths: "146" and "5200" give the text "146.5200" and the
    // value 146 + 5200 / 10000 = 146.52.
    Set(text, value, ColFreq, FrequencyText(f.txtFreq, f.txtFreq2, skipMark),
        LeadingNumber(f.txtFreq) + LeadingNumber(f.txtFreq2) / 10000);
    // Without a valid option both the old text and the old value stay, unlike the groups below,
    // which fall back to their last entry.
    if (f.optStep >= 0 && f.optStep < kStepOptions) {
        Set(text, value, ColStep, StepName[f.optStep], f.optStep);
    }
    const int tone = OptionOrLast(f.optTone, ToneModeText.size());
    // The tone mode stores a number from its own table; the other option groups store the option's
    // index.
    Set(text, value, ColToneMode, ToneModeText[tone], ToneModeValue[tone]);
    const int txTone = ListIndex(f.cmbTxTone, CtcssName.size());
    const int rxTone = ListIndex(f.cmbRxTone, CtcssName.size());
    const int dcs = ListIndex(f.cmbDCS, DcsCode.size());
    Set(text, value, ColTxTone, CtcssName[txTone], txTone);
    Set(text, value, ColRxTone, CtcssName[rxTone], rxTone);
    Set(text, value, ColDcs, DcsCode[dcs], dcs);
    const int shift = OptionOrLast(f.optSift, ShiftText.size());
    Set(text, value, ColShiftDir, ShiftText[shift], shift);
    Set(text, value, ColOffset, OffsetText(f.txtShift, f.txtShift2),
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

// "146" and "5200" with skip set give "146.5200*".
std::string FrequencyText(std::string_view mhz, std::string_view decimals, bool skip) {
    std::string text(mhz);
    text += '.';
    text += decimals;
    if (skip) {
        text += '*';
    }
    return text;
}

// Drops one leading zero, so "0" and "6000" give ".6000", while "10" keeps its digits. The point
// is already in the text, so front() has a character even when both parts are empty.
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
        // Skip is held twice, as this value and as the star in the frequency text, so both must be
        // written from the same field.
        value[ColSkip] = fields.chkSkip ? 1 : 0;
        return;
    }
    if (context.EditRow < 0 || context.EditRow > RowRepeater) {
        return;
    }
    // VFO rows carry no skip mark, whatever the check box holds.
    WriteCommonColumns(image.VfoText[context.EditRow], image.VfoValue[context.EditRow], fields,
                       false);
    // Must follow the write, which fills all the shared columns of the Repeater-access row too.
    ClearRepeaterHiddenTexts(image);
}

} // namespace tq
