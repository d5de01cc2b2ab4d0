#include "files/SpreadsheetPaste.h"

#include "core/ChannelMoves.h"
#include "core/Trim.h"
#include "files/Csv.h"

#include <algorithm>

namespace tq {

namespace {

constexpr std::string_view kLocation = "Location";
constexpr std::string_view kFrequency = "Frequency";

// A CR counts only before an LF or as the last character; elsewhere it is field text. Positions
// past the end count as line ends, which keeps EndsField from indexing there.
bool IsLineEnd(std::string_view text, std::size_t pos) {
    return pos >= text.size() || text[pos] == '\n' ||
           (text[pos] == '\r' && (pos + 1 >= text.size() || text[pos + 1] == '\n'));
}

bool EndsField(std::string_view text, std::size_t pos) {
    return IsLineEnd(text, pos) || text[pos] == '\t';
}

// A quoted field from the quote at pos; returns false, leaving pos, when it
// never closes before a TAB or a line end.
bool ReadQuoted(std::string_view text, std::size_t& pos, std::string& field) {
    // Collected apart from field, so a failed attempt leaves field empty for the plain reading
    // that follows.
    std::string value;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            value += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            value += '"';
            ++i;
        } else if (EndsField(text, i + 1)) {
            field = std::move(value);
            pos = i + 1;
            return true;
        } else {
            return false;
        }
    }
    return false;
}

bool IsBlank(const TextRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& cell) { return Trim(cell).empty(); });
}

// A cell that reads as a frequency in MHz: whole MHz of two or three digits,
// with or without decimals.
bool IsFrequencyShaped(std::string_view cell) {
    cell = Trim(cell);
    const std::size_t point = cell.find('.');
    const std::string_view whole = cell.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : cell.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return whole.size() >= 2 && whole.size() <= 3 && digits(whole) && digits(decimals) &&
           (point == std::string_view::npos || !decimals.empty());
}

constexpr std::size_t kNameLength = 6;
constexpr std::size_t kExportFrequency = 2; // Location, Name, Frequency, ...

// Whether rows without a header can hold their cells in the export's order:
// no frequency where that order has another column, and where it has the
// frequency, a frequency or nothing.
bool FitsExportOrder(const std::vector<TextRow>& data) {
    return std::all_of(data.begin(), data.end(), [](const TextRow& row) {
        for (std::size_t c = 0; c < row.size() && c < kExportFrequency; ++c) {
            if (IsFrequencyShaped(row[c])) {
                return false;
            }
        }
        return row.size() <= kExportFrequency || Trim(row[kExportFrequency]).empty() ||
               IsFrequencyShaped(row[kExportFrequency]);
    });
}

// The first column from `from` on, other than skip, whose filled cells all
// pass, with at least one filled.
template <typename Test>
std::size_t ColumnWhere(const std::vector<TextRow>& data, std::size_t from, std::size_t skip,
                        Test test) {
    std::size_t width = 0;
    for (const TextRow& row : data) {
        width = std::max(width, row.size());
    }
    for (std::size_t c = from; c < width; ++c) {
        if (c == skip) {
            continue;
        }
        bool filled = false;
        bool all = true;
        for (const TextRow& row : data) {
            const std::string_view cell = c < row.size() ? Trim(row[c]) : std::string_view();
            if (!cell.empty()) {
                filled = true;
                all = all && test(cell);
            }
        }
        if (filled && all) {
            return c;
        }
    }
    return std::string::npos;
}

// Rows read by their cells: the frequency and, where there is one, the name.
bool ReadByCells(std::vector<TextRow>& data, TextRow& header) {
    const std::size_t frequency = ColumnWhere(data, 0, std::string::npos, IsFrequencyShaped);
    if (frequency == std::string::npos) {
        return false;
    }
    // A column of short texts is the name; one of bare numbers (a channel
    // number, say) is not, so the name column holds a letter somewhere.
    const auto isNameColumn = [frequency, &data](std::size_t column) {
        return std::any_of(data.begin(), data.end(), [column](const TextRow& row) {
            return column < row.size() &&
                   std::any_of(row[column].begin(), row[column].end(), [](char c) {
                       return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                   });
        });
    };
    std::size_t name = std::string::npos;
    for (std::size_t from = 0;;) {
        const std::size_t candidate = ColumnWhere(data, from, frequency, [](std::string_view cell) {
            return cell.size() <= kNameLength && !IsFrequencyShaped(cell);
        });
        if (candidate == std::string::npos || isNameColumn(candidate)) {
            name = candidate;
            break;
        }
        from = candidate + 1; // bare numbers: look further on
    }
    header = {std::string(kFrequency)};
    if (name != std::string::npos) {
        header.emplace_back("Name");
    }
    for (TextRow& row : data) {
        TextRow cells{frequency < row.size() ? std::string(Trim(row[frequency])) : std::string()};
        if (name != std::string::npos) {
            cells.push_back(name < row.size() ? std::string(Trim(row[name])) : std::string());
        }
        row = std::move(cells);
    }
    return true;
}

bool IsHeader(const TextRow& row) {
    return std::any_of(row.begin(), row.end(),
                       [](const std::string& cell) { return Trim(cell) == kFrequency; });
}

} // namespace

bool IsTabSeparated(std::string_view text) {
    return text.substr(0, text.find('\n')).find('\t') != std::string_view::npos;
}

std::vector<TextRow> SplitTsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<TextRow> rows;
    TextRow row;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::string field;
        if (text[pos] != '"' || !ReadQuoted(text, pos, field)) {
            // After a failed ReadQuoted, pos is still on the opening quote, so "a"b is kept whole,
            // quotes included.
            while (!EndsField(text, pos)) {
                field += text[pos++];
            }
        }
        row.push_back(std::move(field));
        if (pos < text.size() && text[pos] == '\t') {
            if (++pos < text.size()) {
                continue;
            }
            row.emplace_back(); // a TAB at the very end: an empty last field
        } else {
            // For a lone CR at the end this steps one past the size, which the loop condition
            // tolerates.
            pos += pos < text.size() && text[pos] == '\r' ? 2 : 1; // CR LF, LF, a CR at the end
        }
        // An empty line yields one empty field and is dropped; a line holding just a TAB yields
        // two and is kept.
        if (!(row.size() == 1 && row.front().empty())) {
            rows.push_back(std::move(row));
        }
        row.clear();
    }
    return rows;
}

std::string TsvToCsv(std::string_view text) {
    std::string csv;
    for (const TextRow& row : SplitTsv(text)) {
        csv += CsvLine(row);
    }
    return csv;
}

ChannelPaste ChannelPasteCsv(const std::vector<TextRow>& rows, int startRow,
                             const std::vector<std::string>& exportColumns) {
    ChannelPaste paste;
    std::vector<TextRow> data(rows.begin(), rows.end());
    const bool headed = !data.empty() && IsHeader(data.front());
    TextRow header = headed ? data.front() : exportColumns;
    if (headed) {
        for (std::string& name : header) {
            name = std::string(Trim(name));
        }
        data.erase(data.begin());
    }
    data.erase(std::remove_if(data.begin(), data.end(), IsBlank), data.end());
    if (data.empty()) {
        paste.refusal = kPasteNoRows;
        return paste;
    }
    const int count = static_cast<int>(data.size());
    if (startRow < 0 || startRow >= kChannelCount || count > kChannelCount - startRow) {
        paste.refusal = kPastePastEnd;
        return paste;
    }
    if (!headed && !FitsExportOrder(data) && !ReadByCells(data, header)) {
        paste.refusal = kPasteColumnOrder;
        return paste;
    }
    paste.inExportOrder = !headed && header == exportColumns;
    const std::size_t width = header.size();
    // With a header row, a row longer than it is the importer's to refuse.
    if (paste.inExportOrder && std::any_of(data.begin(), data.end(), [&](const TextRow& row) {
            return row.size() > width;
        })) {
        paste.refusal = kPasteTooManyColumns;
        return paste;
    }
    const std::size_t location =
        std::find(header.begin(), header.end(), kLocation) - header.begin();
    const bool hasLocation = location < width;
    if (!hasLocation) {
        header.emplace_back(kLocation);
    }
    paste.csv = CsvLine(header);
    for (int i = 0; i < count; ++i) {
        TextRow row = data[i];
        // A spreadsheet may leave out the empty cells at the end of a row.
        row.resize(std::max(row.size(), width));
        const std::string channel = std::to_string(startRow + i);
        if (hasLocation) {
            row[location] = channel;
        } else {
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(width), channel);
        }
        paste.csv += CsvLine(row);
        paste.rows.push_back(startRow + i);
    }
    return paste;
}

} // namespace tq
