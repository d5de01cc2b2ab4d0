// File > New and the clone file of a new image.
#include "CloneFileFixture.h"

#include "files/CloneFile.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// NewImage is tried on a filled image, to show what it empties and what it keeps, and then on a
// start-up image of each model, to show the file that results. That file has 419 lines: the header
// at index 0, channel lines from 18 to 417 and the end marker at 418. The model and the clone kind
// must survive NewImage, since the header is built from them.
TEST(NewImage, EmptiesTheImageButKeepsModelKindAndTemplate) {
    Image image = StartUpImage(1, true);
    ASSERT_EQ(DecodeCloneFile(image, test::SampleBytes(), OpenMode::Open), FileResult::Ok);
    // The template row lies outside the channel rows, so the loop below, which wants every channel
    // cell empty, does not meet this text.
    image.MemText[kTemplateRow][ColName] = "TMPL";
    image.DataChanged = true;
    NewImage(image);

    EXPECT_EQ(image.settings.opbModel, 1);
    EXPECT_TRUE(image.CloneKindA);
    EXPECT_FALSE(image.DataChanged);
    EXPECT_EQ(image.MemText[kTemplateRow][ColName], "TMPL");
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_FALSE(image.MemFlag[channel]);
        for (int col = 0; col < kMemCols; ++col) {
            EXPECT_EQ(image.MemText[channel][col], "");
            EXPECT_EQ(image.MemValue[channel][col], 0);
        }
    }
    EXPECT_EQ(image.SettingsLine1, std::string(32, '0'));
    EXPECT_EQ(image.settings.chkChannel, 0);
    EXPECT_EQ(image.settings.Slider1, 0);
    for (const std::string& text : image.settings.txtDial) {
        EXPECT_EQ(text, "");
    }
    // A new image is not blank throughout: the VFO row still has a usable step.
    EXPECT_EQ(image.VfoText[RowVfo][ColStep], "12.5KHz");
}

TEST(NewImage, SavedFileOfEachModel) {
    struct Case {
        int variant;
        bool kindA;
        const char* header;
        const char* vfoLine; // VFO and Call first block
    };
    const Case cases[] = {
        {0, false, "Korvax TQ-380T Clone 0 FileStart", "80000000014500000000600008080000"},
        {1, false, "Korvax TQ-380E Clone 0 FileStart", "80000002014500000000600008080000"},
        {2, true, "Korvax TQ-380J Clone A FileStart", "80000000015500000000600008080000"},
        {3, true, "Korvax TQ-380A Clone A FileStart", "80000000014500000000600008080000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        Image image = StartUpImage(c.variant, c.kindA);
        NewImage(image);
        const std::vector<std::string> lines = EncodeCloneFile(image);
        // Must stop the test on failure, because the checks below index up to 418. The count is 18
        // lines before the channels, two for each of 200 channels, and the end marker.
        ASSERT_EQ(lines.size(), 419u);
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(lines[1], "A5000001C80000000000000000000000");
        EXPECT_EQ(lines[2], std::string(32, '0'));
        EXPECT_EQ(lines[3], c.vfoLine);
        EXPECT_EQ(lines[5], c.vfoLine);
        // The Repeater row: tone encode and minus shift, its frequency always 145.
        const std::string step = std::string(c.vfoLine).substr(6, 2);
        // Only the step pair is taken from the model's VFO line. For the TQ-380E it is 02, giving
        // 80010102 and then 0145; the TQ-380J has 0155 in its VFO line but still 0145 here.
        EXPECT_EQ(lines[7], "800101" + step + "014500000000600008080000");
        for (int line = 4; line <= 8; line += 2) {
            EXPECT_EQ(lines[line], std::string(32, '0'));
        }
        for (int line = 9; line < 18; ++line) {
            EXPECT_EQ(lines[line], std::string(32, 'Z'));
        }
        for (int line = 18; line < 418; ++line) {
            EXPECT_EQ(lines[line], std::string(32, '0')) << "line " << line + 1;
        }
        EXPECT_EQ(lines[418], "Korvax  TQ-380  Clone  File  End");
    }
}

} // namespace
} // namespace tq
