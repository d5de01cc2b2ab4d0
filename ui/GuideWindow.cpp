#include "ui/GuideWindow.h"

#include "ui/AccessibleNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 640;

QStringList GuideFolders(const QString& programDir) {
    QStringList folders{QDir(programDir).filePath(QStringLiteral(TQ_INSTALLED_DOC_DIR))};
#ifdef Q_OS_WIN
    // The Windows folder is flat: the guide is in doc beside the program.
    folders.prepend(QDir(programDir).filePath(QStringLiteral("doc")));
#endif
#ifdef TQ_SOURCE_DOC_DIR
    folders << QStringLiteral(TQ_SOURCE_DOC_DIR);
#endif
    return folders;
}

} // namespace

QString FindGuide(const QString& programDir, Language language) {
    QStringList names;
    if (language == Language::Japanese) {
        names << QStringLiteral("guide.ja.md");
    }
    names << QStringLiteral("guide.md");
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

GuideWindow::GuideWindow(const QString& programDir, Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), guidePath_(FindGuide(programDir, language)) {
    setWindowTitle(QCoreApplication::translate("GuideWindow", "TQ-380 User Guide"));
    txtGuide = new QTextBrowser(this);
    txtGuide->setOpenExternalLinks(true);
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
    // The pictures are found beside the guide, as its links name them.
    txtGuide->setSearchPaths({QFileInfo(guidePath_).absolutePath()});
    txtGuide->setSource(QUrl::fromLocalFile(guidePath_), QTextDocument::MarkdownResource);
}

} // namespace tq::ui
