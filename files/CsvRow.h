// The pieces the strict and the adapting CSV import share: the table with its
// header, a data row looked up by column name, the refusal of a row, and the
// reading of decimal cells.
#pragma once

#include "core/Trim.h"
#include "files/Csv.h"
#include "files/CsvReason.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// A cell from the file for a message: at most its first bytes, as show prints text.
std::string ShownCell(std::string_view cell);

// A decimal number as written in the CSV, as a whole part and a fraction in
// ten-thousandths; digits past the fourth decimal must be zero.
struct Decimal {
    long whole;
    int tenThousandths;
};
std::optional<Decimal> ParseDecimal(std::string_view text);
// As ParseDecimal, but any digits may follow the fourth decimal (other
// programs write frequencies to the hertz); finer says whether one of them is
// not zero, the value then being cut after the fourth.
struct FineDecimal {
    Decimal value;
    bool finer;
};
std::optional<FineDecimal> ParseFineDecimal(std::string_view text);

// A cell of digits only (at most six) as its number, else -1.
long WholeNumber(std::string_view cell);

// Why a row cannot be imported. column is 0 (and name empty) when the row as
// a whole is meant; hasValue says whether the cell is quoted in the message.
struct Refusal {
    int line = 0;
    int column = 0;
    std::string name;
    std::string value;
    bool hasValue = false;
    CsvReason why;

    // "line 3, column 5 (Offset): "0.612500" is not on ..." as the strict import prints it.
    std::string Message() const;
};

// The records of a CSV and its header's columns by name.
struct CsvTable {
    std::vector<CsvRecord> records; // the header first
    std::map<std::string, int> columns;

    // False with error for an unreadable CSV, no header or a column named twice.
    bool Read(std::string_view csv, std::string& error);
    // error names the header line when a required column is missing.
    bool Requires(const char* column, std::string& error) const;
    int FieldCount() const { return static_cast<int>(records.front().fields.size()); }
};

// One data row, looked up by column name.
class Row {
public:
    Row(const CsvRecord& record, const std::map<std::string, int>& columns)
        : record_(record), columns_(columns) {}

    int Line() const { return record_.line; }
    bool Has(const std::string& name) const { return columns_.count(name) > 0; }
    // From 1, 0 when the column is missing.
    int Column(const std::string& name) const;
    // The cell as written (Name keeps its blanks), empty when the column is missing.
    std::string_view Raw(const std::string& name) const;
    std::string_view Cell(const std::string& name) const { return Trim(Raw(name)); }
    bool Given(const std::string& name) const { return !Cell(name).empty(); }

    [[noreturn]] void Refuse(const std::string& name, CsvReason why) const;
    // As Refuse, with the cell quoted before why.
    [[noreturn]] void RefuseValue(const std::string& name, CsvReason why) const;

private:
    const CsvRecord& record_;
    const std::map<std::string, int>& columns_;
};

// The refusal of a row as a whole.
Refusal RowRefusal(int line, CsvReason why);

// Throws a Refusal unless the record has as many fields as the header.
void CheckFieldCount(const CsvRecord& record, int headerFields);

} // namespace tq
