// The window's recovery copy and what the next start offers back: the copy
// follows the unsaved work and goes when there is none; a copy left by a
// window that ended comes back as unsaved changes to its file, giving the
// bytes a save of the work would have given; a running window's copy is not
// offered; an unreadable one is set aside and told; an interrupted write is
// offered again.
#include "files/Recovery.h"
#include "WindowFixture.h"
#include "files/SafeWrite.h"
#include "ui/RecoveryCopy.h"
#include "ui/RecoveryOffer.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <sys/wait.h>
#include <unistd.h>

namespace tq::ui::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ProcessMark EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return {static_cast<long>(child), "1"};
}

// The owner's evening's work: a channel named and the volume turned.
void Work(frmMain& window, const char* name = "WORK") {
    window.document().Edit(QStringLiteral("Modify"), [name](Image& image) {
        image.MemFlag[40] = true;
        image.MemValue[40][ColFreq] = 146.52;
        image.MemText[40][ColFreq] = "146.5200";
        image.MemText[40][ColName] = name;
        image.settings.Slider1 = 11;
    });
}

class RecoveryTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        club = WriteSampleFile(QStringLiteral("club.380"));
        ASSERT_TRUE(window->LoadCloneFile(club));
        recoveryFolder = LocalPathOf(QStringLiteral("recovery"));
        backupFolder = LocalPathOf(QStringLiteral("backups"));
    }

    std::string CopyPath(const RecoveryCopy& copy) const {
        return recoveryFolder + "/" + copy.Id() + ".380";
    }
    bool Exists(const std::string& path) const { return fs::exists(path); }

    // A copy as a window that ended with this work unsaved left it: the
    // bytes of the work, and what a normal save of it gives.
    std::string LeaveCopyOfWork(const char* id, const std::string& file, std::string& saved) {
        Work(*window);
        Image worked = window->image();
        const std::string bytes = EncodeCloneFileBytes(worked);
        Image save = window->image();
        const std::string savedPath = LocalPathOf(QStringLiteral("saved-normally.380"));
        EXPECT_EQ(WriteCloneFile(save, savedPath), FileResult::Ok);
        saved = Bytes(savedPath);
        window->document().History().undo();
        std::string error;
        const RecoveryRecord record{file, worked.settings.opbModel, worked.CloneKindA, 1766178840,
                                    EndedProcess()};
        EXPECT_TRUE(WriteRecoveryCopy(recoveryFolder, id, bytes, record, error)) << error;
        return recoveryFolder + "/" + id + ".380";
    }

    void Offer(RecoveryCopy& own) {
        RecoveryOffer(*window, prompts, own, recoveryFolder, backupFolder).Run();
    }

    QString club;
    std::string recoveryFolder;
    std::string backupFolder;
};

TEST_F(RecoveryTest, TheCopyFollowsTheUnsavedWorkAndGoesWhenThereIsNone) {
    RecoveryCopy copy(window->document(), recoveryFolder);
    const std::string path = CopyPath(copy);
    const auto written = [&] { return QTest::qWaitFor([&] { return Exists(path); }, 2500); };

    Work(*window);
    ASSERT_TRUE(written()) << "no copy within two seconds of the change";
    Image image = window->image();
    EXPECT_EQ(Bytes(path), EncodeCloneFileBytes(image));
    const auto found = ListRecoveryCopies(recoveryFolder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].running);
    EXPECT_EQ(found[0].record.file, QFile::encodeName(club).toStdString());

    // A later change reaches the copy too.
    Work(*window, "LATER");
    image = window->image();
    const std::string later = EncodeCloneFileBytes(image);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bytes(path) == later; }, 2500));

    // So do changes of one control that merge into one step (a slider
    // dragged on after the copy of its first move was written).
    for (int volume : {3, 4, 5}) {
        window->document().ChangeSettings(
            1, [volume](SettingsControls& settings) { settings.Slider1 = volume; });
        image = window->image();
        const std::string dragged = EncodeCloneFileBytes(image);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Bytes(path) == dragged; }, 2500)) << volume;
    }

    // Back at the clean point, saved, discarded by New: each removes it.
    const struct {
        const char* what;
        const char* name;
        std::function<void()> clean;
    } cleans[] = {
        {"undo to the clean point", "UNDO",
         [&] {
             QUndoStack& history = window->document().History();
             history.setIndex(history.cleanIndex());
         }},
        {"Save", "SAVE", [&] { window->mnuFileSave_Click(); }},
        {"New, answering No", "NEW",
         [&] {
             prompts.answers = {QMessageBox::No};
             window->mnuFileNew_Click();
         }},
    };
    for (const auto& clean : cleans) {
        Work(*window, clean.name);
        ASSERT_TRUE(written()) << clean.what;
        clean.clean();
        EXPECT_FALSE(window->document().DataChanged()) << clean.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Exists(path); }, 2500)) << clean.what;
    }

    // A normal exit removes it, and nothing is written after.
    Work(*window);
    copy.Flush();
    ASSERT_TRUE(Exists(path));
    copy.Stop();
    EXPECT_FALSE(Exists(path));
    Work(*window, "AFTER");
    QTest::qWait(1300);
    EXPECT_FALSE(Exists(path));
}

TEST_F(RecoveryTest, RestoreBringsTheWorkBackAsUnsavedChangesToItsFile) {
    std::string saved;
    const std::string left =
        LeaveCopyOfWork("window-dead", QFile::encodeName(club).toStdString(), saved);
    RecoveryCopy own(window->document(), recoveryFolder);
    prompts.answers = {QMessageBox::Yes};
    Offer(own);

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text.toStdString(),
              "Unsaved changes to club.380 from " +
                  QDateTime::fromSecsSinceEpoch(1766178840)
                      .toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                      .toStdString() +
                  " were not saved when the program ended.");
    EXPECT_TRUE(window->document().DataChanged());
    EXPECT_EQ(window->document().CurrentFile(), QFile::encodeName(club).toStdString());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - club.380")));
    // The old copy is gone only once this window's own holds the work.
    EXPECT_FALSE(Exists(left));
    EXPECT_TRUE(Exists(CopyPath(own)));

    // Undo of the restore goes back to the file as it was.
    window->document().History().undo();
    EXPECT_FALSE(window->document().DataChanged());
    window->document().History().redo();
    window->mnuFileSave_Click();
    EXPECT_EQ(Bytes(QFile::encodeName(club).toStdString()), saved);
}

TEST_F(RecoveryTest, EachAnswerToACopyKeepsOrEndsItAsItSays) {
    std::string saved;
    RecoveryCopy own(window->document(), recoveryFolder);
    // Later keeps it for the next start; Discard removes it.
    const std::string later = LeaveCopyOfWork("window-later", {}, saved);
    prompts.answers = {QMessageBox::Cancel};
    Offer(own);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.toStdString().find("to a new image from"), std::string::npos)
        << prompts.shown[0].text.toStdString();
    EXPECT_TRUE(Exists(later));
    prompts.answers = {QMessageBox::Discard};
    Offer(own);
    EXPECT_FALSE(Exists(later));
    EXPECT_FALSE(window->document().DataChanged());

    // Save As... writes the work where the owner says and shows it.
    const std::string other = LeaveCopyOfWork("window-other", {}, saved);
    prompts.answers = {QMessageBox::Save};
    prompts.saveNames = {PathOf(QStringLiteral("rescued.380"))};
    Offer(own);
    EXPECT_EQ(Bytes(LocalPathOf(QStringLiteral("rescued.380"))), saved);
    EXPECT_FALSE(Exists(other));
    EXPECT_EQ(window->document().CurrentFile(), LocalPathOf(QStringLiteral("rescued.380")));
    EXPECT_FALSE(window->document().DataChanged());
}

TEST_F(RecoveryTest, ARunningWindowsCopyIsNotOfferedAndAnUnreadableOneIsSetAside) {
    RecoveryCopy own(window->document(), recoveryFolder);
    std::string error;
    // Another window of this same process stands for a window still open.
    RecoveryRecord running{{}, 0, false, 1766178840, ThisProcess()};
    ASSERT_TRUE(WriteRecoveryCopy(recoveryFolder, "window-open", "x", running, error));
    const RecoveryRecord ended{{}, 0, false, 1766178840, EndedProcess()};
    ASSERT_TRUE(
        WriteRecoveryCopy(recoveryFolder, "window-broken", "not a clone file", ended, error));

    Offer(own);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, QMessageBox::Warning);
    EXPECT_NE(prompts.shown[0].text.toStdString().find("cannot be read"), std::string::npos)
        << prompts.shown[0].text.toStdString();
    const std::string kept = recoveryFolder + "/unreadable/window-broken.380";
    EXPECT_NE(prompts.shown[0].informativeText.toStdString().find(kept), std::string::npos)
        << prompts.shown[0].informativeText.toStdString();
    EXPECT_EQ(Bytes(kept), "not a clone file");
    EXPECT_TRUE(Exists(recoveryFolder + "/window-open.380"));

    // Nothing is left to offer a second time.
    prompts.shown.clear();
    Offer(own);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(RecoveryTest, AnInterruptedWriteIsOfferedAgain) {
    RecoveryCopy own(window->document(), recoveryFolder);
    fs::create_directories(backupFolder);
    const std::string backup = backupFolder + "/2026-12-19_211400_TQ-380T_written-memory.380";
    ASSERT_TRUE(fs::copy_file(QFile::encodeName(club).toStdString(), backup));
    WriteRecord record;
    record.what = BackupWhat::WrittenMemory;
    record.started = 1766178840;
    record.process = EndedProcess();
    const auto leave = [&] {
        ASSERT_TRUE(WriteFileReplacing(WriteRecordPath(backup), WriteRecordText(record)));
    };
    QSignalSpy writes(window.get(), &frmMain::toolWriteRequested);
    QSignalSpy reads(window.get(), &frmMain::toolReadRequested);

    const struct {
        QMessageBox::StandardButton answer;
        int writes;
        int reads;
        bool offeredAgain;
    } answers[] = {
        {QMessageBox::Cancel, 0, 0, true}, // Later
        {QMessageBox::Retry, 0, 1, false}, // read the radio first
        {QMessageBox::Discard, 0, 0, false},
        {QMessageBox::Yes, 1, 0, false}, // the part that was being written
    };
    for (const auto& a : answers) {
        leave();
        writes.clear();
        reads.clear();
        prompts.shown.clear();
        prompts.answers = {a.answer};
        Offer(own);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_NE(prompts.shown[0].text.toStdString().find("The radio may hold a mixture."),
                  std::string::npos)
            << prompts.shown[0].text.toStdString();
        EXPECT_EQ(writes.size(), a.writes) << a.answer;
        EXPECT_EQ(reads.size(), a.reads) << a.answer;
        EXPECT_EQ(ListInterruptedWrites(backupFolder).size(), a.offeredAgain ? 1u : 0u) << a.answer;
    }
    // Writing it again opens the backup, as an untitled copy, and writes the memory.
    EXPECT_EQ(writes.at(0).at(0).value<RadioScope>(), RadioScope::Memory);
    EXPECT_TRUE(window->document().CurrentFile().empty());
    Image shown = window->image();
    EXPECT_EQ(EncodeCloneFileBytes(shown), Bytes(backup));
}

} // namespace
} // namespace tq::ui::test
