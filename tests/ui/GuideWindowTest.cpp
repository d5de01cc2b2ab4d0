// Help > User Guide opens the guide of the caption language in a window of
// the program, pictures included.
#include "ui/GuideWindow.h"
#include "WindowFixture.h"
#include "ui/PathText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>

namespace tq::ui::test {
namespace {

// The first picture the document shows, as the browser loads it.
QImage FirstPicture(QTextBrowser& browser) {
    // Walks the text blocks and the fragments in them; a picture is a fragment whose character
    // format is an image format. Its name is resolved through the document, so a wrong path gives
    // a null image.
    QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                return document
                    .resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                    .value<QImage>();
            }
        }
    }
    // A document without pictures gives a null image too, so the caller's one isNull() check
    // covers both failures.
    return {};
}

// Searches the application's top-level windows instead of asking the main window, so it also works
// after that window is gone.
GuideWindow* ShownGuide() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* guide = dynamic_cast<GuideWindow*>(widget); guide && guide->isVisible()) {
            return guide;
        }
    }
    return nullptr;
}

class GuideWindowTest : public WindowFixture {
protected:
    QString ProgramDir() const { return PathText(state.programDir); }
    // The test's program folder made a build folder's: the build-tree file
    // beside this test binary, which runs from the build folder, copied in.
    void MakeBuildFolder() const {
        const QString marker = QLatin1String(kBuildTreeMarker);
        ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(marker),
                                QDir(ProgramDir()).filePath(marker)));
    }
};

TEST_F(GuideWindowTest, HelpUserGuideOpensTheGuideOfTheCaptionLanguage) {
    const struct {
        Language language;
        const char* heading;
    } cases[] = {
        {Language::English, "Using the TQ-380 clone utility"},
        {Language::Japanese, "TQ-380 クローンユーティリティの使い方"},
    };
    MakeBuildFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        frmMain& main = Load(c.language);
        EXPECT_EQ(WindowWidgets(main).mnuHelpGuide->shortcut(), QKeySequence(Qt::Key_F1));
        WindowWidgets(main).mnuHelpGuide->trigger();
        GuideWindow* guide = ShownGuide();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->parentWidget(), &main);
        const QString text = guide->txtGuide->document()->toPlainText();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.heading))) << text.left(80).toStdString();
        EXPECT_FALSE(FirstPicture(*guide->txtGuide).isNull());

        // A second time brings the same window forward.
        WindowWidgets(main).mnuHelpGuide->trigger();
        EXPECT_EQ(ShownGuide(), guide);
        window.reset();
        EXPECT_EQ(ShownGuide(), nullptr);
    }
}

TEST_F(GuideWindowTest, TheInstalledGuideComesFirstAndJapaneseFallsBackToEnglish) {
    const QString programDir = ProgramDir();
    MakeBuildFolder();
    const QString installed = PathOf(QStringLiteral("share/doc/tq380"));
    ASSERT_TRUE(QDir().mkpath(installed));
    const QString english = installed + QStringLiteral("/guide.md");
    const QString japanese = installed + QStringLiteral("/guide.ja.md");

    WriteLines(english, {"# Installed"});
    EXPECT_EQ(FindGuide(programDir, Language::English), english);
    EXPECT_EQ(FindGuide(programDir, Language::Japanese), english);
    WriteLines(japanese, {"# Installed, in Japanese"});
    EXPECT_EQ(FindGuide(programDir, Language::Japanese), japanese);

    // Without an installed guide, a program in a build folder uses the
    // source tree's.
    QFile::remove(english);
    QFile::remove(japanese);
    EXPECT_TRUE(FindGuide(programDir, Language::English).endsWith(QLatin1String("docs/guide.md")));
    EXPECT_TRUE(
        FindGuide(programDir, Language::Japanese).endsWith(QLatin1String("docs/guide.ja.md")));
}

TEST_F(GuideWindowTest, AnInstalledProgramLooksOnlyInItsInstalledFolder) {
    // A program without the build-tree file beside it is an installed one:
    // however complete a guide elsewhere, it is never shown.
    const QString programDir = ProgramDir();
    QStringList installed{QDir(programDir).filePath(QStringLiteral("../share/doc/tq380"))};
#ifdef Q_OS_WIN
    installed.prepend(QDir(programDir).filePath(QStringLiteral("doc")));
#endif
    EXPECT_EQ(GuideFolders(programDir), installed);
    EXPECT_TRUE(FindGuide(programDir, Language::English).isEmpty());
    GuideWindow missing(programDir, Language::English);
    EXPECT_TRUE(missing.guidePath().isEmpty());
    EXPECT_TRUE(missing.txtGuide->toPlainText().startsWith(
        QLatin1String("The user guide is not installed")));

    // A build-tree file that names no absolute folder is no build folder.
    for (const char* content : {"", "docs\n", "../docs\n"}) {
        WriteLines(QDir(programDir).filePath(QLatin1String(kBuildTreeMarker)), {content});
        EXPECT_EQ(GuideFolders(programDir), installed) << content;
    }
}

TEST_F(GuideWindowTest, LinksStayInTheGuidesFolderAndWebLinksGoToTheBrowser) {
    // guide/guide.md with a picture and a second page beside it, a file and a
    // link to it outside.
    const QString guideFolder = PathOf(QStringLiteral("guide"));
    ASSERT_TRUE(QDir().mkpath(guideFolder + QStringLiteral("/images")));
    const QString guide = guideFolder + QStringLiteral("/guide.md");
    const QString second = guideFolder + QStringLiteral("/guide.ja.md");
    const QString outside = PathOf(QStringLiteral("secret.md"));
    WriteLines(guide, {"# Guide", "", "[next](guide.ja.md) [top](#guide)"});
    WriteLines(second, {"# Second page"});
    WriteLines(outside, {"# Secret"});
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(guideFolder + QStringLiteral("/images/shot.png")));
#ifndef Q_OS_WIN
    // A link pointing out (Windows makes shortcuts, which are files of their own).
    ASSERT_TRUE(QFile::link(outside, guideFolder + QStringLiteral("/escape.md")));
#endif

    const QString outsideUrl = QUrl::fromLocalFile(outside).toString();
    const struct {
        QString link;
        GuideLink action;
    } cases[] = {
        {QStringLiteral("guide.ja.md"), GuideLink::Follow},
        {QStringLiteral("#com-port-error"), GuideLink::Follow},
        {QStringLiteral("images/shot.png"), GuideLink::Follow},
        {QUrl::fromLocalFile(second).toString(), GuideLink::Follow},
        {QStringLiteral("https://example.org/radio"), GuideLink::OpenInBrowser},
        {QStringLiteral("http://example.org/"), GuideLink::OpenInBrowser},
        {QStringLiteral("file:///etc/passwd"), GuideLink::Refuse},
        {QStringLiteral("/etc/passwd"), GuideLink::Refuse},
        {QStringLiteral("../secret.md"), GuideLink::Refuse},
        {QStringLiteral("images/../../secret.md"), GuideLink::Refuse},
        {outsideUrl, GuideLink::Refuse},
#ifndef Q_OS_WIN
        {QStringLiteral("escape.md"), GuideLink::Refuse}, // a link pointing out
#endif
        {QStringLiteral("images"), GuideLink::Refuse}, // a folder, not a page
        {QStringLiteral("missing.md"), GuideLink::Refuse},
        {QStringLiteral("mailto:someone@example.org"), GuideLink::Refuse},
        {QStringLiteral("ftp://example.org/file"), GuideLink::Refuse},
        {QStringLiteral("file://server/share/guide.md"), GuideLink::Refuse},
        {QStringLiteral("javascript:alert(1)"), GuideLink::Refuse},
        {QStringLiteral("qrc:/tq380/strings.tsv"), GuideLink::Refuse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuideLinkAction(QUrl(c.link), guide), c.action) << c.link.toStdString();
    }
    EXPECT_EQ(GuideLinkAction(QUrl(QStringLiteral("guide.ja.md")), QString()), GuideLink::Refuse);

    // In the window: a refused link leaves the page as it is and hands
    // nothing to the desktop; a web link is handed over on the click.
    GuideBrowser browser;
    QList<QUrl> handedOver;
    browser.openInBrowser = [&handedOver](const QUrl& url) { handedOver.append(url); };
    browser.SetGuide(guide);
    browser.setSource(QUrl::fromLocalFile(guide), QTextDocument::MarkdownResource);
    ASSERT_TRUE(browser.toPlainText().startsWith(QLatin1String("Guide")));
    for (const QString& refused : {outsideUrl, QStringLiteral("mailto:someone@example.org"),
                                   QStringLiteral("../secret.md")}) {
        emit browser.anchorClicked(QUrl::fromLocalFile(guide).resolved(QUrl(refused)));
        EXPECT_TRUE(browser.toPlainText().startsWith(QLatin1String("Guide")))
            << refused.toStdString();
    }
    browser.setSource(QUrl(outsideUrl)); // neither by a direct call
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(guide));
    EXPECT_TRUE(handedOver.isEmpty());
    EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, QUrl(outsideUrl)).isNull());
    EXPECT_FALSE(
        browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/shot.png")))
            .isNull());

    emit browser.anchorClicked(QUrl(QStringLiteral("https://example.org/radio")));
    EXPECT_EQ(handedOver, QList<QUrl>{QUrl(QStringLiteral("https://example.org/radio"))});
    emit browser.anchorClicked(QUrl::fromLocalFile(second));
    EXPECT_TRUE(browser.toPlainText().startsWith(QLatin1String("Second page")));
}
#ifdef Q_OS_WIN
// The Windows folder is flat: doc beside the program comes before the others.
TEST_F(GuideWindowTest, OnWindowsTheGuideBesideTheProgramComesFirst) {
    const QString programDir = PathText(state.programDir);
    const QString flat = QDir(programDir).filePath(QStringLiteral("doc"));
    const QString installed = PathOf(QStringLiteral("share/doc/tq380"));
    ASSERT_TRUE(QDir().mkpath(flat));
    ASSERT_TRUE(QDir().mkpath(installed));
    WriteLines(installed + QStringLiteral("/guide.md"), {"# Installed"});
    WriteLines(flat + QStringLiteral("/guide.md"), {"# Beside the program"});
    EXPECT_EQ(FindGuide(programDir, Language::English),
              QFileInfo(flat + QStringLiteral("/guide.md")).absoluteFilePath());
}
#endif

} // namespace
} // namespace tq::ui::test
