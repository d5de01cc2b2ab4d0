// What a radio job's result says happened to each part, against a virtual
// radio that misbehaves on purpose.
#include "jobs/RadioJob.h"
#include "JobFixture.h"
#include "emulator/RadioMemory.h"
#include "files/Backups.h"
#include "files/Recovery.h"
#include "link/MemoryMap.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tq::test {
namespace {

class RadioJob : public JobFixture {
protected:
    // The dialogue is the caller's, so its command log can still be read after the job. The
    // request is taken by value, which lets a test change one field and run it again.
    static jobs::JobResult Run(RadioDialogue& dialogue, jobs::JobRequest request) {
        jobs::JobObserver observer;
        return jobs::RunJob(dialogue.link, std::move(request), observer);
    }
};

// Read ALL treats its halves separately: a failure in the settings does not keep the memory from
// being read, and each part reports its own state and outcome.
TEST_F(RadioJob, ReadAllWhoseSettingsReadFailsStillReadsMemoryAndSaysSoPerPart) {
    const Image onRadio = MakeVariedImage();
    RadioDialogue dialogue(Holding(onRadio), Faults({"short=2"}),
                           Pacing::Skipped); // the second settings block
    jobs::JobRequest request;
    request.kind = jobs::JobKind::Read;
    request.image = MakeNewImage();
    const jobs::JobResult result = Run(dialogue, request);

    // The failed half decides the condition of the whole job, although the memory part is Done.
    EXPECT_EQ(result.condition, jobs::Condition::CommunicationError);
    EXPECT_EQ(result.settings.state, jobs::PartState::Failed);
    EXPECT_EQ(result.settings.outcome, link::Outcome::CommunicationError);
    EXPECT_EQ(result.memory.state, jobs::PartState::Done);
    EXPECT_EQ(result.memory.outcome, link::Outcome::Success);
    EXPECT_FALSE(result.modelCheck); // a read checks no model
    const auto commands = dialogue.radio.Commands();
    // Exactly one: the read is neither dropped because of the earlier failure nor sent a second
    // time.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "AL~F0200R"), 1);
    // The first channel, one from the middle and the last. The request began with a new image, so
    // these texts must have come from the radio.
    for (int channel : {0, 57, 199}) {
        EXPECT_EQ(result.image.MemText[channel], onRadio.MemText[channel]) << channel;
    }
    // The window's Read ALL keeps the half that went well; tq380ctl keeps nothing.
    ASSERT_TRUE(result.backup.attempted);
    EXPECT_TRUE(result.backup.saved) << result.backup.error;
    EXPECT_EQ(result.backup.what, BackupWhat::Memory);
    ASSERT_EQ(Backups().size(), 1u);

    // A second radio is needed for the fault to strike again at command 2, since the first has
    // already counted past it.
    RadioDialogue again(Holding(onRadio), Faults({"short=2"}), Pacing::Skipped);
    request.readBackup = jobs::ReadBackup::OnlyWhenAllRead;
    EXPECT_FALSE(Run(again, request).backup.attempted);
    // The folder is still the same, so an unchanged count shows that the second job left no file
    // in it either.
    EXPECT_EQ(Backups().size(), 1u);
}

// The model check comes before anything else a write does, so a mismatch leaves no block sent, no
// part attempted and no backup made.
TEST_F(RadioJob, AWriteToARadioOfAnotherModelAttemptsNothing) {
    const struct Case {
        const char* name;
        jobs::JobKind kind;
        jobs::Parts parts;
    } cases[] = {
        {"Write ALL", jobs::JobKind::Write, {true, true}},
        {"Write Memory", jobs::JobKind::Write, {false, true}},
        {"Write Changes", jobs::JobKind::WriteChanges, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The radio is variant 1 while the image and base are variant 0; that difference alone has
        // to stop all three kinds of write.
        RadioDialogue dialogue(Holding(MakeNewImage(1), 1), {}, Pacing::Skipped);
        jobs::JobRequest request;
        request.kind = c.kind;
        request.parts = c.parts;
        request.image = MakeVariedImage(0);
        request.base = MakeNewImage(0);
        // Asks for verification so that the command list below also shows that no reading back
        // takes place after a mismatch.
        request.verify = jobs::VerifyMode::AfterEachPart;
        const jobs::JobResult result = Run(dialogue, request);

        EXPECT_EQ(result.condition, jobs::Condition::ModelMismatch);
        // Guards the modelCheck-> lines that follow, which need the check's result to be there.
        ASSERT_TRUE(result.ModelMismatched());
        EXPECT_EQ(result.modelCheck->radioVariant, 1);
        EXPECT_FALSE(result.modelCheck->detail.empty());
        EXPECT_EQ(result.settings.state, jobs::PartState::NotAttempted);
        EXPECT_EQ(result.memory.state, jobs::PartState::NotAttempted);
        EXPECT_FALSE(result.changes);
        EXPECT_FALSE(result.backup.attempted);
        EXPECT_TRUE(Backups().empty());
        // Only the identification: identify, the identification block, end.
        EXPECT_EQ(dialogue.radio.Commands(),
                  (std::vector<std::string>{"TQ380", "AL~F0000R", "AL~E"}));
    }
}

// Two writes in a row are dropped, and the result must name the earlier one: command 13, the first
// dial memory, is reported as DialBlock(0) with record 0.
TEST_F(RadioJob, VerifyNamesTheFirstBlockReadBackOtherwise) {
    // Commands 1-3 are the model check, 4 the write's identify, then two
    // settings blocks and six of the VFO rows: 13 and 14 are M1's and M2's.
    const struct Case {
        const char* name;
        jobs::VerifyMode verify;
    } cases[] = {
        {"after each part", jobs::VerifyMode::AfterEachPart},
        {"after all", jobs::VerifyMode::AfterAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The radio starts with a new image and is sent a varied one. A dropped write leaves the
        // old block in place, and that is what the reading back finds.
        RadioDialogue dialogue(Holding(MakeNewImage()), Faults({"drop-write=13", "drop-write=14"}),
                               Pacing::Skipped);
        jobs::JobRequest request;
        request.kind = jobs::JobKind::Write;
        request.parts = {true, false};
        request.image = MakeVariedImage();
        request.verify = c.verify;
        const jobs::JobResult result = Run(dialogue, request);

        EXPECT_EQ(result.condition, jobs::Condition::VerifyError);
        // The verify mode decides where the result is kept: with the part it belongs to, or on the
        // job as a whole when all is verified at the end.
        const std::optional<jobs::VerifyResult>& verify =
            c.verify == jobs::VerifyMode::AfterAll ? result.verify : result.settings.verify;
        ASSERT_TRUE(verify);
        // Reading back went well as a dialogue; it is the mismatch, not the outcome, that makes
        // the condition a VerifyError.
        EXPECT_EQ(verify->outcome, link::Outcome::Success);
        ASSERT_TRUE(verify->mismatch);
        EXPECT_EQ(verify->mismatch->sent.address, link::DialBlock(0));
        EXPECT_EQ(verify->mismatch->place.holds, link::BlockHolds::DialMemory);
        EXPECT_EQ(verify->mismatch->place.record, 0);
        EXPECT_NE(verify->mismatch->readBack, verify->mismatch->sent.digits);
        // The radio gave no sign of the dropped writes, so the write itself counts as a success.
        // Without verification the loss would go unreported.
        EXPECT_EQ(result.settings.outcome, link::Outcome::Success);
    }
}

// With AfterEachPart the settings are read back before the memory's turn comes, so a bad block
// there keeps the memory part from starting.
TEST_F(RadioJob, AVerifyErrorInTheSettingsPartStopsWriteAllBeforeTheMemory) {
    RadioDialogue dialogue(Holding(MakeNewImage()), Faults({"drop-write=13"}), Pacing::Skipped);
    jobs::JobRequest request;
    request.kind = jobs::JobKind::Write;
    request.image = MakeVariedImage();
    request.verify = jobs::VerifyMode::AfterEachPart;
    const jobs::JobResult result = Run(dialogue, request);

    EXPECT_EQ(result.settings.state, jobs::PartState::Failed);
    EXPECT_EQ(result.settings.condition(), jobs::Condition::VerifyError);
    EXPECT_EQ(result.memory.state, jobs::PartState::NotAttempted);
    // The backup of the whole image was saved before anything was written.
    EXPECT_EQ(result.backup.what, BackupWhat::WrittenAll);
    const auto commands = dialogue.radio.Commands();
    // One "TQ380" opens the model check and one the settings write; reading back adds none.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "TQ380"), 2);
}

// Each write keeps a record beside its backup that says it began and, however
// it went, that it ended: only a program that died meanwhile leaves one that
// is offered again.
TEST_F(RadioJob, AWriteRecordsItsBeginningAndItsEndHoweverItEnds) {
    // outcome is the text the record must hold after its "outcome=" key: "done" for a write that
    // finished, otherwise the error's own words.
    const struct Case {
        const char* name;
        jobs::JobKind kind;
        std::vector<std::string> faults;
        const char* outcome;
    } cases[] = {
        {"Write ALL", jobs::JobKind::Write, {}, "done"},
        {"Write ALL, the radio falls silent",
         jobs::JobKind::Write,
         {"silent-after=40"},
         "Communication Error"},
        {"Write Changes", jobs::JobKind::WriteChanges, {}, "done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDialogue dialogue(Holding(MakeNewImage()), Faults(c.faults), Pacing::Skipped);
        jobs::JobRequest request;
        request.kind = c.kind;
        request.image = MakeVariedImage();
        // The same as the radio's memory, so the Write Changes case starts from a base that is
        // true. Here the check of the base is not asked for.
        request.base = MakeNewImage();
        const jobs::JobResult result = Run(dialogue, request);
        // Stops the test when there is no backup, because the record's path is derived from the
        // backup's.
        ASSERT_TRUE(result.backup.saved) << result.backup.error;
        std::ifstream in(WriteRecordPath(result.backup.path));
        const std::string record((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        EXPECT_NE(record.find("started="), std::string::npos) << record;
        // The newline pins down the whole value, so a longer outcome that merely starts with
        // "done" would not pass.
        EXPECT_NE(record.find(std::string("outcome=") + c.outcome + "\n"), std::string::npos)
            << record;
        // A record with an end is not listed as interrupted, not even the one whose write failed
        // half-way.
        EXPECT_TRUE(ListInterruptedWrites(backups_.path().toStdString()).empty());
    }
}

} // namespace
} // namespace tq::test
