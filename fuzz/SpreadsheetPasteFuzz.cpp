// Any bytes as spreadsheet text on the clipboard, pasted as the window pastes
// it (TSV, or else CSV; the rows turned into the importer's CSV from the
// current row on; the import): never a crash; a paste refused at any step
// leaves the image as it was; an accepted one changes only the channels it
// names, each in use and within the radio's rules, and the image saves and
// opens again. TSV text also converts to CSV that reads back as the same
// rows.
//
// The input is the clipboard text alone; bits of its size pick the start
// image (see FuzzImages.h), and the bits above them the current row.
#include "FuzzImages.h"
#include "files/Csv.h"
#include "files/SpreadsheetPaste.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using tq::fuzz::Check;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const std::vector<std::string>& ExportColumns() {
    static const std::vector<std::string> columns(std::begin(tq::kCsvColumns),
                                                  std::end(tq::kCsvColumns));
    return columns;
}

bool RowsOfText(std::string_view text, std::vector<tq::TextRow>& rows) {
    if (tq::IsTabSeparated(text)) {
        rows = tq::SplitTsv(text);
        std::vector<tq::CsvRecord> records;
        std::string error;
        Check(tq::ParseCsv(tq::TsvToCsv(text), records, error));
        Check(records.size() == rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<std::string> cells = rows[r];
            std::vector<std::string> read = records[r].fields;
            // Byte-order marks after the first begin the first cell; the
            // CSV reader skips one as the text's own unless the cell is
            // quoted.
            if (r == 0) {
                for (std::vector<std::string>* row : {&cells, &read}) {
                    while (!row->empty() && row->front().starts_with(kByteOrderMark)) {
                        row->front().erase(0, kByteOrderMark.size());
                    }
                }
            }
            Check(read == cells);
        }
        return true;
    }
    std::vector<tq::CsvRecord> records;
    std::string error;
    if (!tq::ParseCsv(text, records, error)) {
        Check(!error.empty());
        return false;
    }
    for (tq::CsvRecord& record : records) {
        rows.push_back(std::move(record.fields));
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tq::fuzz::StartImage& start = tq::fuzz::Starts().For(size);
    const int startRow = static_cast<int>((size >> 4) % tq::kChannelCount);

    std::vector<tq::TextRow> rows;
    if (!RowsOfText(text, rows)) {
        return 0;
    }
    const tq::ChannelPaste paste = tq::ChannelPasteCsv(rows, startRow, ExportColumns());
    if (!paste.refusal.empty()) {
        Check(paste.csv.empty() && paste.rows.empty());
        return 0;
    }
    Check(!paste.rows.empty() && paste.rows.front() == startRow &&
          paste.rows.back() < tq::kChannelCount);
    for (std::size_t i = 1; i < paste.rows.size(); ++i) {
        Check(paste.rows[i] == paste.rows[i - 1] + 1);
    }

    tq::Image& image = start.work;
    std::string error;
    tq::CsvReason why;
    const bool imported = tq::ImportChannelsCsv(image, paste.csv, error, &why);
    if (!imported) {
        Check(!error.empty());
        Check(tq::fuzz::SameImage(image, start.image));
        return 0;
    }
    for (const int channel : tq::fuzz::ChangedChannels(start.image, image)) {
        Check(std::binary_search(paste.rows.begin(), paste.rows.end(), channel));
    }
    for (const int channel : paste.rows) {
        Check(image.MemFlag[channel]);
        Check(tq::CheckMemoryChannel(image, channel) == tq::ChannelRuleBreak::None);
    }
    tq::fuzz::CheckChannelRecords(image, paste.rows);
    tq::fuzz::CheckSavesAndReopens(image);
    start.PutBack(paste.rows);
    return 0;
}
