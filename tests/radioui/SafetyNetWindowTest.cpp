// The safety net of the window against the virtual radio: a backup of every
// read and of every image sent, the model check before a write, Verify after
// Write and Compare with Radio.
#include "RadioWindowFixture.h"

#include "files/Backups.h"
#include "link/ChangesWrite.h"
#include "link/Protocol.h"
#include "tests/support/EditMenuWidgets.h"
#include "ui/StatusPanels.h"
#include "ui/UserSettings.h"
#include "ui/dlgBackups.h"
#include "ui/dlgCompare.h"

#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <functional>

namespace tq::ui::test {

namespace {

// Binary mode keeps the comparison exact to the byte, with no line-end translation. A file that
// cannot be opened yields an empty string, not an error.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The Memory page's buttons work only with the page in front.
void ShowMemoryPage(frmMain& window) {
    WindowWidgets(window).TabStrip1->setCurrentIndex(2);
}

// Counts whole-line matches, so "AL~E" does not also count a longer line that contains it. The
// cast lets callers compare with plain int literals.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace

// Points TQ380_BACKUP_DIR at a temporary folder, so the backups made by these tests land there and
// can be counted. A typical test starts the virtual radio, attaches the window, loads an image
// with Show, runs a command through RunAndWait, and then checks the prompts, the command lines the
// radio received and the backup list.
class SafetyNetWindow : public RadioWindowFixture {
protected:
    // The old value is saved before it is replaced, and the replacement is in place before a test
    // body attaches its window. A fatal failure here makes GoogleTest skip the test body, so no
    // test runs against a folder that could not be created.
    void SetUp() override {
        RadioWindowFixture::SetUp();
        ASSERT_TRUE(backups.isValid());
        saved = qgetenv("TQ380_BACKUP_DIR");
        qputenv("TQ380_BACKUP_DIR", backups.path().toLocal8Bit());
    }
    // The variable is restored here and not in TearDown because several tests call TearDown
    // themselves at the end of each case. Restoring it there would send the backups of later cases
    // to the folder that was set before the test.
    ~SafetyNetWindow() override { qputenv("TQ380_BACKUP_DIR", saved); }

    // Reads the environment at each call, so it follows a test that changes the variable halfway.
    // encodeName gives the path in the encoding used for file names.
    std::string BackupDir() const {
        return QFile::encodeName(qEnvironmentVariable("TQ380_BACKUP_DIR")).toStdString();
    }
    // A folder of its own for each case: two backups of one second would
    // otherwise list in name order.
    void UseBackupFolder(const char* name) {
        // This only names a subfolder of the temporary one and does not create it. It has to run
        // before the command whose backup is to land there. Case names with blanks, such as "Read
        // ALL", put a blank in the path too.
        qputenv("TQ380_BACKUP_DIR", backups.filePath(QString::fromLatin1(name)).toLocal8Bit());
    }
    // Lists the folder afresh each time, so a count taken before a command can be compared with
    // one taken after it.
    std::vector<BackupEntry> Backups() const { return ListBackups(BackupDir()); }

    // The bytes a save of `image` writes.
    std::string SavedBytes(Image image) {
        // The expected bytes come from the same writer a save uses, so a change of file format
        // needs no new constants here. The check is an EXPECT because ASSERT macros cannot be used
        // in a function that returns a value. Each call overwrites expected.380, which is why the
        // bytes are returned and not the path.
        const std::string path = LocalPathOf(QStringLiteral("expected.380"));
        EXPECT_EQ(WriteCloneFile(image, path), FileResult::Ok);
        return Bytes(path);
    }

    // The window holds `image`, as if opened from a file.
    void Show(Image image) {
        // Goes through a real file and LoadCloneFile, so the window also has a current file
        // afterwards. It needs a window, so call it after Attach. A failed ASSERT leaves this
        // helper only, and the calling test carries on.
        const QString path = PathOf(QStringLiteral("window.380"));
        ASSERT_EQ(WriteCloneFile(image, QFile::encodeName(path).toStdString()), FileResult::Ok);
        ASSERT_TRUE(window->LoadCloneFile(path));
    }

    // Runs a command and waits for `ends` transfers to end.
    void RunAndWait(const std::function<void()>& command, int ends = 1) {
        // The spy is set up before the command runs, so an end that comes at once is still
        // counted. Reaching `ends` is a minimum: a further end does not fail here, and tests that
        // must rule one out wait a little longer and look again.
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        command();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() >= ends; }, 30000));
        // The end signal may arrive while the commands still count as busy, so the caller gets
        // control back only once a new transfer could start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands->Busy(); }, 5000));
    }

    // Deleted with its contents when the fixture goes, including the subfolders named by
    // UseBackupFolder.
    QTemporaryDir backups;
    QByteArray saved;
};

TEST_F(SafetyNetWindow, EveryKindOfReadLeavesOneBackupOfTheImageRead) {
    // `ends` is the number of transfers the command runs, not the number of backups. Read ALL has
    // 2, one for the settings and one for the memory, yet must leave a single backup of kind All.
    const struct {
        const char* name;
        std::function<void(frmMain&)> read;
        int ends;
        BackupWhat what;
    } cases[] = {
        {"Read Settings", [](frmMain& w) { WindowWidgets(w).Frame1Settings1->cmbRxData1->click(); },
         1, BackupWhat::Settings},
        {"Read Memory",
         [](frmMain& w) {
             ShowMemoryPage(w);
             WindowWidgets(w).Frame1Memory->cmbRxData->click();
         },
         1, BackupWhat::Memory},
        {"Read ALL", [](frmMain& w) { WindowWidgets(w).mnuReAll->trigger(); }, 2, BackupWhat::All},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseBackupFolder(c.name);
        StartRadio(FullImage(1), {}, 1);
        Attach();
        // Counted after Attach, so the check below measures what the read adds and nothing that
        // was there before.
        const size_t before = Backups().size();
        RunAndWait([&] { c.read(*window); }, c.ends);
        EXPECT_TRUE(prompts.shown.empty());
        const auto list = Backups();
        // Fatal on purpose: front() on an empty list would be undefined behaviour.
        ASSERT_EQ(list.size(), before + 1);
        EXPECT_EQ(list.front().what, c.what);
        // The backup is compared with the window's image after the read and not with the radio's.
        // Read Settings and Read Memory each fetch just a part, and the rest of the backup is what
        // the window already held.
        EXPECT_EQ(Bytes(list.front().path), SavedBytes(image()));
        // Ends this case so that the next one can start its own radio and window. GoogleTest calls
        // TearDown once more after the body, so it must bear being run repeatedly.
        TearDown();
    }
}

TEST_F(SafetyNetWindow, EveryWriteBacksUpTheImageSentBeforeSendingIt) {
    const struct {
        const char* name;
        std::function<void(frmMain&)> write;
        int ends;
        BackupWhat what;
    } cases[] = {
        {"Write Settings",
         [](frmMain& w) { WindowWidgets(w).Frame1Settings1->cmbTxData1->click(); }, 1,
         BackupWhat::WrittenSettings},
        {"Write Memory",
         [](frmMain& w) {
             ShowMemoryPage(w);
             WindowWidgets(w).Frame1Memory->cmbTxData->click();
         },
         1, BackupWhat::WrittenMemory},
        {"Write ALL", [](frmMain& w) { WindowWidgets(w).mnuWrAll->trigger(); }, 2,
         BackupWhat::WrittenAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseBackupFolder(c.name);
        StartRadio(StartUpImage());
        Attach();
        // The window and the radio hold different images here. A backup taken of the radio's
        // contents instead of the image sent would fail the byte comparison below.
        Show(FullImage());
        // Taken before the command, so the backup is compared with the image as it stood when the
        // write was asked for.
        const std::string sent = SavedBytes(image());
        const size_t before = Backups().size();
        RunAndWait([&] { c.write(*window); }, c.ends);
        EXPECT_TRUE(prompts.shown.empty());
        const auto list = Backups();
        ASSERT_EQ(list.size(), before + 1); // Write ALL leaves one
        EXPECT_EQ(list.front().what, c.what);
        EXPECT_EQ(Bytes(list.front().path), sent);
        TearDown();
    }
}

// Write ALL is one job on one snapshot: an edit made while its settings
// dialogue runs neither reaches the radio in its memory dialogue nor leaves
// the radio holding an image no backup holds.
TEST_F(SafetyNetWindow, WriteAllSendsAndBacksUpTheImageOfTheMomentItWasGiven) {
    UseBackupFolder("Write ALL edited");
    StartRadio(StartUpImage());
    Attach();
    Show(FullImage());
    const Image given = image();
    const std::string sent = SavedBytes(given);
    QSignalSpy ended(commands, &RadioCommands::transferEnded);
    WindowWidgets(*window).mnuWrAll->trigger();
    // The settings dialogue is under way (check, then the write's identify).
    ASSERT_TRUE(QTest::qWaitFor([&] { return radio->Commands().size() >= 4; }));
    ASSERT_LT(radio->Commands().size(), 3u + 19u);
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    window->MSFlexGrid1().SelectRow(0);
    EditMenuWidgets(*window).mnuEditDeleteRow->trigger();
    ASSERT_NE(image().MemText[0][ColName], "M0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 2; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands->Busy(); }, 5000));

    EXPECT_TRUE(prompts.shown.empty());
    const emulator::RadioMemory held = radio->Memory();
    for (const link::Block& block : link::EncodeWrite(given, link::WriteScope::All)) {
        ASSERT_EQ(held.BlockDigits(block.address), block.digits)
            << link::AddressText(block.address);
    }
    const auto list = Backups();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().what, BackupWhat::WrittenAll);
    EXPECT_EQ(Bytes(list.front().path), sent);
    // The edit stays in the window, not saved.
    EXPECT_NE(image().MemText[0][ColName], "M0");
    EXPECT_TRUE(image().DataChanged);
}

TEST_F(SafetyNetWindow, AReadWhoseBackupFailsStillSucceedsAndSaysSoInTheStatusBar) {
    // A file where the folder should be: nothing can be created under it.
    const QString blocked = PathOf(QStringLiteral("blocked"));
    std::ofstream(QFile::encodeName(blocked).toStdString()) << "x";
    qputenv("TQ380_BACKUP_DIR", (blocked + QStringLiteral("/backups")).toLocal8Bit());
    StartRadio(FullImage());
    Attach();
    RunAndWait([&] { WindowWidgets(*window).mnuReAll->trigger(); }, 2);

    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(image().MemText[5][ColName], "M5");
    const QString status = WindowWidgets(*window).sbStatusBar->textPanel->text();
    // After the outcome, which names no backup.
    EXPECT_TRUE(status.startsWith(
        QStringLiteral("Read ALL finished: settings and 200 channels. No backup saved: ")))
        << status.toStdString();
}

TEST_F(SafetyNetWindow, AMatchingRadioIsIdentifiedOnceThenWrittenAsBefore) {
    StartRadio(StartUpImage(1), {}, 1);
    Attach();
    Show(FullImage(1));
    RunAndWait([&] { WindowWidgets(*window).mnuWrAll->trigger(); }, 2);

    EXPECT_TRUE(prompts.shown.empty());
    const auto lines = RadioCommandLines();
    // 3 lines for the model check, 19 for the settings (identify, 17 writes, end) and 402 for the
    // memory (identify, 400 writes, end), 424 in all.
    ASSERT_EQ(lines.size(), 3u + 19u + 402u);
    // The first three lines are the complete check with its own end command. The fourth is the
    // identification that opens the settings write, which shows that the check does not replace
    // it.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"TQ380", "AL~F0000R", "AL~E", "TQ380"}));
    EXPECT_EQ(Count(lines, "TQ380"), 3); // the check, then each half as before
    EXPECT_EQ(image().settings.opbModel, 1);
    EXPECT_FALSE(image().DataChanged);
}

// The window holds an image of model 0 and kind 0, and each case gives the radio either another
// variant or kind A. Each mismatch is tried with both answers, to show that the answer alone
// decides whether the write goes ahead.
TEST_F(SafetyNetWindow, AMismatchAsksAndWritesOnlyOnYes) {
    const struct {
        const char* name;
        int radioVariant;
        bool radioKindA;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"variant, No", 1, false, QMessageBox::No},
        {"variant, Yes", 1, false, QMessageBox::Yes},
        {"kind, No", 0, true, QMessageBox::No},
        {"kind, Yes", 0, true, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The variant and kind are given twice, once for the image in the radio's memory and once
        // for what the radio reports of itself, so that the two agree.
        StartRadio(StartUpImage(c.radioVariant, c.radioKindA), {}, c.radioVariant, c.radioKindA);
        Attach();
        Show(FullImage());
        prompts.answers.push_back(c.answer);
        // The four cases share one folder, so the count is relative. The first Yes goes from 0 to
        // 1, the next No stays at 1, and the last Yes goes from 1 to 2.
        const size_t before = Backups().size();
        RunAndWait([&] { WindowWidgets(*window).Frame1Settings1->cmbTxData1->click(); });

        ASSERT_EQ(prompts.shown.size(), 1u);
        const MessageRequest& asked = prompts.shown.front();
        EXPECT_EQ(asked.icon, QMessageBox::Warning);
        // With No as the default button, pressing Enter by habit does not send an image to the
        // wrong radio.
        EXPECT_EQ(asked.defaultButton, QMessageBox::No);
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(asked.informativeText.contains(QStringLiteral("outside the radio's band")));
        EXPECT_TRUE(asked.informativeText.contains(
            c.radioVariant == 1 ? QStringLiteral("TQ-380 E with image kind 0")
                                : QStringLiteral("TQ-380 T with image kind A")));
        const auto lines = RadioCommandLines();
        const bool yes = c.answer == QMessageBox::Yes;
        // With No the radio sees just the 3 lines of the check. With Yes the 19 lines of the
        // settings write follow, 22 in all.
        EXPECT_EQ(lines.size(), yes ? 3u + 19u : 3u);
        // A refused write leaves no backup, so the backup has to be made after the answer and
        // before the first block goes out.
        EXPECT_EQ(Backups().size(), before + (yes ? 1 : 0));
        // The window's model option is the image's, whatever the radio is.
        EXPECT_EQ(image().settings.opbModel, 0);
        EXPECT_FALSE(image().CloneKindA);
        EXPECT_FALSE(commands->Busy());
        for (QPushButton* button : TransferButtons()) {
            EXPECT_TRUE(OwnEnabled(button)) << button->text().toStdString();
        }
        TearDown();
    }
}

TEST_F(SafetyNetWindow, WriteAllOnAnotherModelAsksOnceAndNoSendsNothing) {
    StartRadio(StartUpImage(2), {}, 2);
    Attach();
    prompts.answers.push_back(QMessageBox::No);
    RunAndWait([&] { WindowWidgets(*window).mnuWrAll->trigger(); });
    // The worker has nothing left to do, and what it sent has arrived.
    commands->PortOpen();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(RadioCommandLines().size(), 3u);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(SafetyNetWindow, VerifyAfterWriteCatchesARadioThatDropsAWrite) {
    // Commands 1-3 are the model check, 4 the write's identify, then two
    // settings blocks, six of the VFO rows and the dialer memories: 13 is M1's.
    emulator::FaultPlan faults;
    faults.dropWrites.insert(13);
    StartRadio(StartUpImage(), faults);
    Attach();
    Show(FullImage());
    WindowWidgets(*window).mnuToolsVerify->setChecked(true);
    RunAndWait([&] { WindowWidgets(*window).mnuWrAll->trigger(); });
    // The worker has nothing left to do, and what it sent has arrived.
    commands->PortOpen();
    QCoreApplication::processEvents();

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().title, QStringLiteral("ERROR"));
    EXPECT_EQ(prompts.shown.front().text, QStringLiteral("Verify Error"));
    EXPECT_EQ(prompts.shown.front().icon, QMessageBox::Critical);
    EXPECT_TRUE(prompts.shown.front().informativeText.startsWith(
        QStringLiteral("Dialer memory M1 (block 1F00)")))
        << prompts.shown.front().informativeText.toStdString();
    // The memory half of Write ALL is not sent after a Verify Error.
    EXPECT_EQ(Count(RadioCommandLines(), "TQ380"), 2);
    // Kept for the next run.
    EXPECT_TRUE(ReadVerifyAfterWrite(state.placementFile));
}

TEST_F(SafetyNetWindow, VerifyAfterWriteReadsBackWhatWasWritten) {
    StartRadio(StartUpImage());
    Attach();
    Show(FullImage());
    WindowWidgets(*window).mnuToolsVerify->setChecked(true);
    RunAndWait([&] {
        ShowMemoryPage(*window);
        WindowWidgets(*window).Frame1Memory->cmbTxData->click();
    });
    EXPECT_TRUE(prompts.shown.empty());
    const auto lines = RadioCommandLines();
    ASSERT_EQ(lines.size(), 3u + 402u + 401u); // check, write, 400 reads back and end
    EXPECT_EQ(lines[405], "AL~F0200R");
    EXPECT_EQ(lines.back(), "AL~E");
}

TEST_F(SafetyNetWindow, CompareShowsEachDifferenceAndLeavesTheWindowAlone) {
    const struct {
        const char* name;
        std::function<void(Image&)> change; // what the radio holds differently
        QString summary;
        QStringList firstRow; // where, field, window, radio
    } cases[] = {
        {"equal", [](Image&) {}, QStringLiteral("No differences"), {}},
        {"a channel",
         [](Image& radio) {
             const EditContext context{.EditGrid = 1, .EditRow = 7};
             DialogFields fields = OpenEditFields(radio, context);
             fields.txtName = "OTHER";
             CommitEdit(radio, context, fields);
         },
         QStringLiteral("1 difference: 1 channel"),
         {QStringLiteral("Channel 7"), QStringLiteral("Name"), QStringLiteral("M7"),
          QStringLiteral("OTHER")}},
        {"a setting",
         [](Image& radio) { radio.settings.Slider1 = 3; },
         QStringLiteral("1 difference: 1 setting"),
         {QStringLiteral("Settings")}},
        {"a dialer memory",
         [](Image& radio) { radio.settings.txtDial[0] = "999"; },
         QStringLiteral("1 difference: 1 dialer memory"),
         {QStringLiteral("Dialer"), QStringLiteral("M1"), QStringLiteral("123"),
          QStringLiteral("999")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image onRadio = FullImage();
        c.change(onRadio);
        StartRadio(onRadio);
        Attach();
        Show(FullImage());
        const Image before = image();
        const std::string file = state.CurrentFile;
        QString summary;
        QStringList firstRow;
        bool repeaterNoted = false;
        bool locked = true;
        QObject::connect(commands, &RadioCommands::transferEnded,
                         [&] { locked = !WindowWidgets(*window).mnuFileNew->isEnabled(); });
        prompts.dialogAnswers.push_back([&](QDialog& dialog) {
            auto& compare = dynamic_cast<dlgCompare&>(dialog);
            summary = compare.lblSummary->text();
            repeaterNoted = compare.lblRepeater->text().contains(QStringLiteral("never read"));
            if (compare.grdDifferences->rowCount() > 0) {
                for (int column = 0; column < 4; ++column) {
                    firstRow.append(compare.grdDifferences->item(0, column)->text());
                }
            }
            return QDialog::Rejected;
        });
        bool lockedWhileReading = false;
        RunAndWait([&] {
            WindowWidgets(*window).mnuToolsCompare->trigger();
            lockedWhileReading = !WindowWidgets(*window).mnuFileNew->isEnabled();
        });

        EXPECT_EQ(prompts.dialogsRun, 1);
        EXPECT_EQ(summary, c.summary);
        EXPECT_TRUE(repeaterNoted);
        if (!c.firstRow.isEmpty()) {
            EXPECT_EQ(firstRow.mid(0, c.firstRow.size()), c.firstRow);
        }
        EXPECT_FALSE(lockedWhileReading);
        EXPECT_FALSE(locked);
        EXPECT_TRUE(DiffImages(image(), before).empty());
        EXPECT_FALSE(image().DataChanged);
        EXPECT_EQ(state.CurrentFile, file);
        EXPECT_TRUE(Backups().empty()); // a comparison is not a read of the window's
        prompts.dialogsRun = 0;
        TearDown();
    }
}

TEST_F(SafetyNetWindow, FileBackupsListsThemAndOpensTheChosenOne) {
    StartRadio(FullImage());
    Attach();
    RunAndWait([&] {
        ShowMemoryPage(*window);
        WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    });
    ASSERT_EQ(Backups().size(), 1u);
    prompts.answers.push_back(QMessageBox::No); // the save prompt, if any
    // Empties the window first, so that the channel name found later can have come only from the
    // backup.
    window->mnuFileNew_Click();
    prompts.shown.clear();
    QStringList row;
    prompts.dialogAnswers.push_back([&](QDialog& dialog) {
        auto& list = dynamic_cast<dlgBackups&>(dialog);
        // Column 0 is left out, and columns 1 to 3 must hold the model, the kind of backup and the
        // channel count.
        for (int column = 1; column < 4; ++column) {
            row.append(list.grdBackups->item(0, column)->text());
        }
        // The row has to be selected before the dialog is accepted, since the selection tells the
        // window which backup to open.
        list.SelectRow(0);
        return QDialog::Accepted;
    });
    WindowWidgets(*window).mnuFileBackups->trigger();

    // Read Memory keeps the window's model option, and the backup's name says so.
    EXPECT_EQ(row, (QStringList{QStringLiteral("TQ-380T"), QStringLiteral("Memory read"),
                                QStringLiteral("200")}));
    EXPECT_EQ(image().MemText[5][ColName], "M5");
    EXPECT_FALSE(image().DataChanged);

    // It opens as an untitled copy: Save asks for a name, and the backup
    // stays as it was.
    const std::string backup = Backups().front().path;
    // The time stamp is taken after the backup was opened and compared after the save attempt, so
    // it would show the save writing over the backup.
    const auto stamp = std::filesystem::last_write_time(backup);
    EXPECT_TRUE(state.CurrentFile.empty());
    window->mnuFileSave_Click(); // the save dialog, cancelled
    EXPECT_EQ(prompts.saveDialogs, 1);
    EXPECT_EQ(std::filesystem::last_write_time(backup), stamp);
}

} // namespace tq::ui::test
