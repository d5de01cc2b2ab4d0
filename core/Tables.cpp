/*
 * Defines the radio's constant tables and the lookups that check an index before using it. A
 * stored code is a position in its table, so the label functions test the range and then index
 * directly. The per-model tables are read through VariantRow and KindColumn, which turn a variant
 * and an image kind into a row and a column that exist. Nothing here changes at run time.
 */
#include "core/Tables.h"

namespace tq {

// The position is the stored code, so code 2 is "12.5KHz". Inserting or reordering entries would
// change the meaning of codes already stored.
const std::array<std::string_view, kStepSlots> StepName = {
    "5KHz", "10KHz", "12.5KHz", "15KHz", "20KHz", "25KHz", "30KHz",
    // The radio reserves codes up to 18; they have no label.
    "", "", "", "", "", "", "", "", "", "", "", ""};

const std::array<std::string_view, kToneCount> CtcssName = {
    "67.0Hz",  "69.3Hz",  "71.9Hz",  "74.4Hz",  "77.0Hz",  "79.7Hz",  "82.5Hz",  "85.4Hz",
    "88.5Hz",  "91.5Hz",  "94.8Hz",  "97.4Hz",  "100.0Hz", "103.5Hz", "107.2Hz", "110.9Hz",
    "114.8Hz", "118.8Hz", "123.0Hz", "127.3Hz", "131.8Hz", "136.5Hz", "141.3Hz", "146.2Hz",
    "151.4Hz", "156.7Hz", "162.2Hz", "167.9Hz", "173.8Hz", "179.9Hz", "186.2Hz", "192.8Hz",
    "203.5Hz", "210.7Hz", "218.1Hz", "225.7Hz", "233.6Hz", "241.8Hz", "250.3Hz"};

// The stored code is the position, not the number in the label: code 0 is "023" and code 103 is
// "754".
const std::array<std::string_view, kDcsCount> DcsCode = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

const std::array<std::array<std::string_view, 2>, kVariantCount> FileHeader = {{
    {"Korvax TQ-380T Clone 0 FileStart", "Korvax TQ-380T Clone A FileStart"},
    {"Korvax TQ-380E Clone 0 FileStart", "Korvax TQ-380E Clone A FileStart"},
    {"Korvax TQ-380J Clone 0 FileStart", "Korvax TQ-380J Clone A FileStart"},
    {"Korvax TQ-380A Clone 0 FileStart", "Korvax TQ-380A Clone A FileStart"},
}};

const std::string_view FileTrailer = "Korvax  TQ-380  Clone  File  End";
const std::string_view AppTitle = "Korvax TQ-380 Clone Utility";

const std::array<std::array<std::string_view, 2>, kVariantCount> BandLabel = {{
    {"(136.000-173.995MHz)", "(136.000-173.995MHz)"},
    {"(144.000-145.995MHz)", "(136.000-173.995MHz)"},
    {"(136.000-173.995MHz)", "(136.000-173.995MHz)"},
    {"(136.000-173.995MHz)", "(136.000-173.995MHz)"},
}};

// Rows and columns must stay in step with BandLabel. The upper edge is exclusive, so 174.0 here
// goes with the 173.995 shown in the label.
const std::array<std::array<BandEdges, 2>, kVariantCount> BandLimit = {{
    {{{136.0, 174.0}, {136.0, 174.0}}},
    {{{144.0, 146.0}, {136.0, 174.0}}},
    {{{136.0, 174.0}, {136.0, 174.0}}},
    {{{136.0, 174.0}, {136.0, 174.0}}},
}};

const std::array<int, kColWidthSlots> GridColWidth = {500, 870, 705, 450, 690, 690, 450, 495,
                                                      795, 450, 450, 450, 500, 500, 0};

const std::array<std::string_view, kMemGridColumns> GridHeader = {
    "Frequency",  "Step", "Tone",   "TxTone", "RxTone", "DCS",  "Shift",
    "ShiftFreq.", "PWR",  "------", "BSV",    "Clock",  "BCLO", "Name"};

const std::array<std::string_view, 4> ToneModeText = {"None", "Tone", "TSQ", "DCS"};
// Pairs by position with ToneModeText. The codes have gaps, so a stored code can't index the texts
// directly and goes through ToneModeIndex first.
const std::array<int, 4> ToneModeValue = {0, 1, 3, 12};
const std::array<std::string_view, 3> ShiftText = {"None", "-Shift", "+Shift"};
const std::array<std::string_view, 3> PowerText = {"Low", "Mid", "High"};
const std::array<std::string_view, 3> BatterySaveText = {"Off", "On1", "On2"};
const std::array<std::string_view, 2> OnOffText = {"Off", "On"};
const std::string_view DashesText = "------";

std::string_view StepLabel(int code) {
    // std::array's operator[] does no range check, so both bounds are tested first; a negative
    // code gives an empty label too.
    return code >= 0 && code < kStepSlots ? StepName[code] : std::string_view{};
}

bool IsToneCode(int code) {
    return code >= 0 && code < kToneCount;
}
bool IsDcsCode(int code) {
    return code >= 0 && code < kDcsCount;
}

std::string_view ToneLabel(int code) {
    return IsToneCode(code) ? CtcssName[code] : std::string_view{};
}

std::string_view DcsLabel(int code) {
    return IsDcsCode(code) ? DcsCode[code] : std::string_view{};
}

int KindColumn(bool cloneKindA) {
    return cloneKindA ? 1 : 0;
}

// Keeps the row inside the per-model tables: 3 stays 3, while -1 and 4 both become 0.
int VariantRow(int variant) {
    return variant >= 0 && variant < kVariantCount ? variant : 0;
}

std::string_view HeaderFor(int variant, bool cloneKindA) {
    return FileHeader[VariantRow(variant)][KindColumn(cloneKindA)];
}

std::string_view BandLabelFor(int variant, bool cloneKindA) {
    return BandLabel[VariantRow(variant)][KindColumn(cloneKindA)];
}

BandEdges BandLimitFor(int variant, bool cloneKindA) {
    return BandLimit[VariantRow(variant)][KindColumn(cloneKindA)];
}

bool IsInBand(int variant, bool cloneKindA, double mhz) {
    const BandEdges edges = BandLimitFor(variant, cloneKindA);
    return edges.lower <= mhz && mhz < edges.upper;
}

// Searches for the code: 12 gives 3 ("DCS"), while 2 is in no entry and gives -1. Check for -1
// before using the result as an index.
int ToneModeIndex(int value) {
    for (int i = 0; i < static_cast<int>(ToneModeValue.size()); ++i) {
        if (ToneModeValue[i] == value) {
            return i;
        }
    }
    return -1;
}

} // namespace tq
