// File > Print, Print Preview and Export PDF: the choices of the print
// dialog, then the printout of the print library on a printer, in Qt's
// preview, or as a PDF file written as every file of the program is.
#pragma once

#include "print/PrintOptions.h"
#include "ui/FileCommands.h"
#include "ui/StringTable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

namespace tq::ui {

class PrintCommands final : public QObject {
    Q_OBJECT
public:
    // selectedRows: the channels selected in the memory grid as it stands;
    // language: the run's, which the printout takes until another is chosen.
    PrintCommands(Document& document, FileCommands& files, FileSurface surface,
                  std::function<std::vector<int>()> selectedRows, Language language,
                  QObject* owner);

    void Print();
    void Preview();
    void ExportPdf();

private:
    // The print dialog's choices, remembered for the next time; nothing
    // when it was cancelled.
    std::optional<print::PrintOptions> AskOptions();

    Document& document_;
    FileCommands& files_;
    FileSurface surface_;
    std::function<std::vector<int>()> selectedRows_;
    print::PrintOptions last_;
};

// The filter of Export PDF's file dialog.
QString PdfFileFilter();

} // namespace tq::ui
