#include "ui/CsvImport.h"

#include "core/Printable.h"
#include "files/CsvAdapt.h"
#include "files/CsvRow.h"

#include <QCoreApplication>

namespace tq::ui {

namespace {

// The report's texts come from a file: any byte may be in them.
QString FromReport(const std::string& text) {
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
        preview.report.push_back(
            {entry.line, entry.column, FromReport(entry.columnName),
             FromReport(ShownCell(entry.value)), entry.action == CsvReportLine::Action::LeftOut,
             FromReport(Printable(entry.reason)), FromReport(CsvReportLineText(entry))});
    }
    return preview;
}

QString ImportReportAction(const ImportReportRow& row) {
    return (row.leftOut ? QCoreApplication::translate("CsvImport", "left out: ")
                        : QCoreApplication::translate("CsvImport", "adapted: ")) +
           row.reason;
}

} // namespace tq::ui
