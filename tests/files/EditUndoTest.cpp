// Undoing a list edit from its snapshot, or a step of the history, gives back
// the very bytes the clone file held, and redoing it the bytes of the edit.
#include "CloneFileFixture.h"

#include "codec/ChannelClipboard.h"
#include "core/BulkEdit.h"
#include "core/ChannelMoves.h"
#include "core/ChannelSort.h"
#include "core/ImageDelta.h"
#include "files/CloneFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace tq {
namespace {

// The parameter is a copy, so whatever the encoder rebuilds stays out of the caller's image. That
// lets the tests take the bytes between steps without disturbing the state they go on to compare.
std::string SavedBytes(Image image) { // a save rebuilds parts of what it is given
    return EncodeCloneFileBytes(image);
}

// The decode is checked with EXPECT because ASSERT macros cannot be used in a function that
// returns a value. A failed decode is recorded and the image is returned all the same.
Image Sample() {
    Image image = StartUpImage();
    EXPECT_EQ(DecodeCloneFile(image, test::SampleBytes(), OpenMode::StartUp), FileResult::Ok);
    return image;
}

struct EditCase {
    const char* what;
    std::function<ChannelEdit(Image&)> edit;
    // Runs before the original bytes are taken, so what it does belongs to the state that undo
    // must give back. Left out of a case, it does nothing.
    std::function<void(Image&)> prepare = [](Image&) {};
};

TEST(EditUndo, UndoGivesBackTheSavedBytesAndRedoTheEdit) {
    const Image sample = Sample();
    BulkEdit power;
    power.power = 2;
    power.skip = true;
    const std::string clip = EncodeChannelClipboard(sample, {1, 2, 3});
    const EditCase cases[] = {
        {"delete row", [](Image& i) { return DeleteChannelRow(i, 1); }},
        {"insert row", [](Image& i) { return InsertChannelRow(i, 0); },
         [](Image& i) { ClearChannel(i, 199); }}, // the sample uses channel 199
        {"move up",
         [](Image& i) {
             return MoveChannelsUp(i, {2, 10, 199});
         }},
        {"move down",
         [](Image& i) {
             return MoveChannelsDown(i, {0, 1, 10});
         }},
        {"drag",
         [](Image& i) {
             return MoveChannelsTo(i, {1, 10, 199}, 50);
         }},
        {"sort by frequency", [](Image& i) { return SortChannels(i, {}, SortKey::Frequency); }},
        {"sort by name", [](Image& i) { return SortChannels(i, {}, SortKey::Name); }},
        {"sort by tone", [](Image& i) { return SortChannels(i, {}, SortKey::Tone); }},
        {"bulk edit", [&](Image& i) { return ApplyBulkEdit(i, RowRange(0, 199), power); }},
        {"paste", [&](Image& i) { return PasteChannelClipboard(i, clip, 9); }},
    };
    for (const EditCase& c : cases) {
        Image image = sample;
        c.prepare(image);
        // Cleared after prepare, so that the flag found set further down can have come from the
        // edit alone.
        image.DataChanged = false;
        const std::string original = SavedBytes(image);
        // A snapshot of rows 0 to 199, independent of the one the edit returns. It catches a row
        // that comes back different in memory even where the saved bytes agree.
        const ChannelRows untouched = ChannelRows::Take(image, RowRange(0, 199));
        const ChannelEdit edit = c.edit(image);
        ASSERT_TRUE(edit.Changed()) << c.what;
        EXPECT_TRUE(image.DataChanged) << c.what;
        const std::string edited = SavedBytes(image);
        EXPECT_NE(edited, original) << c.what;
        // Has to be taken before the undo, which overwrites these rows. It covers just the rows
        // the edit says it touched, so redo also shows that this list is complete.
        const ChannelRows after = ChannelRows::Take(image, edit.before.Rows());

        edit.before.Restore(image);
        EXPECT_EQ(SavedBytes(image), original) << c.what;
        EXPECT_TRUE(untouched.Matches(image)) << c.what;
        after.Restore(image);
        EXPECT_EQ(SavedBytes(image), edited) << c.what;
    }
}

TEST(EditUndo, AStepOfEverythingUndoesAndRedoesToTheBytes) {
    Image image = Sample();
    const std::string original = SavedBytes(image);
    // The delta is built from both ends, so the state before the changes is kept as a copy.
    const Image before = image;
    image.settings.opbModel = 2;
    image.settings.Slider1 = 7;
    NewImage(image);
    image.CloneKindA = true;
    const std::string edited = SavedBytes(image);
    ASSERT_NE(edited, original);
    // Declared ahead of the step and therefore destroyed after it.
    RowPool pool;
    const ImageDelta step = ImageDelta::Between(before, image, pool);
    step.Apply(image, false);
    EXPECT_EQ(SavedBytes(image), original);
    step.Apply(image, true);
    EXPECT_EQ(SavedBytes(image), edited);
    // Ends on an undo, after a redo, so the file written below can be compared with the sample's
    // own bytes and not just with another result of the encoder.
    step.Apply(image, false);

    // Through a real file, as Save writes it.
    test::TempDir dir;
    const std::string path = dir.File("undone.380");
    ASSERT_EQ(WriteCloneFile(image, path), FileResult::Ok);
    EXPECT_EQ(test::ReadBytes(path), test::SampleBytes());
}

} // namespace
} // namespace tq
