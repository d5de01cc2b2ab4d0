// The rules that turn one CSV row into a memory channel, set up through the
// channel edit dialog's fields, strictly or adapting a list of another radio.
#pragma once

#include "core/Image.h"
#include "files/CsvAdapt.h"
#include "files/CsvRow.h"

#include <map>
#include <string>
#include <vector>

namespace tq {

inline constexpr std::string_view kCrossToneToTone = "Tone->Tone";
// A spreadsheet takes a cell starting with one of these for a formula; such a
// cell is written behind an apostrophe, which it shows as text.
inline constexpr std::string_view kFormulaStarts = "=+-@\t\r";
// A channel name starting with one of these is written behind the mark, and
// import drops one mark only before them.
inline constexpr std::string_view kNameFormulaStarts = "=+-@";
inline constexpr char kTextMark = '\'';

bool StartsLikeFormula(std::string_view text);
bool NameLooksLikeFormula(std::string_view name);

// What the adapting import needs beyond a row: where its changes go, and the
// level each power cell of the file (Low, Mid, High excepted) maps to.
struct RowAdapting {
    std::vector<CsvReportLine>* notes = nullptr;
    std::map<std::string, int, std::less<>> powerLevel; // trimmed cell -> 0 Low, 1 Mid, 2 High
};

// An adaptation of the cell of row in column name, for the report.
CsvReportLine AdaptedCell(const Row& row, const std::string& name, CsvReason why);

// Sets channel (0..199) up from row as the edit dialog sets up a new channel,
// from the template row, whether or not the channel was in use; a stored code
// that export writes but the dialog cannot give (a battery-save or lockout
// byte above its options) is kept as written. Throws Refusal for a row this
// radio cannot hold, the channel then being left half set up for the caller
// to put back; adapting null reads strictly, refusing every change too.
void ApplyChannelRow(Image& image, const Row& row, int channel, const RowAdapting* adapting);

// The ranking of the Power cells a file uses that are not this radio's own
// levels: watts among watts, other level names among names, the highest High,
// the lowest Low, any between Mid. Cells that are neither are left out.
std::map<std::string, int, std::less<>> RankPowers(const std::vector<std::string>& cells);

} // namespace tq
