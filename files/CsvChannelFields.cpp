/*
 * Writes one CSV row into a channel by way of the channel dialog: cells become DialogFields, and
 * CommitEdit stores them. ApplyChannelRow runs the steps, and ApplyFrequency has to come before
 * ApplyOffset because it sets the tuning step the offset is checked against. A null adapting
 * pointer means strict reading, where a cell that does not fit refuses the row by throwing
 * Refusal; with one, some names, modes, steps and powers are adapted and noted instead. RankPowers
 * must see the power cells of the whole file beforehand, since a level depends on the others.
 */
#include "files/CsvChannelFields.h"

#include "codec/MemCodec.h"
#include "core/ChannelCommit.h"
#include "core/Tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

namespace tq {

namespace {

constexpr int kNameLength = 6;
// Tuning steps in units of 10 Hz (so 12.5 kHz is whole), by step code.
constexpr std::array<int, kStepOptions> kStepTenHz = {500, 1000, 1250, 1500, 2000, 2500, 3000};
// The highest byte a battery-save or lockout code can hold in a record.
constexpr int kLargestStoredCode = 255;

// A label without the suffix comes back whole; the size test keeps the subtraction from wrapping.
std::string_view WithoutSuffix(std::string_view label, std::string_view suffix) {
    if (label.size() >= suffix.size() && label.substr(label.size() - suffix.size()) == suffix) {
        label.remove_suffix(suffix.size());
    }
    return label;
}

// A longer number is kept whole. The zeros matter for decimals: 625 ten-thousandths must become
// "0625", as "625" would read as .625.
std::string ZeroPadded(long number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::string StepText(int code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", kStepTenHz[code] / 100.0);
    return buffer;
}

void Note(const RowAdapting& adapting, const Row& row, const std::string& name, CsvReason why) {
    adapting.notes->push_back(AdaptedCell(row, name, std::move(why)));
}

// Compares values, not text, so the cell need not be spelled as in the table. A cell that is no
// decimal leaves wanted empty, the loop does not run and the row is refused. RefuseValue has to
// throw, as no return follows it.
int ParseTone(const Row& row, const std::string& name) {
    std::optional<Decimal> wanted = ParseDecimal(row.Cell(name));
    for (int code = 0; wanted && code < kToneCount; ++code) {
        std::optional<Decimal> tone = ParseDecimal(WithoutSuffix(CtcssName[code], "Hz"));
        if (tone->whole == wanted->whole && tone->tenThousandths == wanted->tenThousandths) {
            return code;
        }
    }
    row.RefuseValue(name, {kReasonNotATone});
}

int ParseDcs(const Row& row, const std::string& name) {
    std::string_view cell = row.Cell(name);
    // The length is tested first, because 3 - size would wrap for a longer cell. "23" is padded to
    // "023" before the search.
    if (cell.size() <= 3 && cell.find_first_not_of("0123456789") == std::string_view::npos) {
        const std::string padded = std::string(3 - cell.size(), '0') + std::string(cell);
        for (int code = 0; code < kDcsCount; ++code) {
            if (DcsCode[code] == padded) {
                return code;
            }
        }
    }
    row.RefuseValue(name, {kReasonNotADcsCode});
}

// The index of cell among choices; an empty cell is choice 0 when emptyIsFirst.
// Returns -1 for another cell when orNone, else refuses it.
int ParseChoice(const Row& row, const std::string& name, std::initializer_list<const char*> choices,
                bool emptyIsFirst, bool orNone = false) {
    std::string_view cell = row.Cell(name);
    if (cell.empty() && emptyIsFirst) {
        return 0;
    }
    int index = 0;
    std::string allowed;
    for (const char* choice : choices) {
        if (cell == choice) {
            return index;
        }
        allowed += (index > 0 ? ", \"" : "\"") + std::string(choice) + "\"";
        ++index;
    }
    if (orNone) {
        return -1;
    }
    row.RefuseValue(name, {kReasonNotAChoice, {allowed}});
}

// "On" followed by a code from first up, as export writes a stored code the
// dialog has no option for; -1 for any other cell.
int StoredOnCode(std::string_view cell, int first) {
    // At most three digits reach stoi, so it cannot overflow, and a leading zero is rejected. With
    // first 3, "On7" gives 7, while "On2" and "On300" give -1, the latter for being above 255.
    if (cell.size() < 3 || cell.size() > 5 || cell.substr(0, 2) != "On" || cell[2] == '0' ||
        cell.find_first_not_of("0123456789", 2) != std::string_view::npos) {
        return -1;
    }
    const int code = std::stoi(std::string(cell.substr(2)));
    return code >= first && code <= kLargestStoredCode ? code : -1;
}

void ApplyFrequency(const Image& image, const Row& row, DialogFields& fields,
                    const RowAdapting* adapting) {
    if (!row.Given("Frequency")) {
        row.Refuse("Frequency", {kReasonNoFrequency});
    }
    const std::optional<FineDecimal> fine = ParseFineDecimal(row.Cell("Frequency"));
    if (!fine) {
        row.RefuseValue("Frequency", {kReasonNotAFrequency});
    }
    const Decimal* mhz = &fine->value;
    if (!IsInBand(image.Variant(), image.CloneKindA, mhz->whole)) {
        row.RefuseValue(
            "Frequency",
            {kReasonOutsideBand, {std::string(BandLabelFor(image.Variant(), image.CloneKindA))}});
    }
    // The dialog would align the decimals down; a value it would change is
    // refused. Nothing finer than 100 Hz is on either raster.
    const std::string decimals = ZeroPadded(mhz->tenThousandths, 4);
    const StepAlignment aligned = CorrectFreqDecimals(decimals);
    if (fine->finer || aligned.text != decimals) {
        row.RefuseValue("Frequency", {kReasonOffTheRaster});
    }
    fields.txtFreq = ZeroPadded(mhz->whole, 3);
    fields.txtFreq2 = aligned.text;
    // A memory channel's step frame is disabled: leaving the decimals box sets
    // the step from the frequency, so that is the only step a row can carry.
    fields.optStep = aligned.step;
    if (!row.Given("TStep")) {
        return;
    }
    // The step in units of 10 Hz: "12.5" is 12 * 100 + 5000 / 100 = 1250. A value finer than 10 Hz
    // gives -1. The cap at 1000 kHz keeps the product within int and still matches no step.
    std::optional<Decimal> khz = ParseDecimal(row.Cell("TStep"));
    const int tenHz =
        khz && khz->tenThousandths % 100 == 0
            ? static_cast<int>(std::min(khz->whole, 1000L) * 100 + khz->tenThousandths / 100)
            : -1;
    if (tenHz == kStepTenHz[aligned.step]) {
        return;
    }
    const std::string step = StepText(aligned.step);
    if (!adapting) {
        row.RefuseValue("TStep", {kReasonNotTheStep, {step}});
    }
    Note(*adapting, row, "TStep", {kReasonStepReplaced, {step}});
}

// Needs optStep from ApplyFrequency, since the offset is checked against that step's raster. An
// offset off the raster is refused even when adapting.
void ApplyOffset(const Row& row, DialogFields& fields) {
    if (row.Has("Duplex")) {
        // The position in the list is the dialog's option: 0 for an empty cell, 1 for "-", 2 for
        // "+".
        fields.optSift = ParseChoice(row, "Duplex", {"", "-", "+"}, true);
    }
    if (!row.Given("Offset")) {
        return;
    }
    std::optional<Decimal> mhz = ParseDecimal(row.Cell("Offset"));
    if (!mhz || mhz->whole > 99) {
        row.RefuseValue("Offset", {kReasonNotAnOffset});
    }
    const std::string decimals = ZeroPadded(mhz->tenThousandths, 4);
    if (CorrectShiftDecimals(decimals, fields.optStep) != decimals) {
        const bool twelveAndAHalf = fields.optStep == kStep12k5 || fields.optStep == kStep25k;
        row.RefuseValue("Offset", {twelveAndAHalf ? kReasonOffsetOff12k5 : kReasonOffsetOff5k});
    }
    fields.txtShift = PadShiftMhz(std::to_string(mhz->whole));
    fields.txtShift2 = decimals;
}

void ApplyTones(const Row& row, DialogFields& fields) {
    // Both tones are read before the mode, as TSQL copies the RX tone over the TX one. A bad tone
    // cell refuses the row even if Tone is empty.
    const std::optional<int> rTone =
        row.Given("rToneFreq") ? std::optional<int>(ParseTone(row, "rToneFreq")) : std::nullopt;
    const std::optional<int> cTone =
        row.Given("cToneFreq") ? std::optional<int>(ParseTone(row, "cToneFreq")) : std::nullopt;
    fields.cmbTxTone = rTone.value_or(fields.cmbTxTone);
    fields.cmbRxTone = cTone.value_or(fields.cmbRxTone);
    if (row.Has("Tone")) {
        // The order must follow the list given to ParseChoice, whose index is switched on.
        enum { None, Tone, Tsql, Dtcs, Cross };
        switch (ParseChoice(row, "Tone", {"", "Tone", "TSQL", "DTCS", "Cross"}, true)) {
        case None:
            fields.optTone = 0;
            break;
        case Tone:
            fields.optTone = 1;
            break;
        case Tsql: // one tone both ways, the RX column's
            fields.optTone = 2;
            fields.cmbTxTone = fields.cmbRxTone;
            break;
        case Dtcs:
            fields.optTone = 3;
            break;
        case Cross: // the radio's TSQ with its own TX and RX tones
            // An empty CrossMode is taken as tone to tone.
            if (row.Given("CrossMode") && row.Cell("CrossMode") != kCrossToneToTone) {
                row.RefuseValue("CrossMode", {kReasonCrossMode});
            }
            fields.optTone = 2;
            break;
        }
    }

    const bool dcsMode = fields.optTone == 3;
    if (row.Given("DtcsCode")) {
        fields.cmbDCS = ParseDcs(row, "DtcsCode");
    }
    // The RX code and the polarity matter only in DCS mode. The codes are compared as table
    // indices, so "23" and "023" agree; an RX code without a DtcsCode is used by itself.
    if (dcsMode && row.Given("RxDtcsCode")) {
        const int rxCode = ParseDcs(row, "RxDtcsCode");
        if (row.Given("DtcsCode") && fields.cmbDCS != rxCode) {
            row.RefuseValue("RxDtcsCode", {kReasonTwoDcsCodes});
        }
        fields.cmbDCS = rxCode;
    }
    if (dcsMode && row.Given("DtcsPolarity") && row.Cell("DtcsPolarity") != "NN") {
        row.RefuseValue("DtcsPolarity", {kReasonPolarity});
    }
}

void ApplyName(const Row& row, DialogFields& fields, const RowAdapting* adapting) {
    if (!row.Has("Name")) {
        return;
    }
    std::string_view cell = row.Raw("Name");
    // The mark is taken off only where a formula start follows it, so other names beginning with
    // that character keep it. This comes before the length test, which must not count the mark.
    if (cell.size() > 1 && cell.front() == kTextMark && NameLooksLikeFormula(cell.substr(1))) {
        cell.remove_prefix(1); // the mark export puts before a name a spreadsheet would evaluate
    }
    if (!adapting && cell.size() > static_cast<std::size_t>(kNameLength)) {
        row.RefuseValue("Name", {kReasonNameTooLong});
    }
    std::string name;
    for (char c : cell) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (NameCharCode(c) != 0) {
            name += c;
        } else if (!adapting) {
            row.RefuseValue("Name", {kReasonNameCharacter});
        }
    }
    // Only dropped characters change the length, so a change to upper case alone leaves no note.
    if (adapting && name.size() != cell.size()) {
        Note(*adapting, row, "Name", {kReasonNameDropped, {name}});
    }
    // Cut after dropping, so unusable characters do not use up the six places; a row can carry
    // both notes.
    if (adapting && name.size() > static_cast<std::size_t>(kNameLength)) {
        name.resize(kNameLength);
        Note(*adapting, row, "Name", {kReasonNameCut, {name}});
    }
    fields.txtName = name;
}

// Sets no field: the cell only decides whether the row is taken. Empty and "FM" pass in both ways
// of reading, "NFM" only when adapting, with a note.
void ApplyMode(const Row& row, const RowAdapting* adapting) {
    if (!row.Has("Mode")) {
        return;
    }
    if (!adapting) {
        ParseChoice(row, "Mode", {"FM"}, true);
    } else if (row.Cell("Mode") == "NFM") {
        Note(*adapting, row, "Mode", {kReasonTakenAsFm});
    } else if (ParseChoice(row, "Mode", {"FM"}, true, true) < 0) {
        row.RefuseValue("Mode", {kReasonNoSuchMode});
    }
}

void ApplyPower(const Row& row, DialogFields& fields, const RowAdapting* adapting) {
    if (!row.Given("Power")) {
        return;
    }
    // The list index is the level: 0 Low, 1 Mid, 2 High. Without adapting, another cell is refused
    // inside ParseChoice, so the code below, which uses the pointer, is reached only with adapting
    // set.
    fields.optATT = ParseChoice(row, "Power", {"Low", "Mid", "High"}, false, adapting != nullptr);
    if (fields.optATT >= 0) {
        return;
    }
    auto level = adapting->powerLevel.find(row.Cell("Power"));
    if (level == adapting->powerLevel.end()) {
        row.RefuseValue("Power", {kReasonNotAPower});
    }
    fields.optATT = level->second;
    Note(*adapting, row, "Power", {kReasonPowerMapped, {std::string(PowerText[level->second])}});
}

struct StoredCodes {
    int batterySave = -1; // set only for a code above the dialog's options
    int lockout = -1;
};

StoredCodes ApplyRest(const Row& row, DialogFields& fields) {
    StoredCodes codes;
    if (row.Has("Skip")) {
        fields.chkSkip = ParseChoice(row, "Skip", {"", "S"}, true) == 1;
    }
    if (row.Has("BatterySave")) {
        // Tried first, since ParseChoice would refuse "On7". "On1" and "On2" lie below 3, give -1
        // and go to the dialog's options.
        codes.batterySave = StoredOnCode(row.Cell("BatterySave"), 3);
        if (codes.batterySave < 0) {
            fields.optBs = ParseChoice(row, "BatterySave", {"Off", "On1", "On2"}, true);
        }
    }
    if (row.Has("ClockShift")) {
        fields.chkClock = ParseChoice(row, "ClockShift", {"Off", "On"}, true) == 1;
    }
    if (row.Has("BusyLockout")) {
        // Codes are kept from 2 up here, so "On5" is code 5 while "On1" is refused by ParseChoice.
        codes.lockout = StoredOnCode(row.Cell("BusyLockout"), 2);
        if (codes.lockout < 0) {
            fields.chkBCLO = ParseChoice(row, "BusyLockout", {"Off", "On"}, true) == 1;
        }
    }
    return codes;
}

// The code kept, with the text in the dialog's own form ("On" and the level,
// as it writes On1 and On2; "On" for any lockout code).
void KeepStoredCodes(Image& image, int channel, const StoredCodes& codes) {
    auto& text = image.MemText[channel];
    auto& value = image.MemValue[channel];
    if (codes.batterySave >= 0) {
        text[ColBatterySave] = "On" + std::to_string(codes.batterySave);
        value[ColBatterySave] = codes.batterySave;
    }
    if (codes.lockout >= 0) {
        text[ColLockout] = std::string(OnOffText[1]);
        value[ColLockout] = codes.lockout;
    }
}

// Watts ("5", "0.5W", "50 W") as tenths of a watt, or -1.
long Watts(std::string_view cell) {
    if (!cell.empty() && (cell.back() == 'W' || cell.back() == 'w')) {
        cell = Trim(cell.substr(0, cell.size() - 1));
    }
    std::optional<Decimal> watts = ParseDecimal(cell);
    // "0.5W" is 0 * 10 + 5000 / 1000 = 5 and "5" is 50; anything below a tenth is dropped, so 0.25
    // gives 2.
    return watts && watts->whole < 100000 ? watts->whole * 10 + watts->tenThousandths / 1000 : -1;
}

// Another radio's level name ("L", "Lo", "Med", "High2", "Turbo") as a rank, or -1.
int LevelRank(std::string_view cell) {
    std::string word;
    std::size_t i = 0;
    for (; i < cell.size() && std::isalpha(static_cast<unsigned char>(cell[i])); ++i) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(cell[i])));
    }
    const std::string_view digits = cell.substr(i);
    // Only one digit may follow the word: "High 2" leaves two characters, the space and the 2, and
    // is no level.
    if (digits.size() > 1 || (digits.size() == 1 && !std::isdigit(digits[0]))) {
        return -1;
    }
    static const std::pair<const char*, int> kLevels[] = {
        {"min", 0},  {"lowest", 0}, {"l", 1},       {"lo", 1},     {"low", 1},   {"m", 2},
        {"med", 2},  {"mid", 2},    {"medium", 2},  {"middle", 2}, {"h", 3},     {"hi", 3},
        {"high", 3}, {"max", 4},    {"highest", 4}, {"turbo", 4},  {"super", 4},
    };
    for (const auto& [name, rank] : kLevels) {
        if (word == name) {
            // The digit orders levels within a word and stays below the next word's ten: "High" is
            // 30, "High2" 32, "Turbo" 40.
            return rank * 10 + (digits.empty() ? 0 : digits[0] - '0');
        }
    }
    return -1;
}

// Levels by rank: the highest High, the lowest Low, any between Mid.
void MapByOrder(const std::map<long, std::vector<std::string>>& ranked,
                std::map<std::string, int, std::less<>>& levels) {
    int position = 0;
    const int last = static_cast<int>(ranked.size()) - 1;
    for (const auto& [rank, cells] : ranked) {
        // The map runs upward, and last is tested first, so a lone level becomes High. Ranks 50,
        // 250 and 500 give Low, Mid and High; with four, the middle two are both Mid.
        const int level = position == last ? 2 : position == 0 ? 0 : 1;
        for (const std::string& cell : cells) {
            levels[cell] = level;
        }
        ++position;
    }
}

} // namespace

CsvReportLine AdaptedCell(const Row& row, const std::string& name, CsvReason why) {
    return {row.Line(),
            row.Column(name),
            name,
            std::string(row.Raw(name)),
            CsvReportLine::Action::Adapted,
            std::move(why)};
}

bool StartsLikeFormula(std::string_view text) {
    return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos;
}

bool NameLooksLikeFormula(std::string_view name) {
    return !name.empty() && kNameFormulaStarts.find(name.front()) != std::string_view::npos;
}

// Watts and names are ranked apart, having no common scale. The radio's own three names are
// skipped because ApplyPower takes them as they are; next to "Low" cells, a single "5W" is thus
// ranked alone and becomes High. Cells that read as neither are left out, and ApplyPower then
// refuses their rows.
std::map<std::string, int, std::less<>> RankPowers(const std::vector<std::string>& cells) {
    std::map<long, std::vector<std::string>> watts;
    std::map<long, std::vector<std::string>> names;
    for (const std::string& raw : cells) {
        const std::string cell(Trim(raw));
        if (cell.empty() || cell == "Low" || cell == "Mid" || cell == "High") {
            continue;
        }
        if (const long w = Watts(cell); w >= 0) {
            watts[w].push_back(cell);
        } else if (const int rank = LevelRank(cell); rank >= 0) {
            names[rank].push_back(cell);
        }
    }
    std::map<std::string, int, std::less<>> levels;
    MapByOrder(watts, levels);
    MapByOrder(names, levels);
    return levels;
}

void ApplyChannelRow(Image& image, const Row& row, int channel, const RowAdapting* adapting) {
    const std::size_t notesBefore = adapting ? adapting->notes->size() : 0;
    try {
        // A row replaces the whole channel: what the file does not say is what
        // the dialog gives a new channel, never what the old one held.
        image.MemFlag[channel] = false;
        DialogFields fields = OpenEditFields(image, {.EditGrid = 1, .EditRow = channel});
        ApplyName(row, fields, adapting);
        ApplyFrequency(image, row, fields, adapting);
        ApplyOffset(row, fields);
        ApplyTones(row, fields);
        ApplyMode(row, adapting);
        ApplyPower(row, fields, adapting);
        const StoredCodes codes = ApplyRest(row, fields);
        // Every cell has been read by now, so a refused row never gets to the commit. Its flag
        // stays cleared, though, and the caller has to put it back, as AdaptChannelsCsv does.
        CommitEdit(image, {.EditGrid = 1, .EditRow = channel}, fields);
        // These codes have no place in fields, so they are put on top of what the commit stored.
        KeepStoredCodes(image, channel, codes);
    } catch (const Refusal&) {
        if (adapting) {
            // A row left out reports why, not what would have been changed.
            adapting->notes->resize(notesBefore);
        }
        throw;
    }
}

} // namespace tq
