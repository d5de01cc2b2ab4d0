// The reasons of the CSV import (why a row is left out, what becomes of a
// cell) in the language of the run. files/ gives each one as an English
// template and the values that fill it; the window translates the template
// (context "CsvReason") and puts the same values in, so a Japanese report
// quotes the file's cells exactly as the English one does.
#pragma once

#include "files/CsvReason.h"

#include <QString>
#include <span>
#include <string>

namespace tq::ui {

// The reason translated, its values as they stand. In English it is
// why.Text().
QString CsvReasonText(const CsvReason& why);
// The same with each value escaped as the report escapes the file's texts.
QString PrintableCsvReasonText(const CsvReason& why);
// A message that ends with why.Text() (the strict import's refusal of a row),
// with that ending translated.
QString WithCsvReasonTranslated(const std::string& message, const CsvReason& why);

// The templates marked for translation here, which a test keeps in step with
// files/.
std::span<const char* const> MarkedCsvReasons();

} // namespace tq::ui
