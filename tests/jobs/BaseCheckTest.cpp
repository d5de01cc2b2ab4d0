// The fingerprint read of a changes write on a base the caller has not seen
// the radio take: what it reads, what it compares, and that a radio holding
// something else is written nothing.
#include "JobFixture.h"
#include "emulator/RadioMemory.h"
#include "jobs/BaseFingerprint.h"
#include "jobs/RadioJob.h"
#include "link/MemoryMap.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tq::test {
namespace {

// Answers the question after a matching fingerprint, and counts it.
class Asker final : public jobs::JobObserver {
public:
    explicit Asker(bool go) : go_(go) {}
    // The job calls this only after the fingerprint has matched, and the answer decides the rest:
    // true lets the write go ahead, false ends the job with baseDeclined set.
    bool OnBaseProven(const jobs::JobResult& soFar) override {
        ++asked;
        EXPECT_TRUE(soFar.baseCheck && !soFar.baseCheck->difference);
        return go_;
    }
    int asked = 0;

private:
    bool go_;
};

// A block command such as "AL~F0000R" carries its direction at index 8, and a write has data after
// the W, so it is longer than nine characters. The size test comes first because "TQ380" and
// "AL~E" have no index 8 to look at.
bool IsWrite(const std::string& command) {
    return command.size() > 9 && command[8] == 'W';
}

// base is what the caller believes the radio holds, and image is base with channel 12 changed.
// Each Run replaces commands and held, so a test has to check them before it runs another job.
class BaseCheck : public JobFixture {
protected:
    BaseCheck() {
        // The change: channel 12 takes channel 13's contents.
        image.MemText[12] = image.MemText[13];
        // Text, value and flag are copied together, so channel 12 becomes channel 13 in full and
        // not a mix of the two.
        image.MemValue[12] = image.MemValue[13];
        image.MemFlag[12] = image.MemFlag[13];
    }
    // The radio is a TQ-380 E, as the image.
    static emulator::RadioMemory Holding(const Image& onRadio) {
        // The qualification is needed: this one-argument Holding hides the fixture's, so an
        // unqualified call with two arguments would not compile.
        return JobFixture::Holding(onRadio, 1);
    }
    // Runs the changes write with the base check switched on, against a new radio holding onRadio.
    // The radio lives only as long as the local dialogue, so its command log and memory are copied
    // into the fixture before returning.
    jobs::JobResult Run(const Image& onRadio, jobs::JobObserver& observer) {
        RadioDialogue dialogue(Holding(onRadio), {}, Pacing::Skipped);
        jobs::JobRequest request;
        request.kind = jobs::JobKind::WriteChanges;
        request.image = image;
        request.base = base;
        request.checkBase = true;
        jobs::JobResult result = jobs::RunJob(dialogue.link, request, observer);
        commands = dialogue.radio.Commands();
        held = dialogue.radio.Radio().Memory().bytes;
        return result;
    }
    // Works out the expected fingerprint from the same image and base that Run puts in its
    // request. If the two ever differed, the tests would look for the wrong blocks.
    std::vector<link::BlockPlace> Places() const {
        return jobs::FingerprintPlaces(image, base, link::WriteScope::All);
    }

    // Has to stay declared before image, which is initialised from it; the constructor then alters
    // image alone. The 1 matches the identity Holding gives the radio, so the model check lets the
    // job through to the fingerprint.
    const Image base = MakeVariedImage(1);
    Image image = base;
    std::vector<std::string> commands;
    decltype(emulator::RadioMemory::bytes) held{};
};

TEST_F(BaseCheck, ReadsTheSettingsAndChannelsTheChangesLeaveAlone) {
    const std::vector<link::BlockPlace> places = Places();
    // Fourteen reads: about a second at 9600 bit/s.
    ASSERT_EQ(places.size(), 2u + 2u * jobs::kFingerprintChannels);
    EXPECT_EQ(places[0].address, link::kSettingsBlock1);
    EXPECT_EQ(places[1].address, link::kSettingsBlock2);
    // After the two settings blocks the places come in pairs, one pair a channel: indexes 2 and 3
    // are the first channel's, 4 and 5 the second's. The step of 2 lands on the first block of
    // each pair, and the second must lie 0x10 further on.
    for (size_t i = 2; i < places.size(); i += 2) {
        EXPECT_EQ(places[i].holds, link::BlockHolds::Channel);
        EXPECT_NE(places[i].record, 12) << "a channel the changes write";
        EXPECT_TRUE(base.MemFlag[places[i].record]) << places[i].record;
        EXPECT_EQ(places[i + 1].address, places[i].address + 0x10);
        // Strictly rising records also rule out reading a channel twice. The first pair is skipped
        // because places[0] is a settings block, with no channel to compare.
        if (i > 2) {
            EXPECT_GT(places[i].record, places[i - 2].record);
        }
    }
}

TEST_F(BaseCheck, ARadioHoldingTheBaseIsAskedAboutOnceThenWritten) {
    Asker asker(true);
    const jobs::JobResult result = Run(base, asker);
    EXPECT_EQ(asker.asked, 1);
    EXPECT_EQ(result.condition, jobs::Condition::Success);
    ASSERT_TRUE(result.baseCheck);
    EXPECT_FALSE(result.baseCheck->difference);
    ASSERT_TRUE(result.changes);
    EXPECT_EQ(result.changes->status, link::ChangesStatus::Written);
    // The whole memory is compared, so a changes write must leave the radio just as if the full
    // image had been put there.
    EXPECT_EQ(held, Holding(image).bytes);

    // The model check, the fingerprint in a dialogue of its own, then the write.
    std::vector<std::string> expected = {"TQ380", "AL~F0000R", "AL~E"};
    // The reads are expected in the order FingerprintPlaces returns them, so a reordering fails
    // here as much as a missing block.
    for (const link::BlockPlace& place : Places()) {
        expected.push_back(ReadLine(place.address));
    }
    expected.push_back("AL~E");
    // Stops the test before begin() + expected.size() could run past the end of a shorter log.
    ASSERT_GE(commands.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + expected.size()),
              expected);
    EXPECT_EQ(commands[expected.size()], "TQ380");
}

TEST_F(BaseCheck, ARadioThatHoldsSomethingElseIsWrittenNothing) {
    // Indexes 0 and 1 are settings, so index 2 is the first channel the fingerprint reads. The
    // cases must alter a channel that is read, or the check would have nothing to notice.
    const link::BlockPlace firstChannel = Places()[2];
    // The lambdas capture nothing, which lets them convert to a plain function pointer; that is
    // why the channel comes in as an argument.
    const struct Case {
        const char* name;
        void (*change)(Image&, int channel);
        link::BlockHolds holds;
    } cases[] = {
        {"volume changed on the keypad", [](Image& radio, int) { radio.settings.Slider1 ^= 1; },
         link::BlockHolds::SettingsLine1},
        {"a channel the changes leave alone",
         [](Image& radio, int channel) {
             radio.MemValue[channel][ColFreq] += 0.0125;
             radio.MemText[channel][ColFreq] = "changed";
         },
         link::BlockHolds::Channel},
        {"another radio: a channel in use is empty",
         [](Image& radio, int channel) { radio.MemFlag[channel] = false; },
         link::BlockHolds::Channel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied afresh for each case, so one case's change does not carry over into the next.
        Image radio = base;
        c.change(radio, firstChannel.record);
        // This asker would agree to the write, so an untouched radio shows that the mismatch
        // itself stopped the job.
        Asker asker(true);
        const jobs::JobResult result = Run(radio, asker);
        EXPECT_EQ(result.condition, jobs::Condition::BaseMismatch);
        ASSERT_TRUE(result.BaseMismatched());
        EXPECT_EQ(result.baseCheck->difference->place.holds, c.holds);
        if (c.holds == link::BlockHolds::Channel) {
            EXPECT_EQ(result.baseCheck->difference->place.record, firstChannel.record);
        }
        EXPECT_NE(result.baseCheck->difference->radioDigits,
                  result.baseCheck->difference->baseDigits);
        EXPECT_EQ(asker.asked, 0);
        EXPECT_FALSE(result.changes);
        EXPECT_FALSE(result.backup.attempted);
        EXPECT_TRUE(std::none_of(commands.begin(), commands.end(), IsWrite));
        // The log shows that no write was sent, and the memory shows that nothing changed by
        // another route.
        EXPECT_EQ(held, Holding(radio).bytes);
    }
}

TEST_F(BaseCheck, ARadioDifferingOnlyWhereTheChangesWriteIsStillTheBase) {
    // What the radio holds at channel 12 is overwritten either way.
    Image radio = base;
    // Flipping the flag makes the radio differ from the base at channel 12 whichever way the flag
    // stood.
    radio.MemFlag[12] = !radio.MemFlag[12];
    Asker asker(true);
    const jobs::JobResult result = Run(radio, asker);
    EXPECT_EQ(result.condition, jobs::Condition::Success);
    EXPECT_EQ(asker.asked, 1);
    EXPECT_EQ(held, Holding(image).bytes);
}

TEST_F(BaseCheck, DeclinedAfterTheFingerprintNothingIsWrittenOrBackedUp) {
    Asker asker(false);
    const jobs::JobResult result = Run(base, asker);
    EXPECT_EQ(asker.asked, 1);
    EXPECT_TRUE(result.baseDeclined);
    EXPECT_FALSE(result.changes);
    EXPECT_FALSE(result.backup.attempted);
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(), IsWrite));
    // The last command is the end of the fingerprint dialogue: after a refusal no further dialogue
    // is opened.
    EXPECT_EQ(commands.back(), "AL~E");
}

TEST_F(BaseCheck, WhenEveryBlockGoesOutNothingReliesOnTheBase) {
    // Every channel renamed and moved: the changes are a whole Write Memory.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        image.MemFlag[channel] = true;
        image.MemValue[channel] = base.MemValue[0];
        image.MemText[channel] = base.MemText[0];
        // Gives each channel its own frequency and name: channel 0 gets 145.000 and N0, channel
        // 199 gets 145.995 and N199.
        image.MemValue[channel][ColFreq] = 145.0 + 0.005 * channel;
        image.MemText[channel][ColName] = "N" + std::to_string(channel);
    }
    // The precondition of the test: with 200 channels of two blocks, all 400 must count as
    // changed. That leaves no untouched channel to fingerprint.
    ASSERT_EQ(link::FindChangedBlocks(image, base, link::WriteScope::Memory).size(),
              2u * kChannelCount);
    Image radio = base;
    radio.settings.Slider1 ^= 1; // outside the memory part: not its business
    emulator::RadioMemory memory = Holding(radio);
    RadioDialogue dialogue(memory, {}, Pacing::Skipped);
    jobs::JobRequest request;
    request.kind = jobs::JobKind::WriteChanges;
    // Settings off, memory on. Run leaves the parts at their default, so this test builds its own
    // dialogue and request.
    request.parts = {false, true};
    request.image = image;
    request.base = base;
    request.checkBase = true;
    Asker asker(true);
    const jobs::JobResult result = jobs::RunJob(dialogue.link, request, asker);
    EXPECT_EQ(result.condition, jobs::Condition::Success);
    // The result is absent altogether, which is not the same as a check that ran and found no
    // difference.
    EXPECT_FALSE(result.baseCheck);
    EXPECT_EQ(asker.asked, 0);
    const auto sent = dialogue.radio.Commands();
    ASSERT_GE(sent.size(), 4u);
    // The model check takes entries 0 to 2. A fingerprint would put a block read at index 3, since
    // its reads follow without a "TQ380" of their own.
    EXPECT_EQ(sent[3], "TQ380"); // the write right after the model check
}

} // namespace
} // namespace tq::test
