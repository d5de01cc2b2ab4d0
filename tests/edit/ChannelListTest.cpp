// Clear and Clear All on the store, and the Up / Down moves of the memory grid.
#include "core/ChannelList.h"

#include <gtest/gtest.h>

namespace tq::ui {
namespace {

Image FilledImage() {
    Image image;
    InitDataTables(image);
    SetMemTemplate(image);
    for (int row = 0; row < kChannelCount; ++row) {
        image.MemText[row] = image.MemText[kTemplateRow];
        image.MemValue[row] = image.MemValue[kTemplateRow];
        image.MemValue[row][ColSkip] = 1;
        image.MemFlag[row] = true;
    }
    return image;
}

bool IsEmptyChannel(const Image& image, int row) {
    for (int col = 0; col < kMemCols; ++col) {
        if (!image.MemText[row][col].empty() || image.MemValue[row][col] != 0) {
            return false;
        }
    }
    return !image.MemFlag[row];
}

TEST(ChannelList, ClearEmptiesOnlyTheSelectedChannel) {
    Image image = FilledImage();
    ClearMemoryChannel(image, 5);
    EXPECT_TRUE(image.DataChanged);
    for (int row = 0; row < kChannelCount; ++row) {
        EXPECT_EQ(IsEmptyChannel(image, row), row == 5) << row;
    }
    EXPECT_EQ(image.MemText[kTemplateRow][ColFreq], "145.0000");
}

TEST(ChannelList, ClearOutsideTheChannelsChangesNothing) {
    Image image = FilledImage();
    for (int row : {-1, kTemplateRow}) {
        ClearMemoryChannel(image, row);
    }
    EXPECT_FALSE(image.DataChanged);
    EXPECT_EQ(image.MemText[kTemplateRow][ColFreq], "145.0000");
}

TEST(ChannelList, ClearAllEmptiesEveryChannelAndKeepsTheTemplate) {
    Image image = FilledImage();
    ClearAllChannels(image);
    EXPECT_TRUE(image.DataChanged);
    for (int row = 0; row < kChannelCount; ++row) {
        EXPECT_TRUE(IsEmptyChannel(image, row)) << row;
    }
    EXPECT_EQ(image.MemText[kTemplateRow][ColFreq], "145.0000");
    EXPECT_EQ(image.MemText[kTemplateRow][ColPower], "Lo");
}

struct MoveCase {
    GridPosition from;
    GridPosition up;
    GridPosition down;
};

// At the designed height of 13 channel rows.
TEST(ChannelList, UpAndDownMoveWithinTheirLimitsAndScroll) {
    const MoveCase cases[] = {
        {{1, 1}, {1, 1}, {2, 1}},       // Up stops at the first channel
        {{5, 1}, {4, 1}, {6, 1}},       // inside the page: no scrolling
        {{13, 1}, {12, 1}, {14, 2}},    // Down past the bottom scrolls one row
        {{20, 20}, {19, 19}, {21, 20}}, // Up past the top makes the row the top
        {{40, 5}, {39, 27}, {41, 29}},  // off the page below: it becomes the bottom row
        {{40, 60}, {39, 39}, {41, 41}}, // off the page above: it becomes the top row
        {{159, 150}, {158, 150}, {160, 150}},
        {{160, 150}, {159, 150}, {160, 150}}, // Down stops at row 160
        {{200, 188}, {199, 188}, {200, 188}}, // the last row keeps the last page
        {{200, 190}, {199, 190}, {200, 188}},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(MoveSelectionUp(c.from, kDesignVisibleRows), c.up)
            << "Up from " << c.from.currentRow << "/" << c.from.topRow;
        EXPECT_EQ(MoveSelectionDown(c.from, kDesignVisibleRows), c.down)
            << "Down from " << c.from.currentRow << "/" << c.from.topRow;
    }
}

TEST(ChannelList, MovesFollowTheRowsTheGridShows) {
    EXPECT_EQ(MoveSelectionDown({30, 1}, 30), (GridPosition{31, 2}));
    EXPECT_EQ(MoveSelectionDown({30, 1}, 31), (GridPosition{31, 1}));
    EXPECT_EQ(MoveSelectionUp({2, 2}, 0), (GridPosition{1, 1}));
}

} // namespace
} // namespace tq::ui
