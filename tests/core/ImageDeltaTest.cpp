// The steps of the window's history: what turns one image into another, put
// forward and back, merged for one control, and equal rows held once.
#include "core/ImageDelta.h"

#include "ChannelFixture.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::Lettered;
using test::Names;

TEST(ImageDelta, HoldsWhatChangedAndPutsItForwardAndBack) {
    const Image before = Lettered(4);
    Image after = before;
    after.MemText[2][ColName] = "X";
    ClearChannel(after, 3);
    after.VfoText[RowCall][ColFreq] = "146.0000";
    after.settings.txtDial[4] = "99";
    after.CloneKindA = true;
    RowPool pool;
    const ImageDelta delta = ImageDelta::Between(before, after, pool);
    EXPECT_EQ(delta.Rows(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(delta.TouchesVfo());
    EXPECT_TRUE(delta.TouchesSettings());
    EXPECT_TRUE(delta.TouchesModel()); // the kind changed

    Image image = after;
    image.MemText[0][ColName] = "OTHER"; // not the step's: left alone
    delta.Apply(image, false);
    EXPECT_EQ(Names(image, 0, 3), "OTHER B C D");
    EXPECT_EQ(image.VfoText, before.VfoText);
    EXPECT_EQ(image.settings, before.settings);
    EXPECT_FALSE(image.CloneKindA);
    delta.Apply(image, true);
    EXPECT_EQ(image.MemText[2][ColName], "X");
    EXPECT_FALSE(image.MemFlag[3]);
    EXPECT_TRUE(image.CloneKindA);

    EXPECT_TRUE(ImageDelta::Between(before, before, pool).Empty());
}

TEST(ImageDelta, ChangesOfTheSettingsMergeAndVanishWhenBackWhereTheyStarted) {
    const Image image = Lettered(1);
    SettingsPart start = SettingsPart::Of(image);
    SettingsPart dragged = start;
    dragged.controls.Slider1 = 5;
    SettingsPart further = dragged;
    further.controls.Slider1 = 9;

    ImageDelta first = ImageDelta::OfSettings(start, dragged);
    ASSERT_TRUE(first.Absorb(ImageDelta::OfSettings(dragged, further)));
    Image applied = image;
    first.Apply(applied, true);
    EXPECT_EQ(applied.settings.Slider1, 9);
    ASSERT_TRUE(first.Absorb(ImageDelta::OfSettings(further, start)));
    EXPECT_TRUE(first.Empty());

    // A step of channel rows never takes in another.
    Image changed = image;
    changed.MemText[0][ColName] = "Z";
    RowPool pool;
    ImageDelta rows = ImageDelta::Between(image, changed, pool);
    EXPECT_FALSE(rows.Absorb(ImageDelta::OfSettings(start, dragged)));
}

TEST(ImageDelta, EqualRowsAreHeldOnceHoweverManyStepsKeepThem) {
    const Image full = Lettered(kChannelCount);
    Image empty = full;
    for (int row = 0; row < kChannelCount; ++row) {
        ClearChannel(empty, row);
    }
    RowPool pool;
    std::vector<ImageDelta> steps;
    for (int cycle = 0; cycle < 50; ++cycle) { // cut everything, paste it back
        steps.push_back(ImageDelta::Between(full, empty, pool));
        steps.push_back(ImageDelta::Between(empty, full, pool));
    }
    // Each distinct row once (the lettered rows and the one empty row),
    // whatever the number of steps.
    EXPECT_LE(pool.Size(), static_cast<size_t>(kChannelCount + 1));
    Image image = full;
    steps.front().Apply(image, true);
    EXPECT_FALSE(image.MemFlag[150]);
    steps.back().Apply(image, true);
    EXPECT_EQ(image.MemText, full.MemText);
}

} // namespace
} // namespace tq
