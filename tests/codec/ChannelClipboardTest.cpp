// The program's own clipboard payload for channels: what Copy writes and what
// Paste takes back.
#include "codec/ChannelClipboard.h"

#include "codec/MemCodec.h"
#include "core/ChannelCommit.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// Builds an image whose channels 4, 6 and 199 are filled through the edit dialog's own open and
// commit path, so the records hold what a user's edit would store. The channels between them, such
// as 5 and 7, stay as the template leaves them and serve as the empty ones.
Image Sample() {
    Image image;
    InitDataTables(image);
    SetMemTemplate(image);
    for (const int row : {4, 6, 199}) {
        const EditContext context{.EditGrid = 1, .EditRow = row};
        DialogFields fields = OpenEditFields(image, context);
        fields.txtName = "CH" + std::to_string(row);
        fields.txtFreq = "146";
        fields.txtFreq2 = "5250";
        fields.optStep = kStep12k5;
        fields.optTone = 3;
        fields.cmbDCS = 17;
        fields.optATT = 1;
        // Only channel 6 is marked as skipped, so its frequency text ends in "*" and a paste that
        // lost the mark would show.
        fields.chkSkip = row == 6;
        CommitEdit(image, context, fields);
    }
    // Cleared after the commits, so that a flag found set later can only come from the paste under
    // test.
    image.DataChanged = false;
    return image;
}

TEST(ChannelClipboard, CopyWritesTheHeaderAndTwoRecordLinesAChannel) {
    const Image image = Sample();
    // The row list is out of order, names 6 twice and includes 300, which is no channel. The
    // payload must hold 4, 5 and 6 once each in ascending order; the empty channel 5 still gets
    // its two lines.
    const std::string payload = EncodeChannelClipboard(image, {6, 4, 5, 6, 300});
    EXPECT_EQ(payload, "TQ380-CHANNELS 1\r\n" + MakeMemData1(image, 4) + "\r\n" +
                           MakeMemData2(image, 4) + "\r\n" + MakeMemData1(image, 5) + "\r\n" +
                           MakeMemData2(image, 5) + "\r\n" + MakeMemData1(image, 6) + "\r\n" +
                           MakeMemData2(image, 6) + "\r\n");
    EXPECT_TRUE(IsChannelClipboard(payload));
    EXPECT_FALSE(IsChannelClipboard("Location,Name\r\n"));
}

// Three channels pasted from row 197 just fit, since 199 is the last row. Row 199 held "CH199"
// before and must end as a copy of channel 6, name and skip mark included.
TEST(ChannelClipboard, PasteGivesTheSameRecordsFromTheCurrentRowOn) {
    const Image source = Sample();
    const std::string payload = EncodeChannelClipboard(source, {4, 5, 6});
    Image image = Sample();
    const ChannelEdit edit = PasteChannelClipboard(image, payload, 197);
    EXPECT_EQ(edit.refusal, "");
    EXPECT_EQ(edit.selection, (std::vector<int>{197, 198, 199}));
    EXPECT_TRUE(image.DataChanged);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MakeMemData1(image, 197 + i), MakeMemData1(source, 4 + i)) << i;
        EXPECT_EQ(MakeMemData2(image, 197 + i), MakeMemData2(source, 4 + i)) << i;
        EXPECT_EQ(image.MemFlag[197 + i], source.MemFlag[4 + i]) << i;
    }
    EXPECT_EQ(image.MemText[199][ColName], "CH6");
    EXPECT_EQ(image.MemText[199][ColFreq], "146.5250*");
    EXPECT_EQ(image.MemText[198], source.MemText[5]); // an empty channel, as Clear leaves one
    // Copying the pasted rows again gives the very bytes copied.
    EXPECT_EQ(EncodeChannelClipboard(image, {197, 198, 199}), payload);

    // LF line ends and a trailing blank line, as some clipboards hand it back.
    std::string lf;
    // Dropping each CR leaves the same lines ended by LF alone; with the extra newline added
    // below, the paste must still accept them. Row 2 is then the third pasted channel, a copy of
    // channel 6.
    for (const char c : payload) {
        if (c != '\r') {
            lf += c;
        }
    }
    Image again = Sample();
    EXPECT_FALSE(PasteChannelClipboard(again, lf + "\n", 0).Refused());
    EXPECT_EQ(MakeMemData2(again, 2), MakeMemData2(source, 6));
}

// Channels 5 and 7 are both empty, so the paste is accepted yet leaves DataChanged alone. The
// target row is still reported as the selection.
TEST(ChannelClipboard, AnEmptyChannelPastedOnAnEmptyOneIsNoChange) {
    Image image = Sample();
    const ChannelEdit edit = PasteChannelClipboard(image, EncodeChannelClipboard(image, {5}), 7);
    EXPECT_FALSE(edit.Refused());
    EXPECT_FALSE(edit.Changed());
    EXPECT_FALSE(image.DataChanged);
    EXPECT_EQ(edit.selection, std::vector<int>{7});
}

TEST(ChannelClipboard, ARefusedPasteChangesNothing) {
    const Image original = Sample();
    const std::string good = EncodeChannelClipboard(original, {4, 6});
    const std::string block1 = MakeMemData1(original, 4);
    std::string badTone = block1;
    // Two digits make a byte, so character 24 starts byte 12 of the record.
    badTone.replace(24, 2, "FF"); // a transmit tone past the 39 tones
    struct Case {
        const char* what;
        std::string payload;
        int start;
        const char* reason;
    };
    // The header is 16 characters plus CR LF, hence substr(18) to cut it off. A record line is 32
    // digits plus CR LF, so dropping the last 34 characters leaves a channel with only its first
    // line. In the refused-record case a good channel comes first, which shows that the payload
    // must be checked whole before a row is written.
    const Case cases[] = {
        {"past channel 199", good, 199, kPastePastEnd},
        {"outside the list", good, -1, kPastePastEnd},
        {"another header", "TQ380-CHANNELS 2\r\n" + good.substr(18), 0, kPasteMalformed},
        {"no header", good.substr(18), 0, kPasteMalformed},
        {"header only", "TQ380-CHANNELS 1\r\n", 0, kPasteMalformed},
        {"half a channel", good.substr(0, good.size() - 34), 0, kPasteMalformed},
        {"a short line", "TQ380-CHANNELS 1\r\n" + block1 + "\r\n" + block1.substr(1) + "\r\n", 0,
         kPasteMalformed},
        {"lower-case digits",
         "TQ380-CHANNELS 1\r\n" + block1 + "\r\n" + std::string(31, '0') + "a\r\n", 0,
         kPasteMalformed},
        {"a blank line inside", "TQ380-CHANNELS 1\r\n" + block1 + "\r\n\r\n" + block1 + "\r\n", 0,
         kPasteMalformed},
        {"a record the decoder refuses",
         "TQ380-CHANNELS 1\r\n" + block1 + "\r\n" + MakeMemData2(original, 4) + "\r\n" + badTone +
             "\r\n" + MakeMemData2(original, 4) + "\r\n",
         0, kPasteMalformed},
        {"empty", "", 0, kPasteMalformed},
    };
    for (const Case& c : cases) {
        Image image = original;
        const ChannelEdit edit = PasteChannelClipboard(image, c.payload, c.start);
        EXPECT_EQ(edit.refusal, c.reason) << c.what;
        EXPECT_FALSE(edit.Changed()) << c.what;
        EXPECT_EQ(image.MemText, original.MemText) << c.what;
        EXPECT_EQ(image.MemValue, original.MemValue) << c.what;
        EXPECT_EQ(image.MemFlag, original.MemFlag) << c.what;
        EXPECT_FALSE(image.DataChanged) << c.what;
    }
}

} // namespace
} // namespace tq
