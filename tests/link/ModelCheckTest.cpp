// The model check before a write: the comparison, and the identification it
// runs without touching the image to be written.
#include "tests/support/TestImage.h"

#include "link/ModelCheck.h"

#include <gtest/gtest.h>

namespace tq::test {
namespace {

// Variant and image kind must both agree: variant 1 against 1 still fails when just the radio is
// of kind A. Variant 3 in the image is compared as 0, so it matches a radio of variant 0 and not
// one of variant 1.
TEST(ModelCheck, MatchesOnlyTheSameVariantAndKind) {
    struct Case {
        int imageVariant;
        bool imageKindA;
        int radioVariant;
        bool radioKindA;
        bool match;
    };
    const Case cases[] = {
        {0, false, 0, false, true}, {1, true, 1, true, true},    {2, false, 2, false, true},
        {3, false, 0, false, true}, // identification never reports A: an A image counts as T
        {3, true, 0, true, true},   {0, false, 1, false, false}, {3, false, 1, false, false},
        {1, false, 1, true, false}, {2, true, 2, false, false},
    };
    for (const Case& c : cases) {
        Image image = MakeNewImage(c.imageVariant);
        // Set after the image is made, so that any variant can be paired with either kind.
        image.CloneKindA = c.imageKindA;
        const link::ModelCheck check = link::CompareModel(image, c.radioVariant, c.radioKindA);
        EXPECT_EQ(check.match, c.match) << c.imageVariant << c.imageKindA << c.radioVariant;
        // The detail is there to explain a mismatch, so it is empty exactly when the two match.
        EXPECT_EQ(check.detail.empty(), c.match);
    }
    Image image = MakeNewImage(0);
    EXPECT_EQ(link::CompareModel(image, 2, true).detail,
              "The radio is a TQ-380 TFH with image kind A; the image is for a TQ-380 T with "
              "image kind 0. Its channels may lie outside the radio's band.");
}

// The command list is compared whole: any further read, or a write, would fail the test.
TEST(ModelCheck, RunsTheIdentificationDialogueAlone) {
    RadioDialogue d(emulator::NewRadioMemory(1, true), {}, Pacing::Skipped);
    link::ModelCheck check;
    // A mismatch is still Success: the outcome tells whether the dialogue worked, and the answer
    // is in check.
    ASSERT_EQ(link::CheckRadioModel(d.link, MakeVariedImage(0, false), d.recorder, check),
              link::Outcome::Success);
    EXPECT_FALSE(check.match);
    EXPECT_NE(check.detail.find("The radio is a TQ-380 E with image kind A"), std::string::npos);
    EXPECT_EQ(d.recorder.modelIdentified, 1);
    EXPECT_EQ(d.radio.Commands(), (std::vector<std::string>{"TQ380", "AL~F0000R", "AL~E"}));
}

TEST(ModelCheck, AFailedIdentificationLeavesTheCheckUnset) {
    RadioDialogue d(emulator::NewRadioMemory(1, true), Faults({"no-ok=1"}), Pacing::Skipped);
    // Starts with a text no comparison would give, so that any write to the result shows.
    link::ModelCheck check{false, "untouched"};
    EXPECT_EQ(link::CheckRadioModel(d.link, MakeNewImage(1), d.recorder, check),
              link::Outcome::CommunicationError);
    EXPECT_EQ(check.detail, "untouched");
}

} // namespace
} // namespace tq::test
