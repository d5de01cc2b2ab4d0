// The image comparison: each kind of field found, shown as show shows it,
// and nothing reported for equal images.
#include "core/ImageDiff.h"

#include "core/SettingsTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace tq {
namespace {

// Each call builds a new, equal image, so a test can change one copy and compare it with another.
// It has one filled example of a channel, a VFO row and a dialer memory, which gives the cases
// below an old value to show.
Image BaseImage() {
    Image image;
    image.settings.opbModel = 1;
    image.MemFlag[5] = true;
    image.MemText[5][ColFreq] = "145.5000";
    image.MemValue[5][ColFreq] = 145.5;
    image.MemText[5][ColName] = "RPT1";
    image.VfoText[RowVfo][ColFreq] = "145.0000";
    image.VfoValue[RowVfo][ColFreq] = 145.0;
    image.settings.txtDial[2] = "123";
    return image;
}

int TableIndex(int SettingsControls::*member) {
    // The subtraction gives an index only because SettingsControlFor returns a reference to an
    // element inside SettingsTable, not to a copy. Expected indexes found this way stay right when
    // entries of the table move.
    return static_cast<int>(&SettingsControlFor(member) - SettingsTable.data());
}

TEST(ImageDiff, EqualImagesHaveNoDifferences) {
    EXPECT_TRUE(DiffImages(BaseImage(), BaseImage()).empty());
    // An empty channel shows nothing, so what it still holds is no difference.
    Image b = BaseImage();
    b.MemText[7][ColName] = "OLD";
    EXPECT_TRUE(DiffImages(BaseImage(), b).empty());
}

// Each change is made to a fresh copy of the base image and must give exactly one difference, so a
// field that is reported twice, or that drags another one along, fails here.
TEST(ImageDiff, FindsEachKindOfFieldAlone) {
    struct Case {
        const char* what;
        std::function<void(Image&)> change;
        // In order: the kind, the index within that kind, the column, the caption, and the value
        // in the first and second image. The column is -1 where the difference does not belong to
        // a single column.
        Difference expected;
    };
    const Case cases[] = {
        {"settings control",
         [](Image& i) { i.settings.cmbBat = 1; },
         {DiffKind::Setting, 0, -1, "Battery Type", "Ni-MH", "Li-ion"}},
        {"check box",
         [](Image& i) { i.settings.chkBeep = 1; },
         {DiffKind::Setting, 11, -1, "Beep", "[ ]", "[x]"}},
        // Captioned as show's settings lines: a list with its unit, a framed
        // check box with its frame's question; list items without padding.
        {"list with a unit",
         [](Image& i) { i.settings.cmbTOT = 1; },
         {DiffKind::Setting, TableIndex(&SettingsControls::cmbTOT), -1, "TOT (sec)", "OFF", "30"}},
        {"framed check box",
         [](Image& i) { i.settings.chkLockEn = 1; },
         {DiffKind::Setting, TableIndex(&SettingsControls::chkLockEn), -1,
          "Allow the access to : Key Lock", "[ ]", "[x]"}},
        {"model option",
         [](Image& i) { i.settings.opbModel = 2; },
         {DiffKind::Model, 0, -1, "Model", "TQ-380 E", "TQ-380 TFH"}},
        {"image kind",
         [](Image& i) { i.CloneKindA = true; },
         {DiffKind::Model, 1, -1, "Image kind", "0", "A"}},
        {"VFO row field",
         [](Image& i) {
             // The text and its number both change, yet this is one difference, shown by its text.
             // The numbers appear, in brackets, only when the texts are equal, as in the hidden
             // number case.
             i.VfoText[RowCall][ColFreq] = "145.5000";
             i.VfoValue[RowCall][ColFreq] = 145.5;
         },
         {DiffKind::VfoRow, RowCall, ColFreq, "Frequency", "", "145.5000"}},
        {"dialer memory",
         [](Image& i) { i.settings.txtDial[2] = "12#"; },
         {DiffKind::Dialer, 2, -1, "M3", "123", "12#"}},
        {"channel column",
         [](Image& i) { i.MemText[5][ColName] = "RPT2"; },
         {DiffKind::Channel, 5, ColName, "Name", "RPT1", "RPT2"}},
        {"channel in use vs empty",
         [](Image& i) {
             // A channel used in just one of the images is reported as a whole, with column -1,
             // and not once per column. The used side shows its frequency and then its name, if it
             // has one.
             i.MemFlag[9] = true;
             i.MemText[9][ColFreq] = "146.0000*";
         },
         {DiffKind::Channel, 9, -1, "In use", "(empty)", "146.0000*"}},
        {"channel emptied",
         [](Image& i) { i.MemFlag[5] = false; },
         {DiffKind::Channel, 5, -1, "In use", "145.5000 RPT1", "(empty)"}},
        // Only the stored number differs: both numbers are shown.
        {"hidden number",
         [](Image& i) { i.VfoValue[RowRepeater][ColStep] = 2; },
         {DiffKind::VfoRow, RowRepeater, ColStep, "Step", "(0)", "(2)"}},
        {"unprintable text",
         [](Image& i) { i.MemText[5][ColName] = "RPT1\x01"; },
         {DiffKind::Channel, 5, ColName, "Name", "RPT1", "RPT1\\x01"}},
    };
    for (const Case& c : cases) {
        Image b = BaseImage();
        c.change(b);
        const auto differences = DiffImages(BaseImage(), b);
        // This has to stop the test on a mismatch, since the next line reads the first element and
        // the list may be empty.
        ASSERT_EQ(differences.size(), 1u) << c.what;
        EXPECT_EQ(differences[0], c.expected) << c.what << ": " << differences[0].field << " "
                                              << differences[0].a << " | " << differences[0].b;
    }
}

TEST(ImageDiff, RepeaterRowLeftOutOnRequest) {
    Image b = BaseImage();
    b.VfoText[RowRepeater][ColOffset] = "0.6000";
    EXPECT_EQ(DiffImages(BaseImage(), b).size(), 1u);
    // False takes the repeater row out of the comparison, so the same change that counted as one
    // difference above now gives none.
    EXPECT_TRUE(DiffImages(BaseImage(), b, DiffOptions{false}).empty());
}

TEST(ImageDiff, CountsControlsRowsAndChannels) {
    Image b = BaseImage();
    b.settings.cmbBat = 1;
    b.settings.txtDial[0] = "1";
    b.VfoText[RowVfo][ColFreq] = "146.0000";
    b.VfoText[RowVfo][ColOffset] = "0.6000";
    b.MemText[5][ColName] = "RPT2";
    b.MemText[5][ColPower] = "Low";
    // The flag alone makes channel 6 differ, although it holds no text in either image.
    b.MemFlag[6] = true;
    const auto differences = DiffImages(BaseImage(), b);
    // One setting, one dialer memory, two VFO columns, two columns of channel 5 and channel 6 as a
    // whole make seven.
    EXPECT_EQ(differences.size(), 7u);
    const DiffCounts counts = CountDifferences(differences);
    EXPECT_EQ(counts.settings, 1);
    EXPECT_EQ(counts.dialer, 1);
    // Rows and channels are counted once however many of their columns differ: the two VFO
    // differences share one row, and the three channel differences belong to channels 5 and 6.
    EXPECT_EQ(counts.vfoRows, 1);
    EXPECT_EQ(counts.channels, 2);
}

} // namespace
} // namespace tq
