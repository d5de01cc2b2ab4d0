// Insert Row, Delete Row, Move Up / Down and drags on the channel list, at
// the list's edges and with selections that have gaps.
#include "core/ChannelMoves.h"

#include "ChannelFixture.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::Lettered;
using test::Names;
using test::PutChannel;

// Compares texts, numbers and in-use flags of the channel rows. DataChanged and the VFO rows are
// left out, since undoing a channel edit does not put DataChanged back.
bool SameChannels(const Image& a, const Image& b) {
    return a.MemText == b.MemText && a.MemValue == b.MemValue && a.MemFlag == b.MemFlag;
}

// Undoing the edit gives back the list as it was, from the rows it kept alone.
void ExpectUndoes(const Image& original, Image image, const ChannelEdit& edit) {
    // image is a parameter taken by value, so the restore works on a copy and the caller can go on
    // checking the edited list. A changed row absent from edit.before would stay changed and fail
    // the comparison.
    edit.before.Restore(image);
    EXPECT_TRUE(SameChannels(image, original));
}

// C, D and E move from rows 2 to 4 into 3 to 5. Rows 2 to 5 are the ones that differ afterwards;
// the empty rows below shift too but look the same, so undo does not keep them.
TEST(InsertRow, MovesTheFollowingChannelsDownAndLeavesTheRowEmpty) {
    const Image original = Lettered(5);
    Image image = original;
    const ChannelEdit edit = InsertChannelRow(image, 2);
    EXPECT_EQ(Names(image, 0, 5), "A B - C D E");
    EXPECT_EQ(edit.selection, std::vector<int>{2});
    EXPECT_EQ(edit.before.Rows(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(image.DataChanged);
    ExpectUndoes(original, image, edit);
    EXPECT_EQ(image.MemText[2], original.MemText[199]); // truly empty, not a copy of C
    EXPECT_EQ(image.MemValue[2], original.MemValue[199]);
}

// Inserting pushes the last channel off the list, so it is refused while that channel is in use.
// The refusal must leave both the channels and DataChanged untouched.
TEST(InsertRow, RefusedWhenChannel199IsInUse) {
    Image image = Lettered(3);
    PutChannel(image, 199, "LAST");
    image.DataChanged = false;
    const Image original = image;
    const ChannelEdit edit = InsertChannelRow(image, 0);
    EXPECT_EQ(edit.refusal, kInsertRefusal);
    EXPECT_FALSE(edit.Changed());
    EXPECT_FALSE(image.DataChanged);
    EXPECT_TRUE(SameChannels(image, original));
}

TEST(InsertRow, AtTheEdges) {
    Image image = Lettered(3);
    ChannelEdit edit = InsertChannelRow(image, 0);
    EXPECT_EQ(Names(image, 0, 3), "- A B C");

    image = Lettered(3);
    edit = InsertChannelRow(image, 199); // empties channel 199, which was empty
    EXPECT_FALSE(edit.Changed());
    EXPECT_FALSE(image.DataChanged);
    EXPECT_EQ(edit.selection, std::vector<int>{199});
}

// LAST moves from 199 to 198, which leaves 199 empty. Deleting row 199 itself has nothing below to
// pull up, so LAST simply disappears.
TEST(DeleteRow, MovesTheFollowingChannelsUpAndEmptiesChannel199) {
    Image image = Lettered(5);
    PutChannel(image, 199, "LAST");
    image.DataChanged = false;
    const Image original = image;
    const ChannelEdit edit = DeleteChannelRow(image, 1);
    EXPECT_EQ(Names(image, 0, 4), "A C D E -");
    EXPECT_EQ(Names(image, 198, 199), "LAST -");
    EXPECT_TRUE(image.DataChanged);
    ExpectUndoes(original, image, edit);

    image = Lettered(5);
    EXPECT_FALSE(DeleteChannelRow(image, 150).Changed()); // only empty channels follow
    EXPECT_FALSE(image.DataChanged);
    image = original;
    DeleteChannelRow(image, 199);
    EXPECT_EQ(Names(image, 198, 199), "- -");
}

// One move by a single row on the list A to F, with the expected order and the rows selected
// afterwards.
struct MoveCase {
    const char* what;
    std::vector<int> selection;
    bool up;
    const char* names; // rows 0..5 afterwards, from "A B C D E F"
    std::vector<int> selected;
};

// Each selected block trades places with the channel next to it, and gaps survive: {1, 3, 4} up
// becomes {0, 2, 3}. If a selected row is already at the edge, nothing moves, so {0, 2} up leaves
// C in place as well. Rows are sorted, repeats count once and rows outside the list are dropped:
// {3, 1, 3} down moves B and D once each.
TEST(MoveUpDown, MoveTheSelectionByOneAsASpreadsheetDoes) {
    const MoveCase cases[] = {
        {"one up", {1}, true, "B A C D E F", {0}},
        {"a block up", {2, 3}, true, "A C D B E F", {1, 2}},
        {"with a gap up", {1, 3, 4}, true, "B A D E C F", {0, 2, 3}},
        {"at channel 0", {0, 2}, true, "A B C D E F", {0, 2}},
        {"one down", {4}, false, "A B C D F E", {5}},
        {"with a gap down", {0, 2}, false, "B A D C E F", {1, 3}},
        {"unsorted, repeated", {3, 1, 3}, false, "A C B E D F", {2, 4}},
        {"outside the list", {-1, 200}, false, "A B C D E F", {}},
    };
    for (const MoveCase& c : cases) {
        const Image original = Lettered(6);
        Image image = original;
        const ChannelEdit edit =
            c.up ? MoveChannelsUp(image, c.selection) : MoveChannelsDown(image, c.selection);
        EXPECT_EQ(Names(image, 0, 5), c.names) << c.what;
        EXPECT_EQ(edit.selection, c.selected) << c.what;
        // Derived from the expected names, so Changed() and DataChanged must agree with what the
        // case says about the order.
        const bool moved = std::string(c.names) != "A B C D E F";
        EXPECT_EQ(edit.Changed(), moved) << c.what;
        EXPECT_EQ(image.DataChanged, moved) << c.what;
        // A move blocked by the edge is a change of nothing, not a refusal with a message.
        EXPECT_FALSE(edit.Refused()) << c.what;
        ExpectUndoes(original, image, edit);
    }
}

// The lower edge blocks the whole selection just as channel 0 does. Moving only 199 up swaps Z
// with Y, and an empty selection can move neither way.
TEST(MoveUpDown, AtChannel199) {
    Image image = Lettered(3);
    PutChannel(image, 198, "Y");
    PutChannel(image, 199, "Z");
    image.DataChanged = false;
    EXPECT_FALSE(CanMoveDown({198, 199}));
    EXPECT_FALSE(MoveChannelsDown(image, {198, 199}).Changed());
    EXPECT_FALSE(image.DataChanged);
    EXPECT_TRUE(CanMoveUp({199}));
    EXPECT_EQ(MoveChannelsUp(image, {199}).selection, std::vector<int>{198});
    EXPECT_EQ(Names(image, 197, 199), "- Z Y");
    EXPECT_FALSE(CanMoveUp({}));
    EXPECT_FALSE(CanMoveDown({}));
}

// Sets a frequency text, a skip number and a power number directly, so the two rows differ in more
// than their names and a column left behind would be noticed.
TEST(MoveUpDown, AChannelMovesWhole) {
    Image image = Lettered(2);
    image.MemText[1][ColFreq] = "146.5250*";
    image.MemValue[1][ColSkip] = 1;
    image.MemValue[1][ColPower] = 2;
    const Image original = image;
    MoveChannelsUp(image, {1});
    EXPECT_EQ(image.MemText[0], original.MemText[1]);
    EXPECT_EQ(image.MemValue[0], original.MemValue[1]);
    EXPECT_EQ(image.MemText[1], original.MemText[0]);
    EXPECT_EQ(image.MemValue[1], original.MemValue[0]);
}

struct DragCase {
    const char* what;
    std::vector<int> selection;
    // The row the first dragged channel should have in the finished list, counted after the
    // dragged channels are taken out.
    int target;
    const char* names; // rows 0..5 afterwards, from "A B C D E F"
    std::vector<int> selected;
};

// Dragging takes the selection out, then inserts it as one block at the target. For {0, 2} to 3,
// removing A and C leaves B D E F, and inserting at 3 gives B D E A C F with rows 3 and 4
// selected. Gaps therefore close, unlike with Move Up and Down.
TEST(Drag, MovesTheSelectionToTheTargetInItsOrder) {
    const DragCase cases[] = {
        {"one channel up", {4}, 1, "A E B C D F", {1}},
        {"a gap, down", {0, 2}, 3, "B D E A C F", {3, 4}},
        {"a block to the top", {1, 2}, 0, "B C A D E F", {0, 1}},
        {"a gap closed in place", {1, 3}, 1, "A B D C E F", {1, 2}},
        {"onto itself", {2}, 2, "A B C D E F", {2}},
        {"past the end", {0}, 250, "B C D E F -", {199}},
    };
    for (const DragCase& c : cases) {
        const Image original = Lettered(6);
        Image image = original;
        const ChannelEdit edit = MoveChannelsTo(image, c.selection, c.target);
        EXPECT_EQ(Names(image, 0, 5), c.names) << c.what;
        EXPECT_EQ(edit.selection, c.selected) << c.what;
        EXPECT_EQ(image.DataChanged, edit.Changed()) << c.what;
        ExpectUndoes(original, image, edit);
    }
    Image image = Lettered(6);
    // The target is pulled back so that the whole block fits: three channels sent to 199 land on
    // 197 to 199.
    MoveChannelsTo(image, {0, 1, 2}, 199);
    EXPECT_EQ(Names(image, 196, 199), "- A B C");
}

// The second argument is the gap the drop falls in: 1 lies above row 1 and 6 below row 5. Selected
// rows above the gap are taken out first, so they are subtracted: {0, 2} at gap 5 gives 5 - 2 = 3,
// and {198, 199} at 200 gives 198.
TEST(Drag, DropBetweenRowsGivesTheTarget) {
    EXPECT_EQ(DropTargetRow({4}, 1), 1);
    EXPECT_EQ(DropTargetRow({4}, 6), 5); // after F: "A B C D F E"
    EXPECT_EQ(DropTargetRow({0, 2}, 5), 3);
    EXPECT_EQ(DropTargetRow({0, 2}, 0), 0);
    EXPECT_EQ(DropTargetRow({198, 199}, 200), 198);
}

} // namespace
} // namespace tq
