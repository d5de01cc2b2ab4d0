// The line a job ends with, from jobs run against a virtual radio that
// misbehaves on purpose, and a read the observer stops part-way.
#include "jobs/JobSummary.h"
#include "JobFixture.h"
#include "emulator/RadioMemory.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace tq::test {
namespace {

// Stops a read once `after` channels have come.
class StoppingObserver final : public jobs::JobObserver {
public:
    explicit StoppingObserver(int after) : after_(after) {}
    void OnPiece(const Piece&) override { ++pieces_; }
    // Stays true once the count is reached, so it does not matter how often the job asks. The
    // count itself comes from OnPiece, one for each piece whatever it holds.
    bool StopRequested() override { return pieces_ >= after_; }

private:
    int after_;
    int pieces_ = 0;
};

// Adds nothing to JobFixture, but gives these tests a suite name of their own and a separate
// backup folder for each test.
class JobSummary : public JobFixture {};

// Each case runs one job on a radio of its own and compares the line SummaryLine makes from the
// result and the parts asked for.
TEST_F(JobSummary, SaysHowEachJobEndedWhereAndWhatItMoved) {
    struct Case {
        const char* name;
        jobs::JobKind kind;
        jobs::Parts parts;
        // The number in "short=N" counts the radio's commands from 1. In a read of everything, the
        // settings take 1-16 and channel n takes 17+2n and 18+2n, so 131 is the first block of
        // channel 57. In a memory read alone, 3 is the first block of channel 1.
        std::vector<std::string> faults;
        // Only the radio's identity changes with this; the request's image stays the same. A 1
        // therefore makes a write fail its model check, while Auto Select simply reports the model
        // it found.
        int radioVariant;
        jobs::VerifyMode verify;
        std::string line; // up to the backup's name, when one is due
        // The ending the backup's file name must have, or null when the line must stop without
        // naming a backup.
        const char* backup;
    };
    // A read's commands: Read Settings 1-16, then two a channel; a memory
    // read alone starts at 1.
    const Case cases[] = {
        {"read all",
         jobs::JobKind::Read,
         {true, true},
         {},
         0,
         jobs::VerifyMode::None,
         "Read ALL finished: settings and 200 channels; backup ",
         "_all.380"},
        {"settings fail",
         jobs::JobKind::Read,
         {true, true},
         {"short=2"},
         0,
         jobs::VerifyMode::None,
         "Read ALL failed in the settings: Communication Error; 200 channels were read; backup ",
         "_memory.380"},
        {"memory fails at 57",
         jobs::JobKind::Read,
         {true, true},
         {"short=131"},
         0,
         jobs::VerifyMode::None,
         "Read ALL failed at channel 57: Communication Error; settings and channels 0-56 were "
         "read; backup ",
         "_settings.380"},
        {"first block fails",
         jobs::JobKind::Read,
         {false, true},
         {"short=1"},
         0,
         jobs::VerifyMode::None,
         "Read Memory failed at channel 0: Communication Error; nothing "
         "was read",
         nullptr},
        {"second channel fails",
         jobs::JobKind::Read,
         {false, true},
         {"short=3"},
         0,
         jobs::VerifyMode::None,
         "Read Memory failed at channel 1: Communication Error; channel 0 was read",
         nullptr},
        {"write all verified",
         jobs::JobKind::Write,
         {true, true},
         {},
         0,
         jobs::VerifyMode::AfterEachPart,
         "Write ALL finished and verified",
         nullptr},
        {"write settings",
         jobs::JobKind::Write,
         {true, false},
         {},
         0,
         jobs::VerifyMode::None,
         "Write Settings finished",
         nullptr},
        {"another model",
         jobs::JobKind::Write,
         {false, true},
         {},
         1,
         jobs::VerifyMode::None,
         "Write Memory failed at the model check: Model Mismatch; nothing was written",
         nullptr},
        {"auto select",
         jobs::JobKind::Identify,
         {true, true},
         {},
         1,
         jobs::VerifyMode::None,
         "Auto Select: TQ-380 E, image kind 0",
         nullptr},
        {"auto select fails",
         jobs::JobKind::Identify,
         {true, true},
         {"short=1"},
         1,
         jobs::VerifyMode::None,
         "Auto Select failed: Communication Error",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new radio for each case starts the command count over, so a fault's number means the
        // same place in each job.
        RadioDialogue dialogue(Holding(MakeVariedImage(), c.radioVariant), Faults(c.faults),
                               Pacing::Skipped);
        jobs::JobRequest request;
        request.kind = c.kind;
        request.parts = c.parts;
        request.image = MakeVariedImage();
        request.verify = c.verify;
        // Only the reads ask for a backup. Asking is not enough to get one: when the first block
        // fails there is nothing whole to save, and the line names no file.
        request.backup = c.kind == jobs::JobKind::Read;
        jobs::JobObserver observer;
        const jobs::JobResult result = jobs::RunJob(dialogue.link, request, observer);
        const std::string line = jobs::SummaryLine(result, c.parts);
        // Without a backup the line is known in full and compared as a whole. With one, the fixed
        // beginning and the name's ending are checked and the part between is left open.
        if (c.backup == nullptr) {
            EXPECT_EQ(line, c.line);
            continue;
        }
        // Has to stop the test on a mismatch: taking the name from position c.line.size() would
        // throw if the line were shorter than that.
        ASSERT_EQ(line.substr(0, c.line.size()), c.line) << line;
        const std::string name = line.substr(c.line.size());
        EXPECT_EQ(name.find('/'), std::string::npos) << "the file's name, not its path";
        EXPECT_EQ(name.substr(name.size() - std::string(c.backup).size()), c.backup) << line;
    }
}

TEST_F(JobSummary, AStoppedReadEndsItsDialogueAndKeepsWhatAFailureThereWould) {
    const Image onRadio = MakeVariedImage();
    RadioDialogue dialogue(Holding(onRadio), {}, Pacing::Skipped);
    jobs::JobRequest request;
    request.kind = jobs::JobKind::Read;
    request.parts = {false, true};
    // The channels that are never read keep what this image holds, which is how the loop below
    // tells them from those that came from the radio.
    request.image = MakeNewImage();
    StoppingObserver observer(10);
    const jobs::JobResult result = jobs::RunJob(dialogue.link, request, observer);

    // Stopping on request is not an error, so the condition stays Success and only the part's
    // state tells that the read is incomplete.
    EXPECT_EQ(result.condition, jobs::Condition::Success);
    EXPECT_EQ(result.memory.state, jobs::PartState::Stopped);
    EXPECT_EQ(result.memory.channels, 10);
    const std::vector<std::string> commands = dialogue.radio.Commands();
    // Ten channels at two reads each, and one command to end the dialogue: 21. The stop takes
    // effect between channels, so no half channel is read.
    ASSERT_EQ(commands.size(), 2u * 10 + 1);
    EXPECT_EQ(commands.back(), "AL~E");
    const Image fresh = MakeNewImage();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_EQ(result.image.MemText[channel],
                  channel < 10 ? onRadio.MemText[channel] : fresh.MemText[channel])
            << channel;
    }
    // Nothing whole to back up.
    EXPECT_FALSE(result.backup.attempted);
    // The first number is the channel that would have come next, the range is what was kept: after
    // ten channels, 10 and 0-9.
    EXPECT_EQ(jobs::SummaryLine(result, request.parts),
              "Read Memory cancelled at channel 10; channels 0-9 were read");
}

} // namespace
} // namespace tq::test
