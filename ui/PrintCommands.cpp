/*
 * Prints the channel list, previews it or writes it as a PDF. All three commands start with
 * AskOptions, which shows the options box and returns nothing when it is cancelled, and then lay
 * out the document's image with the same options. The last accepted options are kept and fill the
 * box the next time, whichever command opens it. The PDF dialog shares its starting folder with
 * the clone-file dialogs through FileCommands.
 */
#include "ui/PrintCommands.h"

#include "files/CloneFile.h"
#include "files/SafeWrite.h"
#include "print/PrintDocument.h"
#include "ui/Document.h"
#include "ui/Prompts.h"
#include "ui/dlgPrint.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tq::ui {

namespace {

MessageRequest FileOpenError(const QString& detail = QString()) {
    return ErrorMessage(QString::fromLatin1(FileResultMessage(FileResult::FileOpenError)), detail);
}

} // namespace

QString PdfFileFilter() {
    return QCoreApplication::translate("PdfFileFilter", "PDF Files (*.pdf);;All Files (*)");
}

// document and files are held by reference and must outlive this object. The caption language only
// sets the first print language; after that the last accepted options decide.
PrintCommands::PrintCommands(Document& document, FileCommands& files, FileSurface surface,
                             std::function<std::vector<int>()> selectedRows, Language language,
                             QObject* owner)
    : QObject(owner), document_(document), files_(files), surface_(std::move(surface)),
      selectedRows_(std::move(selectedRows)) {
    last_.language = language == Language::Japanese ? print::PrintLanguage::Japanese
                                                    : print::PrintLanguage::English;
}

std::optional<print::PrintOptions> PrintCommands::AskOptions() {
    // Read once, so the number of rows the box shows and the rows printed come from the same
    // selection.
    const std::vector<int> selected = selectedRows_();
    dlgPrint dialog(last_, static_cast<int>(selected.size()), surface_.window);
    if (surface_.prompts.RunDialog(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    print::PrintOptions options = dialog.Options();
    if (dialog.SelectedOnly()) {
        options.selection = selected;
    }
    // Stored before the file name and date are filled in, so those two are taken afresh for each
    // job. A cancelled box never gets here and leaves the earlier options in place.
    last_ = options;
    options.fileName = document_.CurrentFile();
    options.date = QDate::currentDate();
    return options;
}

void PrintCommands::Print() {
    const std::optional<print::PrintOptions> options = AskOptions();
    if (!options) {
        return;
    }
    // The image as it stands now: the printer may ask for the pages later.
    const Image image = document_.image();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog opens, so the dialog starts from the page the options ask for
    // and the user can still change it there.
    print::SetUpPage(printer, *options);
    printer.setDocName(QFileInfo(QString::fromStdString(options->fileName)).fileName());
    QPrintDialog dialog(&printer, surface_.window);
    // Cancelling here prints nothing, but the options accepted in the first box stay remembered.
    if (surface_.prompts.RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    // A result of 0 is taken as failure and reported; any other value ends the command without a
    // message.
    if (print::PrintImage(printer, image, *options) == 0) {
        surface_.prompts.ShowMessage(surface_.window,
                                     FileOpenError(tr("The printer refused the pages.")));
    }
}

void PrintCommands::Preview() {
    const std::optional<print::PrintOptions> options = AskOptions();
    if (!options) {
        return;
    }
    // The paint handler below holds image and options by reference and may run many times, so both
    // are declared before the dialog and must last until it has closed.
    const Image image = document_.image();
    QPrinter printer(QPrinter::HighResolution);
    print::SetUpPage(printer, *options);
    QPrintPreviewDialog dialog(&printer, surface_.window);
    // The preview lays the pages out again whenever its paper or
    // orientation is changed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&image, &options](QPrinter* target) { print::PrintImage(*target, image, *options); });
    surface_.prompts.RunDialog(dialog);
}

void PrintCommands::ExportPdf() {
    const std::optional<print::PrintOptions> options = AskOptions();
    if (!options) {
        return;
    }
    const QString path =
        surface_.prompts.ChooseSaveFile(surface_.window, PdfFileFilter(), files_.LastFolder());
    if (path.isEmpty()) {
        return;
    }
    // Remembered as soon as a file is chosen, so the folder is kept even if the export is then
    // refused or fails.
    files_.RememberFolder(path);
    const std::string local = QFile::encodeName(path).toStdString();
    if (!document_.CurrentFile().empty() &&
        QFileInfo(path) == QFileInfo(QString::fromStdString(document_.CurrentFile()))) {
        // The PDF would take the place of the clone file being edited.
        surface_.prompts.ShowMessage(
            surface_.window,
            FileOpenError(tr("%1 is the clone file being edited; give the PDF a file of its own.")
                              .arg(QFileInfo(path).fileName())));
        return;
    }
    // The whole PDF is built in memory before the target is touched. If rendering gives nothing,
    // the write is skipped and a file already there keeps its content; both failures show the same
    // message.
    const QByteArray pdf = print::RenderPdf(document_.image(), *options);
    if (pdf.isEmpty() ||
        !WriteFileReplacing(
            local, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
        surface_.prompts.ShowMessage(surface_.window, FileOpenError());
    }
}

} // namespace tq::ui
