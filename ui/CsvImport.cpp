#include "ui/CsvImport.h"

#include "files/ChannelCsv.h"
#include "files/Csv.h"

namespace tq::ui {

ImportPreview PreviewCsvImport(const Image& image, std::string_view csv,
                               const ImportChoice& choice) {
    // IMPORT-SWITCH: the strict import until the adapting one is here; it
    // takes each row's Location, so the choice is not used yet.
    (void)choice;
    ImportPreview preview;
    preview.image = image;
    std::string error;
    if (!ImportChannelsCsv(preview.image, csv, error)) {
        preview.error = QString::fromStdString(error);
        return preview;
    }
    std::vector<CsvRecord> records;
    ParseCsv(csv, records, error);
    preview.readable = true;
    preview.imported = records.empty() ? 0 : static_cast<int>(records.size()) - 1;
    return preview;
}

QString ImportSummary(const ImportPreview& preview) {
    return QStringLiteral("%1 rows imported (%2 adapted), %3 left out")
        .arg(preview.imported)
        .arg(preview.adapted)
        .arg(preview.leftOut);
}

QString ImportReportAction(const ImportReportRow& row) {
    return (row.leftOut ? QStringLiteral("left out: ") : QStringLiteral("adapted: ")) + row.reason;
}

} // namespace tq::ui
