/*
 * Turns the outcome of the adapting CSV import into rows and texts a window can show, while the
 * image passed in stays as it was. PreviewCsvImport copies the flags and counts, then makes one
 * row per report entry. Each row gets its translated reason first, because ImportReportAction
 * builds the row's action text from it.
 */
#include "ui/CsvImport.h"

#include "files/CsvAdapt.h"
#include "files/CsvReason.h"
#include "files/CsvRow.h"
#include "ui/CsvReasons.h"

#include <QCoreApplication>

namespace tq::ui {

namespace {

// The report's texts come from a file: any byte may be in them.
QString FromReport(const std::string& text) {
    // The explicit length keeps what follows a zero byte, and bytes that are not UTF-8 become
    // replacement characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window's own control, not the command line's option, tells where the
// rows can go instead.
constexpr const char* kNotAChannelOrFill = QT_TRANSLATE_NOOP(
    "CsvReason",
    "is not a channel number 0 to 199 (Fill from channel places the rows in free channels)");

} // namespace

ImportPreview PreviewCsvImport(const Image& image, std::string_view csv,
                               const ImportChoice& choice) {
    CsvAdaptResult result = AdaptChannelsCsv(image, csv, {choice.pack, choice.start});
    ImportPreview preview;
    preview.readable = result.readable;
    preview.error = FromReport(result.error);
    preview.image = std::move(result.image);
    preview.imported = result.imported;
    preview.adapted = result.adapted;
    preview.leftOut = result.leftOut;
    preview.replaced = result.replaced;
    preview.summary = FromReport(CsvAdaptSummary(result));
    for (CsvReportLine& entry : result.report) {
        // The swap has to come before PrintableCsvReasonText, which finds the translation by this
        // pattern.
        if (entry.why.pattern == kReasonNotAChannelOrPack) {
            entry.why.pattern = kNotAChannelOrFill;
        }
        // Filled by position, so the order must match the fields of ImportReportRow; text stays
        // empty until ImportReportAction can read the row.
        ImportReportRow row{entry.line,
                            entry.column,
                            FromReport(entry.columnName),
                            FromReport(ShownCell(entry.value)),
                            entry.action == CsvReportLine::Action::LeftOut,
                            entry.action == CsvReportLine::Action::Replaces,
                            PrintableCsvReasonText(entry.why),
                            {}};
        // In English this is CsvReportLineText(entry), the line tq380ctl prints.
        row.text =
            FromReport(CsvReportLinePlace(entry)) + QLatin1Char(' ') + ImportReportAction(row);
        preview.report.push_back(std::move(row));
    }
    return preview;
}

QString ImportReportAction(const ImportReportRow& row) {
    // An entry has one action, so leftOut and replaces are not both set; with neither set the cell
    // was adapted.
    if (row.replaces) {
        return QCoreApplication::translate("CsvImport", "replaces: ") + row.reason;
    }
    return (row.leftOut ? QCoreApplication::translate("CsvImport", "left out: ")
                        : QCoreApplication::translate("CsvImport", "adapted: ")) +
           row.reason;
}

} // namespace tq::ui
