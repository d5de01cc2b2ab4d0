// The rows a list edit touched, as the edit found them.
#include "core/ChannelSnapshot.h"

#include "ChannelFixture.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::Lettered;
using test::Names;

// Take sorts the row numbers, drops duplicates and ignores those outside the image, here -1 and
// 201. The template row counts as a row like the channels.
TEST(ChannelRows, KeepsTheRowsGivenAndPutsThemBack) {
    Image image = Lettered(4);
    const ChannelRows rows = ChannelRows::Take(image, {3, 1, 1, -1, 201, kTemplateRow});
    EXPECT_EQ(rows.Rows(), (std::vector<int>{1, 3, kTemplateRow}));
    EXPECT_TRUE(rows.Matches(image));

    ClearChannel(image, 1);
    image.MemText[3][ColName] = "X";
    image.MemText[kTemplateRow][ColFreq] = "146.0000";
    // Row 0 was not taken, so Restore must leave this change standing.
    image.MemText[0][ColName] = "KEPT";
    image.DataChanged = false;
    EXPECT_EQ(rows.Differing(image).Rows(), (std::vector<int>{1, 3, kTemplateRow}));

    const ChannelRows copy = rows; // a copy holds the same rows
    copy.Restore(image);
    EXPECT_EQ(Names(image, 0, 3), "KEPT B C D");
    EXPECT_EQ(image.MemText[kTemplateRow][ColFreq], "145.0000");
    EXPECT_FALSE(image.DataChanged); // the history's to decide
    EXPECT_TRUE(ChannelRows::Take(image, {}).Empty());
}

// FinishEdit compares the image with the earlier rows: three were taken, one differs, so one is
// kept. DataChanged is set only when something differs; the second call finds nothing and leaves
// it false.
TEST(ChannelEdit, FinishKeepsOnlyTheRowsThatChanged) {
    Image image = Lettered(3);
    const ChannelRows before = ChannelRows::Take(image, {0, 1, 2});
    image.MemText[1][ColName] = "Y";
    const ChannelEdit edit = FinishEdit(image, before, {1});
    EXPECT_EQ(edit.before.Rows(), std::vector<int>{1});
    EXPECT_TRUE(image.DataChanged);

    image.DataChanged = false;
    EXPECT_FALSE(FinishEdit(image, ChannelRows::Take(image, {0, 1}), {}).Changed());
    EXPECT_FALSE(image.DataChanged);
    // The range is cut at the last channel, 199.
    EXPECT_EQ(RowRange(198, 205), (std::vector<int>{198, 199}));
}

} // namespace
} // namespace tq
