// tq380ctl write --changes-since against the virtual radio: what it sends,
// prints and exits with, a radio that does not hold the base, and a second
// run after a failed one.
#include "tests/support/TestImage.h"

#include "codec/MemCodec.h"
#include "files/CloneFile.h"
#include "jobs/BaseFingerprint.h"
#include "tests/support/ToolRun.h"

#include <QDir>

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

namespace tq::test {
namespace {

using testsupport::ToolRun;

// Runs the tool as a child process against a virtual radio held by the test, and judges it by exit
// status, output, the commands the radio received and the memory it ends with. The fixture saves
// two images that differ in channel 12; a test fills a radio, calls Write and compares the
// commands with AfterChecks or ChannelTwelve. The first expects the model check and the
// fingerprint before the write. With --force both drop out, so ChannelTwelve stands alone and the
// command numbers in the fault options count from the write.
ToolRun RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram(QStringLiteral(TQ380CTL), args);
}

class ChangesCommand : public testing::Test {
protected:
    ChangesCommand() {
        // Channel 12 takes over the text, values and flag of channel 13, so image differs from
        // base in that one channel, which fills two blocks of the radio's memory.
        image.MemText[12] = image.MemText[13];
        image.MemValue[12] = image.MemValue[13];
        image.MemFlag[12] = image.MemFlag[13];
        // The writer is handed a copy, so base and image stay as the tests compare them.
        Image saved = base;
        EXPECT_EQ(WriteCloneFile(saved, basePath), FileResult::Ok);
        saved = image;
        EXPECT_EQ(WriteCloneFile(saved, imagePath), FileResult::Ok);
    }
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    // Backups go to the test's own folder.
    ToolRun Write(RadioOnPty& radio, std::vector<std::string> extra) {
        // Has to be set before the tool starts, as the child process takes its environment from
        // this one.
        qputenv("TQ380_BACKUP_DIR", QByteArray::fromStdString(backups));
        std::vector<std::string> args = {
            "write", "--port", radio.Link(), imagePath, "--changes-since", basePath,
        };
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTool(args);
    }
    // The model check, then the fingerprint read of BASE, then the commands.
    std::vector<std::string> AfterChecks(const std::vector<std::string>& commands) const {
        std::vector<std::string> all = {"TQ380", "AL~F0000R", "AL~E"};
        // The expected reads come from the same function that picks the places, in its order. They
        // follow the model check without a new "TQ380" and share one closing "AL~E"; the write
        // then opens with its own "TQ380".
        for (const link::BlockPlace& place :
             jobs::FingerprintPlaces(image, base, link::WriteScope::All)) {
            all.push_back(ReadLine(place.address));
        }
        all.push_back("AL~E");
        all.insert(all.end(), commands.begin(), commands.end());
        return all;
    }
    std::vector<std::string> ChannelTwelve() const {
        return {"TQ380",
                WriteLine(0x0380, MakeMemData1(image, 12)),
                WriteLine(0x0390, MakeMemData2(image, 12)),
                "AL~E",
                ReadLine(0x0380),
                ReadLine(0x0390),
                "AL~E"};
    }

    // The order of these members matters: File() needs dir_ for the paths below, and image starts
    // as a copy of base. All are ready before the constructor body changes image and saves both
    // files.
    QTemporaryDir dir_;
    const Image base = MakeVariedImage(1, true);
    Image image = base;
    const std::string basePath = File("base.380");
    const std::string imagePath = File("image.380");
    const std::string backups = File("backups");
};

TEST_F(ChangesCommand, WritesTheChangedChannelAndReadsItBack) {
    RadioOnPty radio(emulator::MemoryFromImage(base));
    const ToolRun run = Write(radio, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(radio.Commands(), AfterChecks(ChannelTwelve()));
    // Comparing the whole memory also shows that the blocks outside channel 12 were left as they
    // were.
    EXPECT_EQ(radio.Radio().Memory().bytes, emulator::MemoryFromImage(image).bytes);
    // The image sent was backed up.
    const QStringList saved = QDir(QString::fromStdString(backups)).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].endsWith("_TQ-380E_written-all.380")) << saved[0].toStdString();
    // The backup is the complete image, although just two blocks of it were sent.
    EXPECT_EQ(testsupport::ReadBytes(backups + "/" + saved[0].toStdString()),
              testsupport::ReadBytes(imagePath));
}

TEST_F(ChangesCommand, NothingDifferentSendsNothing) {
    RadioOnPty radio(emulator::MemoryFromImage(base));
    // Only a channel changed, and only the settings are to be written.
    const ToolRun run = Write(radio, {"--what", "settings"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "nothing to write\n");
    // Nothing relies on BASE: no fingerprint either.
    EXPECT_EQ(radio.Commands(), (std::vector<std::string>{"TQ380", "AL~F0000R", "AL~E"}));
    EXPECT_FALSE(QDir(QString::fromStdString(backups)).exists());
}

TEST_F(ChangesCommand, BaseOfAnotherModelIsRefusedBeforeAnythingIsSent) {
    Image other = base;
    // Changes the model of the base alone. The radio still matches the image, so the refusal can
    // come only from comparing the two files.
    other.settings.opbModel = 0;
    ASSERT_EQ(WriteCloneFile(other, basePath), FileResult::Ok);
    RadioOnPty radio(emulator::MemoryFromImage(base));
    const ToolRun run = Write(radio, {});
    EXPECT_EQ(run.status, 6);
    EXPECT_EQ(run.err, "Model Mismatch\nThe base is for a TQ-380 T with image kind A; the image "
                       "is for a TQ-380 E with image kind A.\n");
    // Not even the identification is sent, since both models are known from the files.
    EXPECT_TRUE(radio.Commands().empty());
}

TEST_F(ChangesCommand, ARadioThatDoesNotHoldTheBaseIsWrittenNothingAndExitsSeven) {
    // Another radio of the model: one channel the changes leave alone differs.
    const int channel = jobs::FingerprintPlaces(image, base, link::WriteScope::All)[2].record;
    Image other = base;
    other.MemFlag[channel] = false;
    const emulator::RadioMemory held = emulator::MemoryFromImage(other);
    RadioOnPty radio(held);
    const ToolRun run = Write(radio, {});
    EXPECT_EQ(run.status, 7);
    EXPECT_EQ(run.out, "");
    const int address = 0x0200 + 0x20 * channel;
    char block[5];
    std::snprintf(block, sizeof block, "%04X", address);
    EXPECT_EQ(run.err, "Base Mismatch\nblock " + std::string(block) + " (channel " +
                           std::to_string(channel) + " line 1) differs: the radio holds " +
                           MakeMemData1(other, channel) + ", the base " +
                           MakeMemData1(base, channel) + "\n");
    const auto commands = radio.Commands();
    // In "AL~F0380W" and its data, index 8 holds the letter that tells a write from a read. A read
    // command is just nine characters long, so the size test leaves it out before c[8] is looked
    // at.
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.size() > 9 && c[8] == 'W'; }));
    EXPECT_EQ(radio.Radio().Memory().bytes, held.bytes);
    EXPECT_FALSE(QDir(QString::fromStdString(backups)).exists());

    // --force trusts the base as it trusts the model: only the changes go.
    RadioOnPty forced(held);
    const ToolRun trusted = Write(forced, {"--force"});
    EXPECT_EQ(trusted.status, 0) << trusted.err;
    EXPECT_EQ(trusted.err, "");
    EXPECT_EQ(forced.Commands(), ChannelTwelve());
}

TEST_F(ChangesCommand, AFingerprintReadThatFailsWritesNothing) {
    emulator::RadioOptions options;
    // Five commands are answered: three of the model check and two reads. The sixth gets no reply,
    // which ends in status 1 and not in the 7 of a base that differs.
    options.faults = Faults({"silent-after=5"}); // the third read of the fingerprint
    RadioOnPty radio(emulator::MemoryFromImage(base), options);
    const ToolRun run = Write(radio, {});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Communication Error\n");
    const auto commands = radio.Commands();
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.size() > 9 && c[8] == 'W'; }));
    EXPECT_FALSE(QDir(QString::fromStdString(backups)).exists());
}

TEST_F(ChangesCommand, BlockReadBackOtherwiseIsAVerifyErrorNamingIt) {
    emulator::RadioOptions options;
    // With --force the write starts at command 1: "TQ380", then block 0380, then block 0390 as
    // command 3. That block keeps what the radio was filled with, so the line read back is the one
    // of base.
    options.faults = Faults({"drop-write=3"});
    RadioOnPty radio(emulator::MemoryFromImage(base), options);
    const ToolRun run = Write(radio, {"--force"});
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.err, "Verify Error\nblock 0390 (channel 12 line 2) was sent " +
                           MakeMemData2(image, 12) + ", read back " + MakeMemData2(base, 12) +
                           "\n");
}

TEST_F(ChangesCommand, RunAgainAfterAFailureCompletesTheWrite) {
    emulator::RadioOptions options;
    // "TQ380" and the write of block 0380 are answered; the write of block 0390 gets no reply, and
    // the run stops there.
    options.faults = Faults({"silent-after=2"});
    RadioOnPty radio(emulator::MemoryFromImage(base), options);
    const ToolRun failed = Write(radio, {"--force"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "Communication Error\n");

    radio.Radio().SetFaults({});
    const ToolRun again = Write(radio, {"--force"});
    EXPECT_EQ(again.status, 0) << again.err;
    auto commands = radio.Commands();
    ASSERT_GE(commands.size(), 3u);
    // Drops the three commands of the failed run, the unanswered one included. What is left shows
    // that the second run sends both lines of the channel again, not just the one that failed.
    commands.erase(commands.begin(), commands.begin() + 3);
    EXPECT_EQ(commands, ChannelTwelve());
    EXPECT_EQ(radio.Radio().Memory().bytes, emulator::MemoryFromImage(image).bytes);
}

} // namespace
} // namespace tq::test
