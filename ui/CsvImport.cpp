/*
 * Runs the adapting import and turns its result into Qt strings for the window to show. The image
 * comes in as const and the imported one is returned in the preview, so nothing is applied here.
 * ImportReportAction words what happens to a cell, both inside an entry's full text and for a
 * caller that wants it alone.
 */
#include "ui/CsvImport.h"

#include "files/CsvAdapt.h"
#include "files/CsvRow.h"
#include "ui/CsvReasons.h"

#include <QCoreApplication>

namespace tq::ui {

namespace {

// The report's texts come from a file: any byte may be in them.
QString FromReport(const std::string& text) {
    // The size is passed along so that a zero byte does not cut the text short; bytes that are not
    // valid UTF-8 become replacement characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    preview.summary = FromReport(CsvAdaptSummary(result));
    for (const CsvReportLine& entry : result.report) {
        // The text field starts empty because ImportReportAction reads leftOut and reason from the
        // finished row: a left-out row with the reason "a frequency is needed" ends in "left out:
        // a frequency is needed".
        ImportReportRow row{entry.line,
                            entry.column,
                            FromReport(entry.columnName),
                            FromReport(ShownCell(entry.value)),
                            entry.action == CsvReportLine::Action::LeftOut,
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
    return (row.leftOut ? QCoreApplication::translate("CsvImport", "left out: ")
                        : QCoreApplication::translate("CsvImport", "adapted: ")) +
           row.reason;
}

} // namespace tq::ui
