// What importing a channel list into the window's image would do, worked out
// by the adapting import before anything is applied, so the window can show
// it and let the user choose.
#pragma once

#include "core/Image.h"

#include <QString>
#include <string_view>
#include <vector>

namespace tq::ui {

// One cell the import changes or a row it leaves out.
struct ImportReportRow {
    int line = 0;       // the row's line in the CSV, from 1
    int column = 0;     // from 1; 0 for the row as a whole
    QString columnName; // empty with column 0
    QString value;      // the cell escaped and cut as the messages show cells
    bool leftOut = false;
    bool replaces = false; // the row replaces the channel in use its reason names
    QString reason;        // what becomes of the value, or why the row is left out, translated
    QString text; // the whole entry as tq380ctl prints it, its action and reason translated
};

struct ImportPreview {
    // False when the list cannot be imported at all; error says why, as the
    // command line says it.
    bool readable = false;
    QString error;
    Image image; // the image the import gives
    std::vector<ImportReportRow> report;
    int imported = 0;
    int adapted = 0;
    int leftOut = 0;
    int replaced = 0; // channels in use the import replaces
    QString summary;  // "N rows imported (M adapted), K left out"
};

struct ImportChoice {
    bool pack = false; // fill the channels in file order from start on
    int start = 0;
};

ImportPreview PreviewCsvImport(const Image& image, std::string_view csv,
                               const ImportChoice& choice);

// What happens to a reported cell, for the report's last column.
QString ImportReportAction(const ImportReportRow& row);

} // namespace tq::ui
