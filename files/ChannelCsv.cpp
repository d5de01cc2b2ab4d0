#include "files/ChannelCsv.h"

#include "codec/MemCodec.h"
#include "core/ChannelCommit.h"
#include "core/Printable.h"
#include "core/Tables.h"
#include "files/Csv.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace tq {

const char* const kCsvColumns[20] = {
    "Location",  "Name",     "Frequency",    "Duplex",      "Offset",     "Tone",       "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode",  "CrossMode",  "Mode",       "TStep",
    "Skip",      "Power",    "Comment",      "BatterySave", "ClockShift", "BusyLockout"};

namespace {

constexpr int kNameLength = 6;
// Tuning steps in units of 10 Hz (so 12.5 kHz is whole), by step code.
constexpr std::array<int, kStepOptions> kStepTenHz = {500, 1000, 1250, 1500, 2000, 2500, 3000};
constexpr std::string_view kCrossToneToTone = "Tone->Tone";
// A spreadsheet takes a cell starting with one of these for a formula; such a
// name is written behind an apostrophe, which it shows as text.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr char kTextMark = '\'';
// Enough of a refused cell to find it in the file, and short enough for one line.
constexpr std::size_t kShownCellLength = 40;

bool StartsLikeFormula(std::string_view text) {
    return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos;
}

// A cell from the file for a message: at most its first bytes, as show prints text.
std::string ShownCell(std::string_view cell) {
    return cell.size() > kShownCellLength ? Printable(cell.substr(0, kShownCellLength)) + "..."
                                          : Printable(cell);
}

std::string Format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

std::string_view WithoutSuffix(std::string_view label, std::string_view suffix) {
    if (label.size() >= suffix.size() && label.substr(label.size() - suffix.size()) == suffix) {
        label.remove_suffix(suffix.size());
    }
    return label;
}

int Code(double value) {
    return static_cast<int>(std::lround(value));
}

std::string ToneColumn(int code) {
    return IsToneCode(code) ? std::string(WithoutSuffix(CtcssName[code], "Hz")) : "";
}

std::vector<std::string> ExportRow(const Image& image, int channel) {
    const auto& value = image.MemValue[channel];
    const int tx = Code(value[ColTxTone]);
    const int rx = Code(value[ColRxTone]);
    const int dcs = Code(value[ColDcs]);
    const int step = Code(value[ColStep]);
    const int save = Code(value[ColBatterySave]);
    const int power = Code(value[ColPower]);

    std::string tone;
    std::string crossMode;
    switch (Code(value[ColToneMode])) {
    case 1:
        tone = "Tone";
        break;
    case 3:
        tone = tx == rx ? "TSQL" : "Cross";
        crossMode = tx == rx ? "" : std::string(kCrossToneToTone);
        break;
    case 12:
        tone = "DTCS";
        break;
    default:
        break;
    }
    static constexpr const char* kDuplex[] = {"", "-", "+"};
    const int shift = Code(value[ColShiftDir]);
    const std::string dcsText = IsDcsCode(dcs) ? std::string(DcsCode[dcs]) : "";
    return {
        std::to_string(channel),
        StartsLikeFormula(image.MemText[channel][ColName])
            ? kTextMark + image.MemText[channel][ColName]
            : image.MemText[channel][ColName],
        Format("%.6f", value[ColFreq]),
        shift >= 0 && shift <= 2 ? kDuplex[shift] : "",
        Format("%.6f", value[ColOffset]),
        tone,
        ToneColumn(tx),
        ToneColumn(rx),
        dcsText,
        "NN",
        dcsText,
        crossMode,
        "FM",
        step >= 0 && step < kStepOptions ? Format("%.2f", kStepTenHz[step] / 100.0) : "",
        Code(value[ColSkip]) == 1 ? "S" : "",
        power == 0   ? "Low"
        : power == 1 ? "Mid"
                     : "High",
        "",
        save == 0 ? "Off" : "On" + std::to_string(save),
        Code(value[ColClock]) == 1 ? "On" : "Off",
        Code(value[ColLockout]) == 0 ? "Off" : "On",
    };
}

// A decimal number as written in the CSV, as a whole part and a fraction in
// ten-thousandths; digits past the fourth decimal must be zero.
struct Decimal {
    long whole;
    int tenThousandths;
};

std::optional<Decimal> ParseDecimal(std::string_view text) {
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > 9) {
        return std::nullopt;
    }
    Decimal result{0, 0};
    for (char c : whole) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        result.whole = result.whole * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9' || (i >= 4 && c != '0')) {
            return std::nullopt;
        }
        if (i < 4) {
            result.tenThousandths = result.tenThousandths * 10 + (c - '0');
        }
    }
    for (std::size_t i = fraction.size(); i < 4; ++i) {
        result.tenThousandths *= 10;
    }
    return result;
}

std::string ZeroPadded(long number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

struct Refusal {
    std::string message;
};

// One data row, looked up by column name.
class Row {
public:
    Row(const CsvRecord& record, const std::map<std::string, int>& columns)
        : record_(record), columns_(columns) {}

    int Line() const { return record_.line; }
    bool Has(const std::string& name) const { return columns_.count(name) > 0; }
    // The cell as written (Name keeps its blanks), empty when the column is missing.
    std::string_view Raw(const std::string& name) const {
        auto it = columns_.find(name);
        return it == columns_.end() ? std::string_view() : record_.fields[it->second];
    }
    std::string_view Cell(const std::string& name) const { return Trim(Raw(name)); }
    bool Given(const std::string& name) const { return !Cell(name).empty(); }

    [[noreturn]] void Refuse(const std::string& name, const std::string& why) const {
        const int column = columns_.count(name) ? columns_.at(name) + 1 : 0;
        throw Refusal{"line " + std::to_string(record_.line) + ", column " +
                      std::to_string(column) + " (" + name + "): " + why};
    }
    [[noreturn]] void RefuseValue(const std::string& name, const std::string& why) const {
        Refuse(name, "\"" + ShownCell(Raw(name)) + "\" " + why);
    }

private:
    const CsvRecord& record_;
    const std::map<std::string, int>& columns_;
};

int ParseTone(const Row& row, const std::string& name) {
    std::optional<Decimal> wanted = ParseDecimal(row.Cell(name));
    for (int code = 0; wanted && code < kToneCount; ++code) {
        std::optional<Decimal> tone = ParseDecimal(WithoutSuffix(CtcssName[code], "Hz"));
        if (tone->whole == wanted->whole && tone->tenThousandths == wanted->tenThousandths) {
            return code;
        }
    }
    row.RefuseValue(name, "is not a tone of the radio's 39-tone list");
}

int ParseDcs(const Row& row, const std::string& name) {
    std::string_view cell = row.Cell(name);
    if (cell.size() <= 3 && cell.find_first_not_of("0123456789") == std::string_view::npos) {
        const std::string padded = std::string(3 - cell.size(), '0') + std::string(cell);
        for (int code = 0; code < kDcsCount; ++code) {
            if (DcsCode[code] == padded) {
                return code;
            }
        }
    }
    row.RefuseValue(name, "is not one of the radio's 104 DCS codes");
}

// The index of cell among choices; an empty cell is choice 0 when emptyIsFirst.
int ParseChoice(const Row& row, const std::string& name, std::initializer_list<const char*> choices,
                bool emptyIsFirst) {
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
    row.RefuseValue(name, "is not one of " + allowed);
}

void ApplyFrequency(const Image& image, const Row& row, DialogFields& fields) {
    if (!row.Given("Frequency")) {
        row.Refuse("Frequency", "a frequency is needed");
    }
    std::optional<Decimal> mhz = ParseDecimal(row.Cell("Frequency"));
    if (!mhz) {
        row.RefuseValue("Frequency", "is not a frequency in MHz");
    }
    if (!IsInBand(image.Variant(), image.CloneKindA, mhz->whole)) {
        row.RefuseValue("Frequency",
                        "is outside the band " +
                            std::string(BandLabelFor(image.Variant(), image.CloneKindA)));
    }
    // The dialog would align the decimals down; a value it would change is refused.
    const std::string decimals = ZeroPadded(mhz->tenThousandths, 4);
    const StepAlignment aligned = CorrectFreqDecimals(decimals);
    if (aligned.text != decimals) {
        row.RefuseValue("Frequency", "is not on the 5 kHz or 12.5 kHz raster");
    }
    fields.txtFreq = ZeroPadded(mhz->whole, 3);
    fields.txtFreq2 = aligned.text;
    if (row.Given("TStep")) {
        std::optional<Decimal> khz = ParseDecimal(row.Cell("TStep"));
        fields.optStep = -1;
        for (int code = 0; khz && code < kStepOptions; ++code) {
            if (khz->whole * 100 + khz->tenThousandths / 100 == kStepTenHz[code] &&
                khz->tenThousandths % 100 == 0) {
                fields.optStep = code;
            }
        }
        if (fields.optStep < 0) {
            row.RefuseValue("TStep", "is not one of the steps 5, 10, 12.5, 15, 20, 25, 30 kHz");
        }
    } else {
        fields.optStep = aligned.step;
    }
}

void ApplyOffset(const Row& row, DialogFields& fields) {
    if (row.Has("Duplex")) {
        fields.optSift = ParseChoice(row, "Duplex", {"", "-", "+"}, true);
    }
    if (!row.Given("Offset")) {
        return;
    }
    std::optional<Decimal> mhz = ParseDecimal(row.Cell("Offset"));
    if (!mhz || mhz->whole > 99) {
        row.RefuseValue("Offset", "is not an offset of 0 to 99.9950 MHz");
    }
    const std::string decimals = ZeroPadded(mhz->tenThousandths, 4);
    if (CorrectShiftDecimals(decimals, fields.optStep) != decimals) {
        const bool twelveAndAHalf = fields.optStep == kStep12k5 || fields.optStep == kStep25k;
        row.RefuseValue("Offset", twelveAndAHalf ? "is not on the 12.5 kHz raster of the step"
                                                 : "is not on the 5 kHz raster of the step");
    }
    fields.txtShift = PadShiftMhz(std::to_string(mhz->whole));
    fields.txtShift2 = decimals;
}

void ApplyTones(const Row& row, DialogFields& fields) {
    const std::optional<int> rTone =
        row.Given("rToneFreq") ? std::optional<int>(ParseTone(row, "rToneFreq")) : std::nullopt;
    const std::optional<int> cTone =
        row.Given("cToneFreq") ? std::optional<int>(ParseTone(row, "cToneFreq")) : std::nullopt;
    fields.cmbTxTone = rTone.value_or(fields.cmbTxTone);
    fields.cmbRxTone = cTone.value_or(fields.cmbRxTone);
    if (row.Has("Tone")) {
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
            if (row.Given("CrossMode") && row.Cell("CrossMode") != kCrossToneToTone) {
                row.RefuseValue("CrossMode",
                                "is a cross mode this radio cannot represent (only Tone->Tone)");
            }
            fields.optTone = 2;
            break;
        }
    }

    const bool dcsMode = fields.optTone == 3;
    if (row.Given("DtcsCode")) {
        fields.cmbDCS = ParseDcs(row, "DtcsCode");
    }
    if (dcsMode && row.Given("RxDtcsCode")) {
        const int rxCode = ParseDcs(row, "RxDtcsCode");
        if (row.Given("DtcsCode") && fields.cmbDCS != rxCode) {
            row.RefuseValue("RxDtcsCode", "differs from DtcsCode; this radio has one DCS code");
        }
        fields.cmbDCS = rxCode;
    }
    if (dcsMode && row.Given("DtcsPolarity") && row.Cell("DtcsPolarity") != "NN") {
        row.RefuseValue("DtcsPolarity", "is a polarity this radio cannot represent (only NN)");
    }
}

void ApplyName(const Row& row, DialogFields& fields) {
    if (!row.Has("Name")) {
        return;
    }
    std::string_view cell = row.Raw("Name");
    if (cell.size() > 1 && cell.front() == kTextMark && StartsLikeFormula(cell.substr(1))) {
        cell.remove_prefix(1); // the mark export puts before a name a spreadsheet would evaluate
    }
    std::string name(cell);
    if (name.size() > static_cast<std::size_t>(kNameLength)) {
        row.RefuseValue("Name", "is longer than 6 characters");
    }
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (NameCharCode(c) == 0) {
            row.RefuseValue("Name", "has a character outside the radio's name characters");
        }
    }
    fields.txtName = name;
}

void ApplyRest(const Row& row, DialogFields& fields) {
    if (row.Has("Mode")) {
        ParseChoice(row, "Mode", {"FM"}, true);
    }
    if (row.Has("Skip")) {
        fields.chkSkip = ParseChoice(row, "Skip", {"", "S"}, true) == 1;
    }
    if (row.Given("Power")) {
        fields.optATT = ParseChoice(row, "Power", {"Low", "Mid", "High"}, false);
    }
    if (row.Has("BatterySave")) {
        fields.optBs = ParseChoice(row, "BatterySave", {"Off", "On1", "On2"}, true);
    }
    if (row.Has("ClockShift")) {
        fields.chkClock = ParseChoice(row, "ClockShift", {"Off", "On"}, true) == 1;
    }
    if (row.Has("BusyLockout")) {
        fields.chkBCLO = ParseChoice(row, "BusyLockout", {"Off", "On"}, true) == 1;
    }
}

int ParseLocation(const Row& row, std::map<int, int>& seen) {
    std::string_view cell = row.Cell("Location");
    int channel = -1;
    if (!cell.empty() && cell.size() <= 3 &&
        cell.find_first_not_of("0123456789") == std::string_view::npos) {
        channel = std::stoi(std::string(cell));
    }
    if (channel < 0 || channel >= kChannelCount) {
        row.RefuseValue("Location", "is not a channel number 0 to 199");
    }
    if (auto [it, inserted] = seen.emplace(channel, row.Line()); !inserted) {
        row.RefuseValue("Location",
                        "names a channel already given on line " + std::to_string(it->second));
    }
    return channel;
}

} // namespace

std::string ExportChannelsCsv(const Image& image) {
    std::string csv =
        CsvLine(std::vector<std::string>(std::begin(kCsvColumns), std::end(kCsvColumns)));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (image.MemFlag[channel]) {
            csv += CsvLine(ExportRow(image, channel));
        }
    }
    return csv;
}

std::string ExportChannelsCsv(const Image& image, const std::vector<int>& rows) {
    std::vector<bool> wanted(kChannelCount, false);
    for (const int row : rows) {
        if (row >= 0 && row < kChannelCount) {
            wanted[row] = true;
        }
    }
    std::string csv =
        CsvLine(std::vector<std::string>(std::begin(kCsvColumns), std::end(kCsvColumns)));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (wanted[channel] && image.MemFlag[channel]) {
            csv += CsvLine(ExportRow(image, channel));
        }
    }
    return csv;
}

bool ImportChannelsCsv(Image& image, std::string_view csv, std::string& error) {
    std::vector<CsvRecord> records;
    if (!ParseCsv(csv, records, error)) {
        return false;
    }
    if (records.empty()) {
        error = "the CSV has no header row";
        return false;
    }
    std::map<std::string, int> columns;
    const CsvRecord& header = records.front();
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (!columns.emplace(std::string(Trim(header.fields[i])), static_cast<int>(i)).second) {
            error = "line " + std::to_string(header.line) + ", column " + std::to_string(i + 1) +
                    ": the column " + ShownCell(header.fields[i]) + " is named twice";
            return false;
        }
    }
    for (const char* required : {"Location", "Frequency"}) {
        if (!columns.count(required)) {
            error = "line " + std::to_string(header.line) + ": the header has no " + required +
                    " column";
            return false;
        }
    }

    Image scratch = image;
    std::map<int, int> seen; // channel -> line
    try {
        for (std::size_t r = 1; r < records.size(); ++r) {
            const CsvRecord& record = records[r];
            if (record.fields.size() != header.fields.size()) {
                throw Refusal{"line " + std::to_string(record.line) + ": " +
                              std::to_string(record.fields.size()) + " fields, the header has " +
                              std::to_string(header.fields.size())};
            }
            const Row row(record, columns);
            const int channel = ParseLocation(row, seen);
            DialogFields fields = OpenEditFields(scratch, {.EditGrid = 1, .EditRow = channel});
            ApplyName(row, fields);
            ApplyFrequency(scratch, row, fields);
            ApplyOffset(row, fields);
            ApplyTones(row, fields);
            ApplyRest(row, fields);
            CommitEdit(scratch, {.EditGrid = 1, .EditRow = channel}, fields);
        }
    } catch (const Refusal& refusal) {
        error = refusal.message;
        return false;
    }
    image = std::move(scratch);
    return true;
}

} // namespace tq
