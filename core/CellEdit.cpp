/*
 * Turns one edited grid cell into an edit of its whole row, using the dialog's own open and commit
 * steps. CellEditorFor decides whether and how the cell can be edited, and CellChoices and
 * CurrentChoice supply a list and its present item. EditCell then lets OpenEditFields fill the
 * fields on a copy of the image, replaces the one field and has CommitEdit write the row. The copy
 * replaces the image only after the commit, so a refusal needs no undoing. The switches over the
 * column have to agree, or a list would show one field and change another.
 */
#include "core/CellEdit.h"

#include "core/ChannelCommit.h"
#include "core/Tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tq {

namespace {

constexpr std::size_t kFreqMhzDigits = 3;
constexpr std::size_t kOffsetMhzDigits = 2;
// CommitEdit divides the decimals box by 10000, so the box counts units of 0.0001 MHz: 5200 there
// adds 0.52 MHz.
constexpr std::size_t kDecimalDigits = 4;
constexpr std::size_t kNameLength = 6;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strips plain spaces only; a tab stays and fails the digit test in SplitTypedNumber. The result
// is a view into the caller's text, which has to outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool IsRepeater(const EditContext& context) {
    return context.IsRepeater();
}

// The stored codes of a row, for the groups the Repeater-access row keeps as
// they stand: its opening shows them as the dialog last showed them, and the
// grid has no earlier opening, so it shows what the row holds.
DialogFields StoredGroups(const Image& image, const EditContext& context) {
    DialogFields shown;
    // Memory rows need nothing from here, because ReadChannelFields sets all three groups from the
    // channel itself.
    if (context.IsMemory()) {
        return shown;
    }
    const auto& value = image.VfoValue[static_cast<std::size_t>(context.EditRow)];
    auto option = [](double stored, std::size_t count) {
        const long index = std::lround(stored);
        return index >= 0 && index < static_cast<long>(count) ? static_cast<int>(index) : -1;
    };
    // Left at -1, optATT and optBs would make CommitEdit write the last entry of their tables over
    // the stored codes of the Repeater-access row. The step matters too: EditCell passes it to
    // CorrectShiftDecimals when that row's offset is typed.
    shown.optStep = option(value[ColStep], kStepOptions);
    shown.optATT = option(value[ColPower], PowerText.size());
    shown.optBs = option(value[ColBatterySave], BatterySaveText.size());
    return shown;
}

template <std::size_t N>
std::vector<std::string_view> Items(const std::array<std::string_view, N>& table,
                                    std::size_t count = N) {
    return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(std::min(count, N))};
}

} // namespace

CellEditor CellEditorFor(const EditContext& context, int column) {
    switch (column) {
    case ColFreq:
        return IsRepeater(context) ? CellEditor::None : CellEditor::Frequency;
    case ColStep:
        // The step of a memory channel follows its frequency.
        return context.IsMemory() || IsRepeater(context) ? CellEditor::None : CellEditor::List;
    // These columns and the offset need no row test: ReadToneAndShift fills their fields for the
    // Repeater-access row as well as for the others.
    case ColToneMode:
    case ColTxTone:
    case ColRxTone:
    case ColDcs:
    case ColShiftDir:
        return CellEditor::List;
    case ColOffset:
        return CellEditor::Offset;
    case ColPower:
    case ColBatterySave:
    case ColClock:
    case ColLockout:
        return IsRepeater(context) ? CellEditor::None : CellEditor::List;
    // CommitEdit writes txtName only for a memory channel, so a name typed in a VFO row would be
    // lost.
    case ColName:
        return context.IsMemory() ? CellEditor::Name : CellEditor::None;
    default:
        return CellEditor::None;
    }
}

std::vector<std::string_view> CellChoices(int column) {
    switch (column) {
    case ColStep:
        // Cut to kStepOptions because CommitEdit writes a step only when its index is below that;
        // a later entry would be offered but not stored.
        return Items(StepName, kStepOptions);
    case ColToneMode:
        return Items(ToneModeText);
    case ColTxTone:
    case ColRxTone:
        return Items(CtcssName);
    case ColDcs:
        return Items(DcsCode);
    case ColShiftDir:
        return Items(ShiftText);
    case ColPower:
        return Items(PowerText);
    case ColBatterySave:
        return Items(BatterySaveText);
    case ColClock:
    case ColLockout:
        return Items(OnOffText);
    default:
        return {};
    }
}

int CurrentChoice(const Image& image, const EditContext& context, int column) {
    // OpenEditFields copies the template row into an empty memory channel, so it gets a copy of
    // the image here. Asking for the current item thus changes nothing, and an empty channel
    // answers with the template's item.
    Image opened = image;
    const DialogFields f = OpenEditFields(opened, context, StoredGroups(image, context));
    switch (column) {
    case ColStep:
        return f.optStep;
    case ColToneMode:
        return f.optTone;
    case ColTxTone:
        return f.cmbTxTone;
    case ColRxTone:
        return f.cmbRxTone;
    case ColDcs:
        return f.cmbDCS;
    case ColShiftDir:
        return f.optSift;
    case ColPower:
        return f.optATT;
    case ColBatterySave:
        return f.optBs;
    case ColClock:
        return f.chkClock ? 1 : 0;
    case ColLockout:
        return f.chkBCLO ? 1 : 0;
    default:
        return -1;
    }
}

bool SplitTypedNumber(std::string_view text, std::size_t wholeDigits, std::string& whole,
                      std::string& decimals) {
    text = Trimmed(text);
    const std::size_t point = text.find('.');
    std::string_view first = text.substr(0, point);
    std::string_view second =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Only text without a point is split by width: with three whole digits "14652" gives 146 and
    // 52, and "14" gives 14 and no decimals. "1465.2" is not split again and fails the length test
    // below.
    if (point == std::string_view::npos && first.size() > wholeDigits) {
        second = first.substr(wholeDigits);
        first = first.substr(0, wholeDigits);
    }
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), IsDigit);
    };
    // An empty whole part is refused, so ".6" fails, while empty decimals pass, so "146." is
    // taken. A second point ends up in the decimals and fails the digit test. The outputs are
    // assigned only after this test.
    if (first.empty() || first.size() > wholeDigits || second.size() > kDecimalDigits ||
        !digits(first) || !digits(second)) {
        return false;
    }
    whole.assign(first);
    decimals.assign(second);
    return true;
}

CellRefusal EditCell(Image& image, const EditContext& context, int column, const CellInput& input) {
    const CellEditor editor = CellEditorFor(context, column);
    if (editor == CellEditor::None) {
        return CellRefusal::NotEditable;
    }
    // The dialog as its opening fills it; an empty channel gets the template
    // row, which stays in the draft only if the cell is taken.
    Image edited = image;
    // Every field is filled, not just the edited one, because CommitEdit rewrites all the shared
    // columns of the row from f.
    DialogFields f = OpenEditFields(edited, context, StoredGroups(image, context));

    switch (editor) {
    case CellEditor::Frequency: {
        std::string text(input.text);
        // The skip mark the grid shows is not part of what is typed.
        if (!text.empty() && text.back() == '*') {
            text.pop_back();
        }
        std::string mhz;
        std::string decimals;
        if (!SplitTypedNumber(text, kFreqMhzDigits, mhz, decimals)) {
            return CellRefusal::BadFrequency;
        }
        // CheckBand returns the MHz text to use; a result that differs from what was typed means
        // it would have been replaced.
        if (CheckBand(mhz, image, context) != mhz) {
            return CellRefusal::OutsideBand;
        }
        f.txtFreq = mhz;
        const StepAlignment aligned = CorrectFreqDecimals(decimals);
        f.txtFreq2 = aligned.text;
        // The step found for the new decimals replaces the opened one, in VFO rows too, so
        // frequency and step are committed as a pair.
        f.optStep = aligned.step;
        break;
    }
    case CellEditor::Offset: {
        std::string mhz;
        std::string decimals;
        if (!SplitTypedNumber(input.text, kOffsetMhzDigits, mhz, decimals)) {
            return CellRefusal::BadOffset;
        }
        f.txtShift = PadShiftMhz(mhz);
        // Uses the step the row was opened with, since an offset edit leaves optStep alone.
        f.txtShift2 = CorrectShiftDecimals(decimals, f.optStep);
        break;
    }
    case CellEditor::Name: {
        std::string name;
        for (const char c : input.text) {
            // The cast keeps bytes above 127 from turning negative where char is signed. The
            // returned code is what gets stored, as the filter may hand back another character
            // than the one typed.
            const int code = FilterNameKey(static_cast<unsigned char>(c));
            // Backspace passes the filter as a key but is no character of a name, so it is refused
            // like a 0.
            if (code == 0 || code == kBackspace) {
                return CellRefusal::BadName;
            }
            name.push_back(static_cast<char>(code));
        }
        if (name.size() > kNameLength) {
            return CellRefusal::BadName;
        }
        f.txtName = name;
        break;
    }
    case CellEditor::List: {
        // The limit comes from the same list the grid offers, so an accepted index has an entry in
        // the table CommitEdit reads.
        const int count = static_cast<int>(CellChoices(column).size());
        const int i = input.choice;
        if (i < 0 || i >= count) {
            return CellRefusal::BadChoice;
        }
        switch (column) {
        case ColStep:
            f.optStep = i;
            break;
        case ColToneMode:
            f.optTone = i;
            break;
        case ColTxTone:
            f.cmbTxTone = i;
            break;
        case ColRxTone:
            f.cmbRxTone = i;
            break;
        case ColDcs:
            f.cmbDCS = i;
            break;
        case ColShiftDir:
            f.optSift = i;
            break;
        case ColPower:
            f.optATT = i;
            break;
        case ColBatterySave:
            f.optBs = i;
            break;
        case ColClock:
            f.chkClock = i == 1;
            break;
        case ColLockout:
            f.chkBCLO = i == 1;
            break;
        // Reached only if CellEditorFor calls a column a List that has no case here; refusing
        // avoids committing a row in which nothing was changed.
        default:
            return CellRefusal::NotEditable;
        }
        break;
    }
    case CellEditor::None:
        return CellRefusal::NotEditable;
    }
    // Sets DataChanged in the draft even when the new value equals the old one.
    CommitEdit(edited, context, f);
    image = std::move(edited);
    return CellRefusal::None;
}

} // namespace tq
