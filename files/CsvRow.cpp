/*
 * Turns parsed CSV records into rows looked up by column name, reads their number cells and builds
 * the refusals. CsvTable::Read has to succeed before Requires or FieldCount, which both use the
 * first record. CheckFieldCount has to pass before a Row is asked for cells, because the lookup
 * takes the header's index into the record unchecked. A Row only refers to its record and column
 * map, so both must outlive it.
 */
#include "files/CsvRow.h"

#include "core/Printable.h"

namespace tq {

namespace {

// Enough of a refused cell to find it in the file, and short enough for one line.
constexpr std::size_t kShownCellLength = 40;

} // namespace

std::string ShownCell(std::string_view cell) {
    return cell.size() > kShownCellLength ? Printable(cell.substr(0, kShownCellLength)) + "..."
                                          : Printable(cell);
}

// "145.5" gives 145 and 5000; "145.00625" gives 145 and 62 with finer set by the last 5. "145." is
// taken as a whole number, while ".5" and a signed number are refused.
std::optional<FineDecimal> ParseFineDecimal(std::string_view text) {
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // Nine digits at most keep the sum below within a 32-bit long.
    if (whole.empty() || whole.size() > 9) {
        return std::nullopt;
    }
    FineDecimal result{{0, 0}, false};
    for (char c : whole) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        result.value.whole = result.value.whole * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (i < 4) {
            result.value.tenThousandths = result.value.tenThousandths * 10 + (c - '0');
        } else if (c != '0') {
            result.finer = true;
        }
    }
    // Missing decimals count as zeros: the 5 of "145.5" is multiplied by ten three times.
    for (std::size_t i = fraction.size(); i < 4; ++i) {
        result.value.tenThousandths *= 10;
    }
    return result;
}

std::optional<Decimal> ParseDecimal(std::string_view text) {
    const std::optional<FineDecimal> fine = ParseFineDecimal(text);
    // A value that would have to be cut is refused here instead of being rounded silently.
    if (!fine || fine->finer) {
        return std::nullopt;
    }
    return fine->value;
}

long WholeNumber(std::string_view cell) {
    // The length limit also keeps stol from throwing on overflow. No sign is accepted, so -1
    // cannot come from a cell; "007" gives 7.
    if (cell.empty() || cell.size() > 6 ||
        cell.find_first_not_of("0123456789") != std::string_view::npos) {
        return -1;
    }
    return std::stol(std::string(cell));
}

std::string Refusal::Message() const {
    std::string message = "line " + std::to_string(line);
    if (column > 0 || !name.empty()) {
        message += ", column " + std::to_string(column) + " (" + name + ")";
    }
    message += ": ";
    if (hasValue) {
        message += "\"" + ShownCell(value) + "\" ";
    }
    return message + why.Text();
}

bool CsvTable::Read(std::string_view csv, std::string& error) {
    if (!ParseCsv(csv, records, error)) {
        return false;
    }
    if (records.empty()) {
        error = "the CSV has no header row";
        return false;
    }
    // A table that is read a second time must not keep the names of the earlier header.
    columns.clear();
    const CsvRecord& header = records.front();
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        // Names are compared trimmed, so "Name" and " Name " clash. Without this check the second
        // column would be silently ignored.
        if (!columns.emplace(std::string(Trim(header.fields[i])), static_cast<int>(i)).second) {
            error = "line " + std::to_string(header.line) + ", column " + std::to_string(i + 1) +
                    ": the column " + ShownCell(header.fields[i]) + " is named twice";
            return false;
        }
    }
    return true;
}

bool CsvTable::Requires(const char* column, std::string& error) const {
    if (columns.count(column)) {
        return true;
    }
    error = "line " + std::to_string(records.front().line) + ": the header has no " + column +
            " column";
    return false;
}

int Row::Column(const std::string& name) const {
    auto it = columns_.find(name);
    // The map counts from 0 and messages from 1, which leaves 0 free for a missing column.
    return it == columns_.end() ? 0 : it->second + 1;
}

std::string_view Row::Raw(const std::string& name) const {
    auto it = columns_.find(name);
    return it == columns_.end() ? std::string_view() : record_.fields[it->second];
}

void Row::Refuse(const std::string& name, CsvReason why) const {
    // The cell is copied into the refusal, since Raw gives a view into a record that the exception
    // may outlive.
    throw Refusal{record_.line, Column(name), name, std::string(Raw(name)), false, std::move(why)};
}

void Row::RefuseValue(const std::string& name, CsvReason why) const {
    throw Refusal{record_.line, Column(name), name, std::string(Raw(name)), true, std::move(why)};
}

Refusal RowRefusal(int line, CsvReason why) {
    return {line, 0, "", "", false, std::move(why)};
}

void CheckFieldCount(const CsvRecord& record, int headerFields) {
    if (static_cast<int>(record.fields.size()) != headerFields) {
        throw RowRefusal(record.line,
                         {kReasonFieldCount,
                          {std::to_string(record.fields.size()), std::to_string(headerFields)}});
    }
}

} // namespace tq
