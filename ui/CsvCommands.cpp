#include "ui/CsvCommands.h"

#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "files/FileFailure.h"
#include "files/SafeWrite.h"
#include "ui/CsvImport.h"
#include "ui/Document.h"
#include "ui/FileCommands.h"
#include "ui/LocalPaths.h"
#include "ui/PathText.h"
#include "ui/Prompts.h"
#include "ui/dlgImportReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace tq::ui {

namespace {

MessageRequest FileOpenError(const QString& detail = QString()) {
    return ErrorMessage(QString::fromLatin1(FileResultMessage(FileResult::FileOpenError)), detail);
}

// Why nothing of the list can be imported, in the lines tq380ctl prints for
// it without its name: the error that makes the list unreadable, or each row
// left out and the counts.
QString RefusalText(const QString& path, const ImportPreview& preview) {
    constexpr int kShownRows = 10; // a box, not a log
    const QString prefix = QDir::toNativeSeparators(path) + QStringLiteral(": ");
    if (!preview.readable) {
        return prefix + preview.error;
    }
    QStringList lines;
    for (const ImportReportRow& row : preview.report) {
        if (lines.size() == kShownRows) {
            lines.append(QStringLiteral("..."));
            break;
        }
        lines.append(prefix + row.text);
    }
    lines.append(prefix + preview.summary);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString CsvFileFilter() {
    return QCoreApplication::translate("CsvFileFilter", "CSV Files (*.csv);;All Files (*)");
}

CsvCommands::CsvCommands(Document& document, FileCommands& files, FileSurface surface,
                         QObject* owner)
    : QObject(owner), document_(document), files_(files), surface_(std::move(surface)) {}

void CsvCommands::Import() {
    if (surface_.editingLocked()) {
        return;
    }
    const QString path =
        surface_.prompts.ChooseOpenFile(surface_.window, CsvFileFilter(), files_.LastFolder());
    if (path.isEmpty()) {
        return;
    }
    files_.RememberFolder(path);
    ImportFile(path);
}

void CsvCommands::ImportFile(const QString& path) {
    if (surface_.editingLocked()) {
        return;
    }
    std::string why;
    const std::optional<std::string> csv = ReadChannelsCsvFile(LocalPath(path), &why);
    if (!csv) {
        surface_.prompts.ShowMessage(surface_.window, FileOpenError(FailureDetail(path, why)));
        return;
    }
    // Every outcome is worked out against the image as it is now; only OK
    // applies one, so Cancel leaves everything as it was.
    const Image& current = document_.image();
    const auto preview = [&current, &csv](const ImportChoice& choice) {
        return PreviewCsvImport(current, *csv, choice);
    };
    const ImportPreview first = preview({});
    if (!first.readable || first.imported == 0) {
        surface_.prompts.ShowMessage(surface_.window, FileOpenError(RefusalText(path, first)));
        return;
    }
    // Shown even when nothing is adapted: it tells how many rows come in and
    // offers to fill from a channel of the user's choice.
    dlgImportReport dialog(QFileInfo(path).fileName(), first, preview, surface_.window);
    if (surface_.prompts.RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const ImportPreview& chosen = dialog.Preview();
    if (chosen.readable && chosen.imported > 0) {
        document_.Edit(QStringLiteral("Import CSV"),
                       [&chosen](Image& image) { image = chosen.image; });
    }
}

void CsvCommands::Export() {
    const QString path =
        surface_.prompts.ChooseSaveFile(surface_.window, CsvFileFilter(), files_.LastFolder());
    if (path.isEmpty()) {
        return;
    }
    files_.RememberFolder(path);
    if (!WriteFileReplacing(LocalPath(path), ExportChannelsCsv(document_.image()))) {
        const int error = errno;
        surface_.prompts.ShowMessage(
            surface_.window,
            FileOpenError(FailureDetail(path, WriteFailureCause(LocalPath(path), error))));
    }
}

} // namespace tq::ui
