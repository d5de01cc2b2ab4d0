// Write Changes in the window: what it sends against the base the window
// knows (its own read or write, or a read backup after a restart, once the
// radio's fingerprint matched it and the owner agreed), and what it says when
// there is nothing to send, no base, a radio that does not hold the backup,
// or a failure.
#include "RadioWindowFixture.h"

#include "codec/MemCodec.h"
#include "files/Backups.h"
#include "files/CloneFile.h"
#include "jobs/BaseFingerprint.h"
#include "link/Protocol.h"
#include "ui/StatusPanels.h"

#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <functional>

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

// The fingerprint read of a base taken from a backup.
std::vector<std::string> FingerprintRead(const Image& image, const Image& base) {
    std::vector<std::string> lines;
    for (const link::BlockPlace& place :
         jobs::FingerprintPlaces(image, base, link::WriteScope::All)) {
        lines.push_back(ReadLine(place.address));
    }
    lines.push_back("AL~E");
    return lines;
}

// The model check, the fingerprint read, then the changes write of channels.
std::vector<std::string> CheckedThenWritten(const Image& image, const Image& base,
                                            const std::vector<int>& channels) {
    std::vector<std::string> lines = kModelCheck;
    const std::vector<std::string> fingerprint = FingerprintRead(image, base);
    lines.insert(lines.end(), fingerprint.begin(), fingerprint.end());
    const std::vector<std::string> written = ChannelsWritten(image, channels);
    lines.insert(lines.end(), written.begin() + 3, written.end());
    return lines;
}

bool IsWrite(const std::string& line) {
    return line.size() > 9 && line[8] == 'W';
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
    EXPECT_EQ(StatusText(), "Write Changes: 2 blocks written and read back as sent, against what "
                            "this window last read from or wrote to the radio.");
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

    // One block is counted as one.
    image().settings.Slider1 ^= 1;
    PressWriteChanges();
    EXPECT_EQ(StatusText(), "Write Changes: 1 block written and read back as sent, against what "
                            "this window last read from or wrote to the radio.");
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
        prompts.answers = {c.writtenLater ? QMessageBox::No : QMessageBox::Yes};
        const auto sent = PressWriteChanges();
        if (c.writtenLater) {
            // Whether that write went through, nobody knows.
            EXPECT_EQ(prompts.Texts(), QStringList{"A full write is needed"});
            EXPECT_TRUE(sent.empty());
        } else {
            // The radio holds the backup, and the owner chose the changes.
            EXPECT_EQ(sent, CheckedThenWritten(edited, inRadio, {12}));
            ASSERT_EQ(prompts.shown.size(), 1u);
            const MessageRequest& asked = prompts.shown[0];
            const QString backup = QString::fromStdString(ListBackups(BackupFolder()).back().date);
            EXPECT_EQ(asked.text,
                      "Write only the changes, relying on the backup of " + backup + " (all)?");
            EXPECT_EQ(asked.buttons,
                      QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel);
            EXPECT_EQ(asked.defaultButton, QMessageBox::Cancel);
            EXPECT_TRUE(asked.informativeText.contains("is not detected by every check"));
            EXPECT_TRUE(asked.informativeText.contains("6 channels"));
            EXPECT_TRUE(asked.informativeText.contains("2 blocks would be sent"));
            EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(edited).bytes);
            EXPECT_EQ(StatusText(), "Write Changes: 2 blocks written and read back as sent, "
                                    "relying on the backup of " +
                                        backup + " (all).");
            // What went in is the window's own now: no second check, no question.
            Rename(image(), 14, "AGAIN");
            EXPECT_EQ(PressWriteChanges(), ChannelsWritten(image(), {14}));
            EXPECT_EQ(prompts.shown.size(), 1u);
        }
        TearDown();
    }
}

// A read backup of the radio from an earlier run, and the image edited since.
class WriteChangesOnABackup : public WriteChanges {
protected:
    void SetUp() override {
        WriteChanges::SetUp();
        ASSERT_TRUE(
            WriteBackup(inBackup, BackupWhat::All, BackupFolder(), std::time(nullptr) - 3600)
                .saved);
        Rename(edited, 12, "EDITED");
    }
    // The channel the fingerprint reads first.
    int FirstReadChannel() const {
        return jobs::FingerprintPlaces(edited, inBackup, link::WriteScope::All)[2].record;
    }
    void StartAndPress(const Image& onRadio) {
        StartRadio(onRadio);
        Attach();
        image() = edited;
        sent = PressWriteChanges();
    }
    // Waits for the full write the owner chose instead (Write ALL: two transfers).
    void WaitForFullWrite(int transfers) {
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == transfers; }, 60000));
    }

    const Image inBackup = FullImage();
    Image edited = FullImage();
    std::vector<std::string> sent;
};

TEST_F(WriteChangesOnABackup, ARadioThatDoesNotHoldTheBackupIsWrittenNothing) {
    // Another radio of the model, or the keypad: a channel the changes leave
    // alone, or the volume.
    const int channel = FirstReadChannel();
    const struct Case {
        const char* name;
        std::function<void(Image&)> change;
        QString block;
    } cases[] = {
        {"a channel in use is empty", [&](Image& radio) { radio.MemFlag[channel] = false; },
         QString::fromStdString(link::AddressText(LineOne(channel))) + " (channel " +
             QString::number(channel) + " line 1)"},
        {"the volume", [](Image& radio) { radio.settings.Slider1 ^= 1; }, "00E0 (settings line 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("TQ380_BACKUP_DIR", backups.path().toLocal8Bit());
        Image onRadio = inBackup;
        c.change(onRadio);
        prompts.answers = {QMessageBox::Cancel};
        StartAndPress(onRadio);

        std::vector<std::string> checked = kModelCheck;
        for (const std::string& line : FingerprintRead(edited, inBackup)) {
            checked.push_back(line);
        }
        EXPECT_EQ(sent, checked);
        EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), IsWrite));
        EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(onRadio).bytes);
        EXPECT_TRUE(WrittenBackups().empty());
        ASSERT_EQ(prompts.shown.size(), 1u);
        const MessageRequest& refused = prompts.shown[0];
        EXPECT_EQ(refused.icon, QMessageBox::Warning);
        EXPECT_TRUE(refused.text.startsWith("The radio does not hold the backup of "));
        EXPECT_TRUE(refused.text.endsWith("; nothing was written."));
        EXPECT_TRUE(refused.informativeText.startsWith("Block " + c.block + " holds "))
            << refused.informativeText.toStdString();
        EXPECT_EQ(refused.defaultButton, QMessageBox::Cancel);
        EXPECT_EQ(refused.buttonTexts.size(), 2u); // Write Memory, Write ALL
        EXPECT_TRUE(WindowWidgets(*window).mnuWrChanges->isEnabled());
        EXPECT_FALSE(commands->Busy());
        TearDown();
    }
}

TEST_F(WriteChangesOnABackup, AfterARefusalWriteAllMakesTheRadioHoldTheImage) {
    Image onRadio = inBackup;
    onRadio.MemFlag[FirstReadChannel()] = false;
    prompts.answers = {QMessageBox::YesToAll};
    StartAndPress(onRadio);
    WaitForFullWrite(2);
    EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(edited).bytes);
}

TEST_F(WriteChangesOnABackup, TheOwnersAnswerToTheQuestionDecides) {
    const struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
    } cases[] = {{"Cancel", QMessageBox::Cancel}, {"Write ALL", QMessageBox::YesToAll}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("TQ380_BACKUP_DIR", backups.path().toLocal8Bit());
        prompts.answers = {c.answer};
        StartAndPress(inBackup);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].icon, QMessageBox::Question);
        // Nothing written, and no backup of it, before the answer.
        std::vector<std::string> checked = kModelCheck;
        for (const std::string& line : FingerprintRead(edited, inBackup)) {
            checked.push_back(line);
        }
        ASSERT_GE(sent.size(), checked.size());
        EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + checked.size()), checked);
        if (c.answer == QMessageBox::Cancel) {
            EXPECT_EQ(sent.size(), checked.size());
            EXPECT_EQ(radio->Memory().bytes, emulator::MemoryFromImage(inBackup).bytes);
            EXPECT_TRUE(WrittenBackups().empty());
            EXPECT_EQ(StatusText(), "Write Changes cancelled; nothing was written.");
        } else {
            WaitForFullWrite(2);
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
