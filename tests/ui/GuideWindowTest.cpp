// Help > User Guide opens the guide of the caption language in a window of
// the program, pictures included.
#include "ui/GuideWindow.h"
#include "WindowFixture.h"
#include "ui/PathText.h"

#include <QApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>

namespace tq::ui::test {
namespace {

// The first picture the document shows, as the browser loads it.
QImage FirstPicture(QTextBrowser& browser) {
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
    return {};
}

GuideWindow* ShownGuide() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* guide = dynamic_cast<GuideWindow*>(widget); guide && guide->isVisible()) {
            return guide;
        }
    }
    return nullptr;
}

class GuideWindowTest : public WindowFixture {};

TEST_F(GuideWindowTest, HelpUserGuideOpensTheGuideOfTheCaptionLanguage) {
    const struct {
        Language language;
        const char* heading;
    } cases[] = {
        {Language::English, "Using the TQ-380 clone utility"},
        {Language::Japanese, "TQ-380 クローンユーティリティの使い方"},
    };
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
    const QString programDir = QFile::decodeName(state.programDir.string().c_str());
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
