#include "ui/GuideWindow.h"

#include "ui/AccessibleNames.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 640;
// More than any folder name needs; the file is a single line.
constexpr qint64 kMarkerLimit = 4096;

// The source tree's docs folder when programDir is a build folder's, else
// empty. The build writes the file at configuration time; nothing installs
// it, so the installed program never looks outside its own prefix.
QString BuildTreeDocs(const QString& programDir) {
    if (programDir.isEmpty()) {
        return {};
    }
    QFile marker(QDir(programDir).filePath(QLatin1String(kBuildTreeMarker)));
    if (!QFileInfo(marker).isFile() || !marker.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString folder = QString::fromUtf8(marker.readLine(kMarkerLimit)).trimmed();
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

bool IsInside(const QString& path, const QString& folder) {
    // Both with their links resolved, so a link in the guide's folder that
    // points elsewhere leads nowhere.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + QLatin1Char('/')) &&
           QFileInfo(file).isFile();
}

} // namespace

QStringList GuideFolders(const QString& programDir) {
    QStringList folders{QDir(programDir).filePath(QStringLiteral(TQ_INSTALLED_DOC_DIR))};
#ifdef Q_OS_WIN
    // The Windows folder is flat: the guide is in doc beside the program.
    folders.prepend(QDir(programDir).filePath(QStringLiteral("doc")));
#endif
    if (const QString docs = BuildTreeDocs(programDir); !docs.isEmpty()) {
        folders << docs;
    }
    return folders;
}

QString FindGuide(const QString& programDir, Language language) {
    QStringList names;
    if (language == Language::Japanese) {
        names << QStringLiteral("guide.ja.md");
    }
    names << QStringLiteral("guide.md");
    // Folders are the outer loop, so an English guide in the first folder wins over a Japanese one
    // in the second.
    for (const QString& folder : GuideFolders(programDir)) {
        for (const QString& name : names) {
            const QFileInfo file(QDir(folder).filePath(name));
            if (file.isFile()) {
                return file.absoluteFilePath();
            }
        }
    }
    return {};
}

GuideLink GuideLinkAction(const QUrl& url, const QString& guideFile) {
    if (guideFile.isEmpty() || !url.isValid()) {
        return GuideLink::Refuse;
    }
    const QUrl resolved = url.isRelative() ? QUrl::fromLocalFile(guideFile).resolved(url) : url;
    const QString scheme = resolved.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !resolved.host().isEmpty()) {
        return GuideLink::OpenInBrowser;
    }
    if (scheme != QLatin1String("file") || !resolved.host().isEmpty()) {
        return GuideLink::Refuse;
    }
    return IsInside(resolved.toLocalFile(), QFileInfo(guideFile).absolutePath())
               ? GuideLink::Follow
               : GuideLink::Refuse;
}

GuideBrowser::GuideBrowser(QWidget* parent)
    : QTextBrowser(parent), openInBrowser([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    // Every click is decided here, not by the browser's own rules, which
    // show any local file and hand every other scheme to the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &GuideBrowser::Activate);
}

void GuideBrowser::SetGuide(const QString& guideFile) {
    guideFile_ = guideFile;
    // The pictures are found beside the guide, as its links name them.
    setSearchPaths({QFileInfo(guideFile).absolutePath()});
}

void GuideBrowser::Activate(const QUrl& url) {
    switch (GuideLinkAction(url, guideFile_)) {
    case GuideLink::Follow:
        setSource(url);
        break;
    case GuideLink::OpenInBrowser:
        openInBrowser(url);
        break;
    case GuideLink::Refuse:
        break;
    }
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name) {
    const QUrl resolved = name.isRelative() && source().isValid() ? source().resolved(name) : name;
    if (GuideLinkAction(resolved, guideFile_) != GuideLink::Follow) {
        return {};
    }
    return QTextBrowser::loadResource(type, resolved);
}

void GuideBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    if (!name.isEmpty() && GuideLinkAction(name, guideFile_) != GuideLink::Follow) {
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

GuideWindow::GuideWindow(const QString& programDir, Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), guidePath_(FindGuide(programDir, language)) {
    setWindowTitle(QCoreApplication::translate("GuideWindow", "TQ-380 User Guide"));
    txtGuide = new GuideBrowser(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);
    resize(kWidth, kHeight);
    NameControls(*this);

    if (guidePath_.isEmpty()) {
        txtGuide->setPlainText(QCoreApplication::translate(
                                   "GuideWindow", "The user guide is not installed. Looked in:\n%1")
                                   .arg(GuideFolders(programDir).join(QLatin1Char('\n'))));
        return;
    }
    txtGuide->SetGuide(guidePath_);
    txtGuide->setSource(QUrl::fromLocalFile(guidePath_), QTextDocument::MarkdownResource);
}

} // namespace tq::ui
