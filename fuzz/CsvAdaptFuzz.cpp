// Any bytes as a channel list made for another radio, through the adapting
// import and its report as `tq380ctl import --adapt` runs them: never a
// crash; a list that cannot be read, or of which no row is imported, leaves
// the image as it was; otherwise only as many channels change as rows were
// imported, each one in use and within the radio's rules, packing never
// touches a channel in use, and the image saves and opens again; a list
// taken whole without a change is one the strict import takes the same way.
// The report counts what the result counts, its CSV reads back with a row
// per entry and no cell a spreadsheet would evaluate, and its text shows
// nothing but printable characters on a terminal.
//
// The input is the CSV alone; bits of its size pick the start image (see
// FuzzImages.h) and the options: bit 4 packs, bit 5 writes the report as
// CSV rather than as text, and the bits from 6 on give the channel packing
// starts from.
#include "FuzzImages.h"
#include "files/Csv.h"
#include "files/CsvAdapt.h"
#include "files/CsvChannelFields.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tq::fuzz::Check;

int Count(const std::vector<tq::CsvReportLine>& report, tq::CsvReportLine::Action action) {
    return static_cast<int>(std::count_if(report.begin(), report.end(),
                                          [action](const auto& e) { return e.action == action; }));
}

// The report as tq380ctl gives it: as CSV (--report) when asCsv, else as
// the lines it prints on standard error.
void CheckReport(const tq::CsvAdaptResult& result, bool asCsv) {
    using Action = tq::CsvReportLine::Action;
    Check(Count(result.report, Action::LeftOut) == result.leftOut);
    Check(Count(result.report, Action::Replaces) == result.replaced);
    Check(result.adapted <= result.imported && result.replaced <= result.imported);
    Check(tq::fuzz::TerminalSafe(tq::CsvAdaptSummary(result)));

    if (!asCsv) {
        const std::string text = tq::CsvReportText(result.report);
        Check(tq::fuzz::TerminalSafe(text));
        Check(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) ==
              result.report.size());
        return;
    }
    std::vector<tq::CsvRecord> records;
    std::string error;
    Check(tq::ParseCsv(tq::CsvReportCsv(result.report), records, error));
    Check(records.size() == result.report.size() + 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& fields = records[r].fields;
        Check(fields.size() == 5);
        Check(!tq::StartsLikeFormula(fields[2]));
        Check(fields[3] == tq::ActionText(result.report[r - 1].action));
    }
}

// A list the adapting import takes whole, changing nothing and placing each
// row at its Location, is one the strict import takes too, giving each
// channel the same texts and values.
void CheckAsStrictImport(tq::fuzz::StartImage& start, std::string_view csv,
                         const tq::CsvAdaptOptions& options, const tq::CsvAdaptResult& result) {
    if (options.pack || result.leftOut > 0 || result.adapted > 0) {
        return;
    }
    tq::Image& strict = start.work;
    std::string error;
    Check(tq::ImportChannelsCsv(strict, csv, error));
    const std::vector<int> changed = tq::fuzz::ChangedChannels(start.image, strict);
    for (int channel = 0; channel < tq::kChannelCount; ++channel) {
        Check(tq::fuzz::SameChannel(strict, result.image, channel));
    }
    start.PutBack(changed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    tq::fuzz::StartImage& start = tq::fuzz::Starts().For(size);
    tq::CsvAdaptOptions options;
    options.pack = (size >> 4) & 1;
    options.start = options.pack ? static_cast<int>((size >> 6) % tq::kChannelCount) : 0;

    tq::CsvAdaptResult result = tq::AdaptChannelsCsv(start.image, csv, options);
    if (!result.readable) {
        Check(!result.error.empty());
        Check(result.report.empty() && result.imported == 0);
        Check(tq::fuzz::SameImage(result.image, start.image));
        return 0;
    }
    CheckReport(result, (size >> 5) & 1);

    if (result.imported == 0) {
        // Nothing to write: the import is refused and the file stays as it was.
        Check(tq::fuzz::SameImage(result.image, start.image));
        return 0;
    }
    const std::vector<int> changed = tq::fuzz::ChangedChannels(start.image, result.image);
    Check(static_cast<int>(changed.size()) <= result.imported);
    for (const int channel : changed) {
        Check(result.image.MemFlag[channel]);
        Check(tq::CheckMemoryChannel(result.image, channel) == tq::ChannelRuleBreak::None);
        Check(!options.pack || !start.image.MemFlag[channel]);
    }
    tq::fuzz::CheckChannelRecords(result.image, changed);
    CheckAsStrictImport(start, csv, options, result);
    tq::fuzz::CheckSavesAndReopens(result.image);
    return 0;
}
