// The window with file names of any bytes, and the line under a failed
// open, save or import that names the file and the cause.
#include "WindowFixture.h"
#include "files/ChannelCsv.h"
#include "ui/ChannelGrids.h"
#include "ui/LocalPaths.h"
#include "ui/UserSettings.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <sys/stat.h>

namespace tq::ui::test {
namespace {

// Checks that paths of arbitrary bytes survive the trip between the file system's byte strings and
// Qt's text, and that a failed file command says which file failed and why. The first test covers
// the conversions alone. The second takes two names that are not UTF-8 through the command line,
// Save As, Save, Open, the recent files and a drop. The third runs a table of failing commands on
// one window. File dialogs are answered from names queued in prompts, so a name must be queued
// before its command runs, and the messages shown are read back from prompts.shown.
class FileNamesTest : public WindowFixture {
protected:
    // The bytes of a name in the test's folder.
    std::string Local(const std::string& name) const {
        // Only the folder goes through Qt's encoding; the name is appended byte for byte, so bytes
        // that no QString spells plainly reach the file system unchanged.
        return QFile::encodeName(folder.path()).toStdString() + "/" + name;
    }
    // The detail line of the last message shown.
    QString LastDetail() const {
        // Only the first line is returned, since a box may carry an explanation on a line below
        // the cause. With no message shown the result is a null string, not a read past the list.
        return prompts.shown.empty() ? QString()
                                     : prompts.shown.back().informativeText.section('\n', 0, 0);
    }
};

TEST_F(FileNamesTest, NamesOfAnyBytesComeBackAsTheSameBytes) {
    // Besides plain and valid names, these hold bytes that never occur in UTF-8, a lead byte
    // without its continuation, an encoded surrogate (ED B2 80 would be U+DC80), a value above
    // U+10FFFF, an overlong slash, a sequence cut short and a lone continuation byte.
    const std::string names[] = {
        "plain.380",
        "caf\xC3\xA9.380",
        "bad\xFF\xFE.380",
        "\xC3(.380",
        "\xED\xB2\x80.380",
        "\xF0\x9F\x98\x80.380",
        "\xF4\x90\x80\x80.380",
        "\xC0\xAF.380",
        "\xE4\xB8",
        "\x80",
    };
    for (const std::string& name : names) {
        const QString path = PathFromLocal(name);
        EXPECT_EQ(LocalPath(path), name) << testing::PrintToString(name);
        // The expected answer comes from Qt's own decoder: it puts U+FFFD in place of bad bytes,
        // so "\x80" comes back as three other bytes and counts as not UTF-8.
        const bool utf8 = QString::fromUtf8(name.c_str()).toUtf8().toStdString() == name &&
                          !QString::fromUtf8(name.c_str()).contains(QChar(0xFFFD));
        EXPECT_EQ(IsUtf8Path(path), utf8) << testing::PrintToString(name);
    }
    // Valid UTF-8 is the text it spells.
    EXPECT_EQ(PathFromLocal(std::string("caf\xC3\xA9")), QString::fromUtf8("caf\xC3\xA9"));
}

TEST_F(FileNamesTest, ANameThatIsNotUtf8OpensAndSavesInTheWindow) {
    const std::string opened = Local("bad\xFF\xFE.380");
    const std::string saved = Local("out\xFE.380");
    // The sample is written under an ordinary name first, because the helper takes a QString; the
    // rename then gives it the raw bytes.
    std::filesystem::rename(
        QFile::encodeName(WriteSampleFile(QStringLiteral("sample.380"))).toStdString(), opened);

    // From the command line, as tq380 $'bad\xff\xfe.380' gives it.
    state.CommandFile = opened;
    frmMain& window = Load();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join('|').toStdString();
    EXPECT_EQ(window.MSFlexGrid1().Model().Text(5, 0), "145.5000");
    EXPECT_EQ(state.CurrentFile, opened);

    // Save As to another such name, then Save over it.
    prompts.saveNames = {PathFromLocal(saved)};
    window.mnuFileSaveAs_Click();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join('|').toStdString();
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
    EXPECT_EQ(state.CurrentFile, saved);
    // With the file gone, its return after Save shows that Save wrote to the remembered path
    // again.
    std::filesystem::remove(saved);
    window.mnuFileSave_Click();
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));

    // File > Open and the recent files, in this run and the next.
    window.mnuFileNew_Click();
    prompts.openNames = {PathFromLocal(opened)};
    window.mnuFileOpen_Click();
    EXPECT_EQ(state.CurrentFile, opened);
    window.close();
    // Cleared so that the next window starts without a command line file.
    state.CommandFile.clear();
    frmMain& next = Load();
    const QList<QAction*> items = WindowWidgets(next).mnuFileRecent->actions();
    // Two entries, although one file was opened twice: a repeated name is not listed again. The
    // newest comes first, so the saved file is at index 1.
    ASSERT_EQ(items.size(), 2);
    items.at(1)->trigger(); // the saved one
    EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join('|').toStdString();
    EXPECT_EQ(state.CurrentFile, saved);
    EXPECT_EQ(next.MSFlexGrid1().Model().Text(5, 0), "145.5000");
    // Dropped on the window, as a file manager hands it over.
    next.mnuFileNew_Click();
    QMimeData data;
    // The raw bytes are percent-encoded with slashes kept, so FF FE travels as %FF%FE.
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + QByteArray::fromStdString(opened).toPercentEncoding("/") + "\r\n");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&next, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&next, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join('|').toStdString();
    EXPECT_EQ(state.CurrentFile, opened);

    // QTemporaryDir cannot remove names it cannot spell.
    std::filesystem::remove(opened);
    std::filesystem::remove(saved);
}

TEST_F(FileNamesTest, AFailureNamesTheFileAndTheCause) {
    frmMain& window = Load();
    // Opening a pipe for reading normally waits for a writer, so a command that did not check the
    // file's type first could hang here.
    ASSERT_EQ(::mkfifo(LocalPathOf("fifo").c_str(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    std::vector<std::string> lines = ReadLines(WriteSampleFile(QStringLiteral("short.380")));
    lines.resize(300);
    WriteLines(PathOf("short.380"), lines);
    lines = ReadLines(WriteSampleFile(QStringLiteral("line.380")));
    lines[100].pop_back();
    WriteLines(PathOf("line.380"), lines);
    {
        // The inner block closes the stream, so all bytes are on disk before the import reads the
        // file.
        std::ofstream big(LocalPathOf("big.csv"), std::ios::binary);
        // One byte over the limit, the smallest size that must be refused.
        big << std::string(kChannelsCsvSizeLimit + 1, ',');
    }

    enum class Command { Open, SaveAs, ImportCsv, ExportCsv };
    const struct {
        Command command;
        const char* name;
        const char* text;
        const char* cause;
    } cases[] = {
        {Command::Open, "missing.380", "File Open Error", "no such file"},
        {Command::Open, "fifo", "File Open Error", "not a regular file"},
        {Command::Open, "folder", "File Open Error", "a folder, not a regular file"},
        {Command::Open, "short.380", "File Open Error", "the file ends after line 300 of 419"},
        {Command::Open, "line.380", "Data Error", "line 101 has 31 characters, not 32"},
        {Command::SaveAs, "folder", "File Open Error", "a folder, not a regular file"},
        {Command::SaveAs, "absent/new.380", "File Open Error", "no such folder"},
        {Command::ImportCsv, "missing.csv", "File Open Error", "no such file"},
        {Command::ImportCsv, "big.csv", "File Open Error", "larger than 4 MB"},
        {Command::ImportCsv, "fifo", "File Open Error", "not a regular file"},
        {Command::ExportCsv, "folder", "File Open Error", "a folder, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window and the prompts are shared by all cases; clearing here makes the count below
        // that of this case alone.
        prompts.shown.clear();
        const QString path = PathOf(QString::fromUtf8(c.name));
        switch (c.command) {
        case Command::Open:
            prompts.openNames = {path};
            window.mnuFileOpen_Click();
            break;
        case Command::SaveAs:
            prompts.saveNames = {path};
            window.mnuFileSaveAs_Click();
            break;
        case Command::ImportCsv:
            prompts.openNames = {path};
            WindowWidgets(window).mnuFileImportCsv->trigger();
            break;
        case Command::ExportCsv:
            prompts.saveNames = {path};
            WindowWidgets(window).mnuFileExportCsv->trigger();
            break;
        }
        // Stops the test unless there is exactly one message, as back() on an empty list is
        // undefined.
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown.back().title, "ERROR");
        EXPECT_EQ(prompts.shown.back().text, c.text);
        EXPECT_EQ(LastDetail(), QDir::toNativeSeparators(path) + ": " + c.cause);
    }
}

} // namespace
} // namespace tq::ui::test
