// The File menu of the main window: its items hand over to the file and CSV
// commands, Recent Files is built from their list, and a file dropped on the
// window is opened (a clone file) or imported (a channel list).
#include "ui/frmMain.h"

#include "ui/ChannelGrids.h"
#include "ui/CsvCommands.h"
#include "ui/FileCommands.h"
#include "ui/LocalPaths.h"
#include "ui/PrintCommands.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace tq::ui {

namespace {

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
#ifdef _WIN32
    path = url.toLocalFile();
#else
    // The URL carries the name's bytes percent-encoded; toLocalFile would
    // read them as UTF-8 and lose any that are not.
    path = url.host().isEmpty() ? PathFromLocal(QByteArray::fromPercentEncoding(
                                      url.path(QUrl::FullyEncoded).toLatin1()))
                                : url.toLocalFile();
#endif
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

void frmMain::BuildFileCommands() {
    const FileSurface surface{prompts_, this, [this] { return editingLocked_; },
                              state_.placementFile};
    files_ = new FileCommands(*document_, surface, this);
    csv_ = new CsvCommands(*document_, *files_, surface, this);
    print_ = new PrintCommands(
        *document_, *files_, surface, [this] { return MSFlexGrid1().SelectedRows(); },
        strings_.language(), this);
    connect(files_, &FileCommands::recentFilesChanged, this, &frmMain::RebuildRecentMenu);
}

bool frmMain::QuerySaveChanges() {
    CommitCellEdits();
    return files_->QuerySaveChanges();
}

void frmMain::mnuFileNew_Click() {
    files_->New();
}

void frmMain::mnuFileOpen_Click() {
    files_->Open();
}

bool frmMain::LoadCloneFile(const QString& path, OpenedAs as) {
    return files_->Load(path, as);
}

void frmMain::mnuFileSave_Click() {
    CommitCellEdits();
    files_->Save();
}

void frmMain::mnuFileSaveAs_Click() {
    CommitCellEdits();
    files_->SaveAs();
}

void frmMain::mnuFileExit_Click() {
    close();
}

void frmMain::mnuFileImportCsv_Click() {
    csv_->Import();
}

void frmMain::ImportCsvFile(const QString& path) {
    csv_->ImportFile(path);
}

void frmMain::mnuFileExportCsv_Click() {
    CommitCellEdits();
    csv_->Export();
}

void frmMain::mnuFileBackups_Click() {
    files_->Backups();
}

void frmMain::mnuFilePrint_Click() {
    print_->Print();
}

void frmMain::mnuFilePrintPreview_Click() {
    print_->Preview();
}

void frmMain::mnuFileExportPdf_Click() {
    print_->ExportPdf();
}

void frmMain::OpenRecentFile(const QString& path) {
    files_->OpenRecent(path);
}

void frmMain::RebuildRecentMenu() {
    mnuFileRecent->clear();
    const QStringList files = files_->RecentFiles();
    int number = 1;
    for (const QString& file : files) {
        // The digits are the items' access keys; "&&" keeps an ampersand of
        // the path from becoming one.
        QString shown = QDir::toNativeSeparators(file);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = mnuFileRecent->addAction(QStringLiteral("&%1 %2").arg(number++).arg(shown));
        connect(item, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
    }
    mnuFileRecent->menuAction()->setEnabled(!files.isEmpty() && !editingLocked_);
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
        files_->OpenDropped(path);
    } else {
        csv_->ImportFile(path);
    }
}

} // namespace tq::ui
