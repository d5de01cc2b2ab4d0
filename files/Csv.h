// Comma-separated values as spreadsheets write them: quoted fields with ""
// for a quote, CR LF or LF between records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tq {

struct CsvRecord {
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// Splits text into records. A leading byte-order mark is skipped and empty
// lines are left out. Returns false with error (naming the line) for a quoted
// field that never ends or is followed by anything but a comma.
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error);

// One record with CR LF, each field quoted only when it has to be.
std::string CsvLine(const std::vector<std::string>& fields);

} // namespace tq
