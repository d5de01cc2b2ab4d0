// File > Import CSV and Export CSV, and the files dropped on the window: the
// channel list goes through the one CSV implementation that tq380ctl uses,
// with its rules and its messages.
#include "ui/frmMain.h"

#include "files/ChannelCsv.h"
#include "files/SafeWrite.h"
#include "ui/ChannelGrids.h"
#include "ui/CsvImport.h"
#include "ui/Prompts.h"
#include "ui/dlgImportReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tq::ui {

namespace {

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

MessageRequest FileOpenError(const QString& detail = QString()) {
    return ErrorMessage(QStringLiteral("File Open Error"), detail);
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

enum class DropKind { None, CloneFile, ChannelList };

// The one local file a drop carries, and what it is by its extension.
DropKind KindOfDrop(const QMimeData* data, QString& path) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return DropKind::None;
    }
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) {
        return DropKind::None;
    }
    path = url.toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("380")) {
        return DropKind::CloneFile;
    }
    if (suffix == QLatin1String("csv")) {
        return DropKind::ChannelList;
    }
    return DropKind::None;
}

} // namespace

QString CsvFileFilter() {
    return QCoreApplication::translate("CsvFileFilter", "CSV Files (*.csv);;All Files (*)");
}

void frmMain::mnuFileImportCsv_Click() {
    if (editingLocked_) {
        return;
    }
    const QString path = prompts_.ChooseOpenFile(this, CsvFileFilter(), LastFolder());
    if (path.isEmpty()) {
        return;
    }
    RememberFolder(path);
    ImportCsvFile(path);
}

void frmMain::ImportCsvFile(const QString& path) {
    if (editingLocked_) {
        return;
    }
    const std::optional<std::string> csv = ReadChannelsCsvFile(LocalPath(path));
    if (!csv) {
        prompts_.ShowMessage(this, FileOpenError());
        return;
    }
    // Every outcome is worked out against the image as it is now; only OK
    // applies one, so Cancel leaves everything as it was.
    const Image& current = state_.image;
    const auto preview = [&current, &csv](const ImportChoice& choice) {
        return PreviewCsvImport(current, *csv, choice);
    };
    const ImportPreview first = preview({});
    if (!first.readable || first.imported == 0) {
        prompts_.ShowMessage(this, FileOpenError(RefusalText(path, first)));
        return;
    }
    // Shown even when nothing is adapted: it tells how many rows come in and
    // offers to fill from a channel of the user's choice.
    dlgImportReport dialog(QFileInfo(path).fileName(), first, preview, this);
    if (prompts_.RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const ImportPreview& chosen = dialog.Preview();
    if (chosen.readable && chosen.imported > 0) {
        ApplyImport(chosen.image);
    }
}

void frmMain::ApplyImport(const Image& imported) {
    document_->Edit(QStringLiteral("Import CSV"), [&imported](Image& image) { image = imported; });
}

void frmMain::mnuFileExportCsv_Click() {
    const QString path = prompts_.ChooseSaveFile(this, CsvFileFilter(), LastFolder());
    if (path.isEmpty()) {
        return;
    }
    RememberFolder(path);
    if (!WriteFileReplacing(LocalPath(path), ExportChannelsCsv(state_.image))) {
        prompts_.ShowMessage(this, FileOpenError());
    }
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    QString path;
    if (!editingLocked_ && KindOfDrop(event->mimeData(), path) != DropKind::None) {
        event->acceptProposedAction();
    }
}

void frmMain::dropEvent(QDropEvent* event) {
    QString path;
    const DropKind kind = editingLocked_ ? DropKind::None : KindOfDrop(event->mimeData(), path);
    if (kind == DropKind::None) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (kind == DropKind::CloneFile) {
        if (QuerySaveChanges()) {
            LoadCloneFile(path);
        }
    } else {
        ImportCsvFile(path);
    }
}

} // namespace tq::ui
