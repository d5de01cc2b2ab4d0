// Sort by frequency, name or tone, and Find by name or frequency.
#include "core/ChannelSort.h"

#include "ChannelFixture.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::EmptyList;
using test::Names;
using test::PutChannel;

// An empty selection and a selection of one row both stand for the whole list, which is why the
// edit comes back with 200 selected rows in either round. The used channels start out spread over
// rows 0, 3, 5 and 199 and end in rows 0 to 3, with every empty row behind them.
TEST(Sort, WithoutASelectionPacksTheWholeListFromChannel0) {
    for (const std::vector<int>& selection : {std::vector<int>{}, std::vector<int>{7}}) {
        Image image = EmptyList();
        PutChannel(image, 0, "A", "146", "0000");
        PutChannel(image, 3, "B", "145", "5000");
        PutChannel(image, 5, "C", "145", "5000");
        PutChannel(image, 199, "D", "144", "0000");
        // Cleared after the channels are put in, so that the check below can only be met by the
        // sort itself.
        image.DataChanged = false;
        const Image original = image;
        const ChannelEdit edit = SortChannels(image, selection, SortKey::Frequency);
        EXPECT_EQ(Names(image, 0, 4), "D B C A -"); // B before C: the sort is stable
        EXPECT_EQ(Names(image, 199, 199), "-");
        EXPECT_EQ(edit.selection.size(), 200u);
        EXPECT_TRUE(image.DataChanged);
        // The edit carries the state from before the sort. Restoring it must bring back both the
        // texts and the in-use flags, down to row 199, which the sort had emptied.
        edit.before.Restore(image);
        EXPECT_EQ(image.MemText, original.MemText);
        EXPECT_EQ(image.MemFlag, original.MemFlag);
    }
}

TEST(Sort, ASelectionSortsAmongItsOwnRows) {
    Image image = EmptyList();
    PutChannel(image, 1, "OUT", "140", "0000");
    PutChannel(image, 2, "A", "147", "0000");
    PutChannel(image, 4, "B", "146", "0000");
    PutChannel(image, 5, "C", "145", "0000");
    PutChannel(image, 7, "OUT2", "140", "0000");
    image.DataChanged = false;

    Image block = image;
    // Rows 2 to 6 hold 147, empty, 146, 145, empty, and come out as 145, 146, 147, empty, empty.
    // OUT and OUT2 have the lowest frequency, 140, so they would move to the front if the sort
    // reached past its rows.
    SortChannels(block, {2, 3, 4, 5, 6}, SortKey::Frequency);
    EXPECT_EQ(Names(block, 1, 7), "OUT C B A - - OUT2"); // the empty row 3 goes to the end

    Image gaps = image;
    // A selection with gaps uses its own rows as the slots: 147, 145 and 140 from rows 2, 5 and 7
    // go back as 140, 145 and 147 into the same three rows. B in row 4 stays although its 146 lies
    // between them.
    const ChannelEdit edit = SortChannels(gaps, {2, 5, 7}, SortKey::Frequency);
    EXPECT_EQ(Names(gaps, 1, 7), "OUT OUT2 - B C - A"); // rows 1, 3, 4, 6 stay
    EXPECT_EQ(edit.selection, (std::vector<int>{2, 5, 7}));
}

TEST(Sort, ByNameAndByTone) {
    Image image = EmptyList();
    PutChannel(image, 0, "", "145", "0000");
    PutChannel(image, 1, "ZED", "145", "0000");
    PutChannel(image, 2, "ALF", "145", "0000");
    PutChannel(image, 3, "AL", "145", "0000");
    Image byName = image;
    // AL comes before ALF because a name that is the beginning of another sorts first. The blank
    // name would come first in a plain text comparison, so its place at the end is a rule of its
    // own.
    SortChannels(byName, {0, 1, 2, 3}, SortKey::Name);
    EXPECT_EQ(Names(byName, 0, 3), "AL ALF ZED "); // the unnamed channel last

    // Tone modes None, Tone, TSQ, DCS, then by tone or code.
    auto setTone = [&](int row, int mode, int tx, int rx, int dcs) {
        // The tone is set by opening the dialog fields, changing them and committing, so each row
        // holds what a real edit stores.
        const EditContext context{.EditGrid = 1, .EditRow = row};
        DialogFields fields = OpenEditFields(image, context);
        fields.optTone = mode;
        fields.cmbTxTone = tx;
        fields.cmbRxTone = rx;
        fields.cmbDCS = dcs;
        CommitEdit(image, context, fields);
    };
    // setTone holds image by reference, so it works on this fresh list too.
    image = EmptyList();
    PutChannel(image, 0, "DCS2");
    setTone(0, 3, 0, 0, 5);
    PutChannel(image, 1, "TSQ");
    setTone(1, 2, 8, 8, 0);
    PutChannel(image, 2, "TONE12");
    setTone(2, 1, 12, 0, 0);
    PutChannel(image, 3, "DCS1");
    // The tones of 30 must not count in DCS mode. Compared by them, this row would come after
    // DCS2, whose tones are 0; by code, 1 comes before 5.
    setTone(3, 3, 30, 30, 1);
    PutChannel(image, 4, "NONE");
    setTone(4, 0, 20, 20, 20);
    PutChannel(image, 5, "TONE8");
    setTone(5, 1, 8, 0, 0);
    SortChannels(image, {0, 1, 2, 3, 4, 5}, SortKey::Tone);
    EXPECT_EQ(Names(image, 0, 5), "NONE TONE8 TONE12 TSQ DCS1 DCS2");
}

// Rows 0 and 1 are already packed and ascending, so nothing moves, and a sort without effect must
// not mark the image as changed.
TEST(Sort, AnOrderedListIsLeftUnchanged) {
    Image image = EmptyList();
    PutChannel(image, 0, "A", "145", "0000");
    PutChannel(image, 1, "B", "146", "0000");
    image.DataChanged = false;
    const ChannelEdit edit = SortChannels(image, {}, SortKey::Frequency);
    EXPECT_FALSE(edit.Changed());
    EXPECT_FALSE(image.DataChanged);
}

struct FindCase {
    const char* text;
    FindBy by;
    int start;
    std::optional<int> row;
};

TEST(Find, ByNameOrFrequencyFromTheStartRowWrappingAround) {
    Image image = EmptyList();
    PutChannel(image, 0, "REPEAT", "145", "5000");
    PutChannel(image, 3, "HOME", "145", "5250");
    PutChannel(image, 7, "CLUB", "146", "5200");
    PutChannel(image, 199, "LAST", "145", "0000");
    image.MemText[9][ColName] = "HOMER"; // an empty channel's leftovers never match
    // Row 9 is never flagged as in use. The "homer" and "147" cases would find it if the search
    // went by the stored text and number alone.
    image.MemValue[9][ColFreq] = 147;

    // A name matches anywhere in the text, whatever its case and with outer spaces dropped, so "
    // la " finds LAST. A frequency needs the whole MHz part and then the beginning of the four
    // decimals, so a fifth decimal finds nothing. Start 200, one past the last row, goes on at row
    // 0.
    const FindCase cases[] = {
        {"rep", FindBy::Name, 0, 0},
        {"ME", FindBy::Name, 0, 3},
        {"club", FindBy::Name, 0, 7},
        {" la ", FindBy::Name, 8, 199},
        {"rep", FindBy::Name, 1, 0}, // wraps past 199
        {"rep", FindBy::Name, 200, 0},
        {"homer", FindBy::Name, 0, std::nullopt},
        {"", FindBy::Name, 0, std::nullopt},
        {"145.5", FindBy::Frequency, 0, 0},
        {"145.5", FindBy::Frequency, 1, 3}, // 145.5250 begins with 145.5
        {"145.5000", FindBy::Frequency, 1, 0},
        {"145.52", FindBy::Frequency, 0, 3},
        {"146.52", FindBy::Frequency, 0, 7},
        {"145", FindBy::Frequency, 4, 199},
        {" 146 ", FindBy::Frequency, 0, 7},
        {"147", FindBy::Frequency, 0, std::nullopt},
        {"14", FindBy::Frequency, 0, std::nullopt}, // whole MHz, not a prefix of them
        {"145.5x", FindBy::Frequency, 0, std::nullopt},
        {"145.50000", FindBy::Frequency, 0, std::nullopt},
        {".5", FindBy::Frequency, 0, std::nullopt},
        {"145..5", FindBy::Frequency, 0, std::nullopt},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(FindChannel(image, c.text, c.by, c.start), c.row)
            << "\"" << c.text << "\" from " << c.start;
    }
}

} // namespace
} // namespace tq
