// Write Changes in the window: what it sends against the base the window
// knows (its own read or write, or a read backup after a restart), and what
// it says when there is nothing to send, no base, or a failure.
#include "RadioWindowFixture.h"

#include "codec/MemCodec.h"
#include "files/Backups.h"
#include "files/CloneFile.h"
#include "link/Protocol.h"
#include "ui/StatusPanels.h"

#include <QTemporaryDir>
#include <ctime>

namespace tq::ui::test {

namespace {

std::string ReadLine(int address) {
    return "AL~F" + link::AddressText(address) + "R";
}
std::string WriteLine(int address, const std::string& digits) {
    return "AL~F" + link::AddressText(address) + "W" + digits;
}

// The model check's identification dialogue.
const std::vector<std::string> kModelCheck = {"TQ380", "AL~F0000R", "AL~E"};

int LineOne(int channel) {
    return 0x0200 + channel * 0x20;
}

// A new frequency and name: both blocks of the channel change.
void Rename(Image& image, int channel, const std::string& name) {
    const EditContext context{.EditGrid = 1, .EditRow = channel};
    DialogFields fields = OpenEditFields(image, context);
    fields.txtFreq2 = "9950";
    fields.txtName = name;
    CommitEdit(image, context, fields);
}

// The write dialogue of the given channels, then their read-back.
std::vector<std::string> ChannelsWritten(const Image& image, const std::vector<int>& channels) {
    std::vector<std::string> lines = kModelCheck;
    lines.push_back("TQ380");
    for (const int channel : channels) {
        lines.push_back(WriteLine(LineOne(channel), MakeMemData1(image, channel)));
        lines.push_back(WriteLine(LineOne(channel) + 0x10, MakeMemData2(image, channel)));
    }
    lines.push_back("AL~E");
    for (const int channel : channels) {
        lines.push_back(ReadLine(LineOne(channel)));
        lines.push_back(ReadLine(LineOne(channel) + 0x10));
    }
    lines.push_back("AL~E");
    return lines;
}

} // namespace

class WriteChanges : public RadioWindowFixture {
protected:
    void SetUp() override {
        RadioWindowFixture::SetUp();
        // A folder of this test's own: no other test's backups stand in.
        saved_ = qgetenv("TQ380_BACKUP_DIR");
        qputenv("TQ380_BACKUP_DIR", backups.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("TQ380_BACKUP_DIR", saved_);
        RadioWindowFixture::TearDown();
    }

    void ReadAll() {
        WindowWidgets(*window).mnuReAll->trigger();
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 2; }, 20000));
        ASSERT_TRUE(prompts.shown.empty());
    }
    // Write Changes from the Tool menu (or the Memory page's button); the
    // radio's commands from then on.
    std::vector<std::string> PressWriteChanges(bool button = false) {
        const size_t before = RadioCommandLines().size();
        if (button) {
            WindowWidgets(*window).Frame1Memory->cmbTxChanges->click();
        } else {
            WindowWidgets(*window).mnuWrChanges->trigger();
        }
        if (commands->Busy()) {
            EXPECT_TRUE(WaitForEnd());
        }
        const auto lines = RadioCommandLines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
    }
    QString StatusText() const { return WindowWidgets(*window).sbStatusBar->textPanel->text(); }
    // The written-all backups, as every write leaves one of what it sends.
    std::vector<BackupEntry> WrittenBackups() const {
        std::vector<BackupEntry> written;
        for (const BackupEntry& entry : ListBackups(backups.path().toStdString())) {
            if (entry.what == BackupWhat::WrittenAll) {
                written.push_back(entry);
            }
        }
        return written;
    }

    QTemporaryDir backups;

private:
    QByteArray saved_;
};

TEST_F(WriteChanges, AfterReadAllSendsOnlyTheEditedChannelAndTheRadioMatchesTheImage) {
    StartRadio(FullImage());
    Attach();
    ReadAll();
    Rename(image(), 12, "EDITED");

    EXPECT_EQ(PressWriteChanges(true), ChannelsWritten(image(), {12}));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join(", ").toStdString();
    EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(image()).bytes);
    EXPECT_EQ(StatusText(), "Write Changes: 2 blocks written and read back as sent.");
    const std::vector<BackupEntry> written = WrittenBackups();
    ASSERT_EQ(written.size(), 1u);
    Image saved;
    ASSERT_EQ(ReadCloneFile(saved, written[0].path, OpenMode::StartUp), FileResult::Ok);
    EXPECT_EQ(MakeMemData1(saved, 12), MakeMemData1(image(), 12)); // what was sent
    // Editing stayed free; every command is back.
    EXPECT_TRUE(WindowWidgets(*window).mnuFileNew->isEnabled()); // editing is not locked
    EXPECT_TRUE(WindowWidgets(*window).mnuWrChanges->isEnabled());
    EXPECT_TRUE(OwnEnabled(WindowWidgets(*window).Frame1Memory->cmbTxChanges));

    // What was written is the base now.
    EXPECT_EQ(PressWriteChanges(), kModelCheck);
    EXPECT_EQ(prompts.Texts(), QStringList{"Nothing to write"});
    EXPECT_EQ(WrittenBackups().size(), 1u); // nothing sent, no backup
}

TEST_F(WriteChanges, WhileItRunsOtherTransfersAreOffAndEditingIsFree) {
    StartRadio(FullImage());
    Attach();
    ReadAll();
    Rename(image(), 12, "EDITED");
    WindowWidgets(*window).mnuWrChanges->trigger();
    ASSERT_TRUE(commands->Busy());
    for (QPushButton* button : TransferButtons()) {
        EXPECT_FALSE(OwnEnabled(button)) << button->text().toStdString();
    }
    EXPECT_FALSE(OwnEnabled(WindowWidgets(*window).Frame1Memory->cmbTxChanges));
    for (QAction* item : RadioMenuItems()) {
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_FALSE(WindowWidgets(*window).mnuWrChanges->isEnabled());
    EXPECT_TRUE(WindowWidgets(*window).mnuFileNew->isEnabled()); // editing is not locked
    // A second press while it runs is refused.
    WindowWidgets(*window).Frame1Memory->cmbTxChanges->click();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(commands->Busy());
}

TEST_F(WriteChanges, WithoutABaseAFullWriteIsOffered) {
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        StartRadio(StartUpImage());
        Attach();
        Rename(image(), 12, "EDITED");
        prompts.answers = {answer};
        WindowWidgets(*window).mnuWrChanges->trigger();
        ASSERT_EQ(prompts.Texts(), QStringList{"A full write is needed"});
        EXPECT_EQ(prompts.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::No) {
            EXPECT_FALSE(commands->Busy());
            EXPECT_TRUE(RadioCommandLines().empty());
        } else {
            // Write ALL: the settings dialogue, then the memory dialogue.
            QSignalSpy ended(commands, &RadioCommands::transferEnded);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 2; }, 20000));
            EXPECT_EQ(radio->Memory().BlockDigits(LineOne(12)), MakeMemData1(image(), 12));
            // The full write is the base from then on.
            prompts.shown.clear();
            EXPECT_EQ(PressWriteChanges(), kModelCheck);
        }
        TearDown();
    }
}

TEST_F(WriteChanges, AfterAFailureTheNextWriteChangesSendsWhatIsNotConfirmed) {
    const struct Case {
        const char* name;
        bool dropWrite; // else the radio falls silent
        const char* message;
        std::vector<int> again;
    } cases[] = {
        // Channel 12 was read back as sent; 13 goes again.
        {"verify error", true, "Verify Error", {13}},
        // Nothing was read back: both go again.
        {"line silent", false, "Communication Error", {12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRadio(FullImage());
        Attach();
        ReadAll();
        Rename(image(), 12, "TWELVE");
        Rename(image(), 13, "THIRTEEN");
        // The model check (3), identify, channel 12's two blocks: then the
        // first block of channel 13.
        const int third = static_cast<int>(RadioCommandLines().size()) + 3 + 1 + 3;
        emulator::FaultPlan faults;
        if (c.dropWrite) {
            faults.dropWrites.insert(third);
        } else {
            faults.silentAfter = third - 1;
        }
        radio->SetFaults(faults);
        PressWriteChanges();
        ASSERT_EQ(prompts.Texts(), QStringList{c.message});
        if (c.dropWrite) {
            EXPECT_EQ(prompts.shown[0].informativeText.toStdString(),
                      "Block 03A0 (channel 13 line 1) was sent " + MakeMemData1(image(), 13) +
                          ", read back " + MakeMemData1(FullImage(), 13) + ".");
        }

        radio->SetFaults({});
        prompts.shown.clear();
        EXPECT_EQ(PressWriteChanges(), ChannelsWritten(image(), c.again));
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(image()).bytes);
        TearDown();
    }
}

TEST_F(WriteChanges, AfterARestartTheNewestReadBackupIsTheBase) {
    const std::time_t when = std::time(nullptr) - 3600;
    const struct Case {
        const char* name;
        bool writtenLater; // a backup of a write saved after the read
    } cases[] = {{"read backup", false}, {"newer write backup", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        qputenv("TQ380_BACKUP_DIR", folder.path().toLocal8Bit());
        const Image inRadio = FullImage();
        const BackupResult read = WriteBackup(inRadio, BackupWhat::All, BackupFolder(), when);
        ASSERT_TRUE(read.saved) << read.error;
        Image edited = inRadio;
        Rename(edited, 12, "EDITED");
        if (c.writtenLater) {
            ASSERT_TRUE(
                WriteBackup(edited, BackupWhat::WrittenAll, BackupFolder(), when + 60).saved);
        }
        StartRadio(inRadio);
        Attach();
        image() = edited;
        prompts.answers = {QMessageBox::No};
        const auto sent = PressWriteChanges();
        if (c.writtenLater) {
            // Whether that write went through, nobody knows.
            EXPECT_EQ(prompts.Texts(), QStringList{"A full write is needed"});
            EXPECT_TRUE(sent.empty());
        } else {
            EXPECT_EQ(sent, ChannelsWritten(edited, {12}));
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(edited).bytes);
        }
        TearDown();
    }
}

TEST_F(WriteChanges, ARadioOfAnotherModelIsRefused) {
    StartRadio(FullImage(), {}, 1); // the radio answers E; the image is T
    Attach();
    ReadAll();
    Rename(image(), 12, "EDITED");
    EXPECT_EQ(PressWriteChanges(), kModelCheck);
    ASSERT_EQ(prompts.Texts(), QStringList{"Model Mismatch"});
    EXPECT_TRUE(WrittenBackups().empty());
    EXPECT_EQ(radio->Memory().BlockDigits(LineOne(12)), MakeMemData1(FullImage(), 12));
}

} // namespace tq::ui::test
