/*
 * Turns CSV text into records in one left-to-right pass, and turns a record back into text.
 * ParseCsv moves a single position through the text while a separate counter follows the line
 * feeds, so records and error messages can name their line. CsvLine quotes the fields whose
 * characters ParseCsv would take for structure.
 */
#include "files/Csv.h"

namespace tq {

bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    records.clear();
    int line = 1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        CsvRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            // A quote opens a quoted field only as its very first character; further on, as in
            // 5"x, it is ordinary text.
            if (pos < text.size() && text[pos] == '"') {
                const int quoteLine = line;
                ++pos;
                for (;;) {
                    if (pos >= text.size()) {
                        error = "line " + std::to_string(quoteLine) + ": a quoted field never ends";
                        return false;
                    }
                    char c = text[pos++];
                    if (c == '"') {
                        if (pos < text.size() && text[pos] == '"') {
                            field += '"';
                            ++pos;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                }
                if (pos < text.size() && text[pos] != ',' && text[pos] != '\n' &&
                    !(text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') &&
                    !(text[pos] == '\r' && pos + 1 == text.size())) {
                    error = "line " + std::to_string(line) + ": text after a closing quote";
                    return false;
                }
            } else {
                while (pos < text.size() && text[pos] != ',' && text[pos] != '\n') {
                    field += text[pos++];
                }
                // The loop stops at a comma or LF, so the CR of a CR LF is already in the field
                // and comes off here; a CR before a comma stays as data.
                if (!field.empty() && field.back() == '\r' &&
                    (pos >= text.size() || text[pos] == '\n')) {
                    field.pop_back();
                }
            }
            if (pos < text.size() && text[pos] == '\r') {
                ++pos; // only a CR before LF or at the end can stand here
            }
            record.fields.push_back(std::move(field));
            // A comma as the last character of the text loops once more with nothing left to read,
            // which adds the empty field after it.
            if (pos >= text.size()) {
                endOfRecord = true;
            } else if (text[pos] == ',') {
                ++pos;
            } else { // LF
                ++pos;
                ++line;
                endOfRecord = true;
            }
        }
        // One empty field means an empty line, or one holding just a pair of quotes; a lone comma
        // makes two fields and is kept.
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) {
            records.push_back(std::move(record));
        }
    }
    return true;
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            if (c == '"') {
                line += '"';
            }
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

} // namespace tq
