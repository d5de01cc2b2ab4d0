// The printout as its reader sees it: every channel printed once, complete,
// in order, on the page it starts on; the header and the page numbers on
// every page; the pages each layout and paper take; the words of each
// language; and nothing laid over anything else or off the page.
#include "core/Tables.h"
#include "files/CloneFile.h"
#include "print/PageComposer.h"
#include "print/PrintDocument.h"
#include "tests/support/PdfText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace tq::print {
namespace {

using testsupport::PdfInfo;
using testsupport::PdfPageCount;
using testsupport::PdfPageTexts;

// Adding 1000 and dropping the first digit pads to three places: 37 gives "1037", then "R037". The
// fixed width matters to the searches below, because "R1" would also be found inside "R10".
std::string NameOf(int channel) {
    return "R" + std::to_string(1000 + channel).substr(1);
}

std::string FrequencyOf(int channel) {
    // Steps of 12.5 kHz need four decimals to stay distinct: channel 37 gives 144.4625 and channel
    // 199 gives 146.4875. QString::number writes a point whatever the locale.
    return QString::number(144.0 + channel * 0.0125, 'f', 4).toStdString();
}

// A new image with the given channels in use, each with a name and a
// frequency of its own.
Image ImageWith(const std::vector<int>& channels) {
    Image image = StartUpImage(0, false);
    NewImage(image);
    for (const int channel : channels) {
        // The whole template row is copied first; the name and frequency set below would be lost
        // if it came after them.
        image.MemText[channel] = image.MemText[kTemplateRow];
        image.MemValue[channel] = image.MemValue[kTemplateRow];
        // Marks the channel as in use. Channels without this flag are left out of the printout.
        image.MemFlag[channel] = true;
        image.MemText[channel][ColName] = NameOf(channel);
        image.MemText[channel][ColFreq] = FrequencyOf(channel);
    }
    return image;
}

std::vector<int> FirstChannels(int count) {
    std::vector<int> channels;
    for (int channel = 0; channel < count; ++channel) {
        channels.push_back(channel);
    }
    return channels;
}

PrintOptions Options(PrintLayout layout, PaperSize paper = PaperSize::A4, bool landscape = false) {
    PrintOptions options;
    options.layout = layout;
    options.paper = paper;
    options.landscape = landscape;
    // The directory part is there on purpose: the header must show only what follows the slash.
    options.fileName = "club/club list.380";
    // A fixed date, so that the header text does not change from day to day.
    options.date = QDate(2026, 7, 14);
    return options;
}

// GoogleTest builds a new fixture for each test, so each has its own directory, removed with its
// files at the end, and its own count of files.
class PrintTest : public ::testing::Test {
protected:
    // The printout written as a PDF file, and its pages' texts.
    std::string Pdf(const Image& image, const PrintOptions& options) {
        int pages = 0;
        const QByteArray bytes = RenderPdf(image, options, &pages);
        EXPECT_GT(pages, 0);
        // The number grows with each call, so a path returned earlier still leads to its own
        // printout.
        const std::string path =
            dir.filePath(QStringLiteral("out%1.pdf").arg(++made)).toStdString();
        // The stream is a temporary that ends with this statement. That flushes and closes the
        // file before a caller reads it through the returned path.
        std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
        return path;
    }
    std::vector<std::string> Pages(const Image& image, const PrintOptions& options) {
        return PdfPageTexts(Pdf(image, options));
    }

    QTemporaryDir dir;
    int made = 0;
};

// Each channel's line ("37 R037 144.4625 ..."): found once, in channel
// order, whole on one page; and nothing else.
void ExpectChannelsInOrder(const std::vector<std::string>& pages, const std::vector<int>& printed,
                           const std::vector<int>& left) {
    // The search position is kept from one channel to the next and only moves forward. A line
    // printed too early is therefore not found, and the channel is reported as missing or out of
    // order.
    std::size_t page = 0;
    std::size_t at = 0;
    for (const int channel : printed) {
        // The leading line feed makes the match start at the beginning of a line, so 7 cannot
        // match the end of another number. Columns after the frequency are not checked here.
        const std::string line =
            "\n" + std::to_string(channel) + " " + NameOf(channel) + " " + FrequencyOf(channel);
        std::size_t found = std::string::npos;
        // Each page is searched by itself, so a line broken across two pages does not count. On
        // moving to the next page the search starts again at its top.
        while (page < pages.size() && (found = pages[page].find(line, at)) == std::string::npos) {
            ++page;
            at = 0;
        }
        // In a helper an ASSERT leaves only the helper, so the calling test goes on, without the
        // checks below for this printout.
        ASSERT_NE(found, std::string::npos) << "channel " << channel << " missing or out of order";
        // The match ends before the line's own line feed, which the next channel's search still
        // needs as its first character.
        at = found + line.size();
    }
    // The pages are joined so that a channel repeated on a different page is noticed too.
    std::string all;
    for (const std::string& text : pages) {
        all += text;
    }
    for (const int channel : printed) {
        // The first and the last place are the same only if the name occurs once. Two failed
        // searches would also be equal, but the loop above has already found each name.
        EXPECT_EQ(all.find(NameOf(channel)), all.rfind(NameOf(channel))) << "printed twice";
    }
    for (const int channel : left) {
        EXPECT_EQ(all.find(NameOf(channel)), std::string::npos) << "channel " << channel;
    }
}

TEST_F(PrintTest, EveryChannelInOrderWithHeaderAndPageNumbersOnEveryPage) {
    const Image image = ImageWith(FirstChannels(kChannelCount));
    const struct {
        PrintLayout layout;
        PaperSize paper;
        bool landscape;
        const char* heading;
    } cases[] = {
        {PrintLayout::Table, PaperSize::A4, false, "CH Name Frequency Shift ShiftFreq. Tone"},
        {PrintLayout::Table, PaperSize::Letter, true, "CH Name Frequency Shift ShiftFreq. Tone"},
        {PrintLayout::Card, PaperSize::A4, false, "CH Name Frequency"},
        {PrintLayout::Card, PaperSize::Letter, true, "CH Name Frequency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout == PrintLayout::Card ? "card" : "table") +
                     (c.paper == PaperSize::Letter ? " letter" : " A4") +
                     (c.landscape ? " landscape" : ""));
        const std::vector<std::string> pages =
            Pages(image, Options(c.layout, c.paper, c.landscape));
        // With a single page the checks for a repeated heading and later page numbers would prove
        // nothing.
        ASSERT_GT(pages.size(), 1u);
        for (std::size_t n = 0; n < pages.size(); ++n) {
            SCOPED_TRACE("page " + std::to_string(n + 1));
            const std::string& text = pages[n];
            EXPECT_NE(text.find("club list.380"), std::string::npos);
            EXPECT_EQ(text.find("club/"), std::string::npos) << "the file name alone";
            EXPECT_NE(text.find("TQ-380 T"), std::string::npos);
            EXPECT_NE(text.find("2026-07-14"), std::string::npos);
            // The number and the total are searched together, as in "2 / 4", so a wrong total on
            // any page fails as well.
            EXPECT_NE(text.find(std::to_string(n + 1) + " / " + std::to_string(pages.size())),
                      std::string::npos);
            // The heading row again on every page the table continues on.
            EXPECT_NE(text.find(c.heading), std::string::npos);
        }
        ExpectChannelsInOrder(pages, FirstChannels(kChannelCount), {});
    }
}

TEST_F(PrintTest, SelectionPrintsTheSelectedChannelsInUseOnly) {
    const Image image = ImageWith({3, 5, 17, 100, 101, 199});
    for (const PrintLayout layout : {PrintLayout::Table, PrintLayout::Card}) {
        PrintOptions options = Options(layout);
        // A channel is printed only if it is both selected and in use, and in channel order. Here
        // 5, 17 and 199 remain; 3, 100 and 101 are in use but not selected.
        options.selection = std::vector<int>{199, 17, 5, 42}; // any order; 42 is empty
        ExpectChannelsInOrder(Pages(image, options), {5, 17, 199}, {3, 100, 101, 42});
    }
}

TEST_F(PrintTest, PagesOfEachLayoutAndPaper) {
    // The card takes 200 channels on the two sides of one sheet, upright or
    // across; the table gets a page for each 50 or so rows.
    const struct {
        PrintLayout layout;
        PaperSize paper;
        bool landscape;
        std::array<int, 4> pages; // for 0, 1, 60 and 200 channels
    } cases[] = {
        {PrintLayout::Table, PaperSize::A4, false, {1, 1, 2, 4}},
        {PrintLayout::Table, PaperSize::Letter, false, {1, 1, 2, 5}},
        {PrintLayout::Table, PaperSize::A4, true, {1, 1, 2, 6}},
        {PrintLayout::Card, PaperSize::A4, false, {1, 1, 1, 2}},
        {PrintLayout::Card, PaperSize::Letter, false, {1, 1, 1, 2}},
        {PrintLayout::Card, PaperSize::A4, true, {1, 1, 1, 2}},
        {PrintLayout::Card, PaperSize::Letter, true, {1, 1, 1, 2}},
    };
    // Same order as the pages array above, since k indexes both. Upright A4 fits 200 table rows on
    // 4 pages, 50 a page on average, while the shorter Letter page needs a fifth. No channels at
    // all still gives one page.
    const std::array<int, 4> counts = {0, 1, 60, 200};
    for (const auto& c : cases) {
        for (std::size_t k = 0; k < counts.size(); ++k) {
            SCOPED_TRACE(std::string(c.layout == PrintLayout::Card ? "card" : "table") +
                         (c.paper == PaperSize::Letter ? " letter" : " A4") +
                         (c.landscape ? " landscape, " : ", ") + std::to_string(counts[k]) +
                         " channels");
            const std::string pdf =
                Pdf(ImageWith(FirstChannels(counts[k])), Options(c.layout, c.paper, c.landscape));
            EXPECT_EQ(PdfPageCount(pdf), c.pages[k]);
            const std::string size = PdfInfo(pdf, "Page size");
            const bool a4 = c.paper == PaperSize::A4;
            // Sizes in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792, and A4
            // rounds to 595 by 842. Landscape swaps width and height.
            EXPECT_NE(size.find(c.landscape ? (a4 ? "842 x 595" : "792 x 612")
                                            : (a4 ? "595 x 842" : "612 x 792")),
                      std::string::npos)
                << size;
        }
    }
}

TEST_F(PrintTest, NoChannelsSaysSoAndAnUnsavedImageSaysNotSaved) {
    PrintOptions options = Options(PrintLayout::Table);
    // An empty file name is how the options say that the image has not been saved.
    options.fileName.clear();
    for (const PrintLayout layout : {PrintLayout::Table, PrintLayout::Card}) {
        options.layout = layout;
        const std::vector<std::string> pages = Pages(ImageWith({}), options);
        // Asserted, because the lines below read pages[0].
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NE(pages[0].find("No channels in use"), std::string::npos);
        EXPECT_NE(pages[0].find("not saved"), std::string::npos);
        EXPECT_NE(pages[0].find("1 / 1"), std::string::npos);
    }
}

TEST_F(PrintTest, PartsAsThePagesCaptionThemInBothLanguages) {
    Image image = ImageWith({7});
    image.MemValue[7][ColSkip] = 1;
    // The expected text has a space straight after 144.0875, so the star must not reach the paper.
    image.MemText[7][ColFreq] += "*";
    // The dialer memories are counted from 0 here and from 1 on paper, so entry 8 is printed as
    // M9.
    image.settings.txtDial[8] = "12345#";
    PrintOptions options = Options(PrintLayout::Table);
    // In order: channels, VFO rows, settings and dialer.
    options.parts = {true, true, true, true};
    const struct {
        PrintLanguage language;
        std::vector<std::string> words;
    } cases[] = {
        {PrintLanguage::English,
         {"Memory channels", "CH Name Frequency", "7 R007 144.0875 None", " Skip\n",
          "VFO / Call / Repeater", "VFO 145.0000", "Settings 1", "Battery Type Ni-MH", "Settings 2",
          "Allow the access to : Key Lock", "Auto Dialer", "M9 12345#"}},
        {PrintLanguage::Japanese,
         {"メモリーチャンネル", "CH 名前 周波数", "7 R007 144.0875 なし", " スキップ\n",
          "VFO / コール / レピーター", "設定 1", "電池の種類 ニッケル水素", "設定 2",
          "オートダイヤラー", "M9 12345#"}},
    };
    for (const auto& c : cases) {
        options.language = c.language;
        const std::string pdf = Pdf(image, options);
        // The parts may fall on different pages, so the words are looked for in the text of all
        // pages together.
        std::string all;
        for (const std::string& page : PdfPageTexts(pdf)) {
            all += page;
        }
        for (const std::string& word : c.words) {
            EXPECT_NE(all.find(word), std::string::npos) << word << " in\n" << all;
        }
        // Japanese is drawn in a font that has its glyphs, embedded.
        if (c.language == PrintLanguage::Japanese) {
            EXPECT_NE(testsupport::PdfFonts(pdf).find("IPA"), std::string::npos);
            // The heading row must be translated whole, with no English column name left.
            EXPECT_EQ(all.find("Frequency"), std::string::npos);
        }
    }
}

// Laid out on an A4 or Letter page of a PDF writer: every text inside the
// page, none over another, the page number below the last row.
TEST_F(PrintTest, NoTextOverlapsAnotherOrLeavesThePage) {
    const Image image = ImageWith(FirstChannels(kChannelCount));
    for (const PrintLayout layout : {PrintLayout::Table, PrintLayout::Card}) {
        for (const bool landscape : {false, true}) {
            for (const PrintLanguage language : {PrintLanguage::English, PrintLanguage::Japanese}) {
                SCOPED_TRACE(std::string(layout == PrintLayout::Card ? "card" : "table") +
                             (landscape ? " landscape" : "") +
                             (language == PrintLanguage::Japanese ? " ja" : " en"));
                PrintOptions options = Options(layout, PaperSize::Letter, landscape);
                options.language = language;
                options.parts = {true, true, true, true};
                // The writer serves only as a measuring device here. Nothing is painted on it, so
                // one file name does for all passes.
                QPdfWriter writer(dir.filePath(QStringLiteral("measure.pdf")));
                // Resolution and page set-up must come before the size is read below, because
                // width and height are given in dots and depend on both.
                writer.setResolution(600);
                SetUpPage(writer, options);
                const PrintWords words(language);
                const QSizeF area(writer.width(), writer.height());
                const Composition composition = ComposePages(
                    BuildPrintContent(image, options, words), layout, words, writer, area);
                for (std::size_t n = 0; n < composition.pages.size(); ++n) {
                    const std::vector<PlacedText>& texts = composition.pages[n].texts;
                    for (std::size_t a = 0; a < texts.size(); ++a) {
                        const QRectF box = texts[a].box;
                        ASSERT_TRUE(QRectF(QPointF(0, 0), area).contains(box))
                            << "page " << n + 1 << ": " << texts[a].text.toStdString();
                        // Measured on the same writer that the composer used; on another device
                        // the same font could come out with other widths.
                        const QFontMetricsF metrics(composition.fonts[texts[a].font], &writer);
                        // One dot, 1/600 inch, is allowed for rounding.
                        EXPECT_LE(metrics.horizontalAdvance(texts[a].text), box.width() + 1)
                            << texts[a].text.toStdString() << " cut short";
                        // Starting at a + 1 compares each pair once and never a box with itself.
                        for (std::size_t b = a + 1; b < texts.size(); ++b) {
                            // Boxes may touch or share an edge. It counts as an overlap only when
                            // the common area is more than one dot both high and wide; boxes that
                            // are apart give an empty rectangle.
                            ASSERT_FALSE(box.intersected(texts[b].box).height() > 1 &&
                                         box.intersected(texts[b].box).width() > 1)
                                << "page " << n + 1 << ": " << texts[a].text.toStdString()
                                << " over " << texts[b].text.toStdString();
                        }
                    }
                }
            }
        }
    }
}

TEST(PrintParts, ListsOfThePartsAndNothingElse) {
    EXPECT_EQ(ParsePrintParts("channels"), (PrintParts{true, false, false, false}));
    // The order of the words in the list makes no difference to the result.
    EXPECT_EQ(ParsePrintParts("dialer,vfo"), (PrintParts{false, true, false, true}));
    EXPECT_EQ(ParsePrintParts("channels,vfo,settings,dialer"),
              (PrintParts{true, true, true, true}));
    // One bad item spoils the whole list: an empty item, an unknown word, or a known word in
    // capitals, as case counts.
    for (const char* wrong : {"", ",", "channels,", "memory", "vfo,,dialer", "VFO"}) {
        EXPECT_FALSE(ParsePrintParts(wrong)) << wrong;
    }
}

} // namespace
} // namespace tq::print

// Own main function, because Qt needs a QGuiApplication before fonts can be used, and the tests
// both draw and measure text.
int main(int argc, char** argv) {
    // The offscreen platform lets the tests run without a display. A platform already chosen in
    // the environment is kept, and the variable must be set before the application object is
    // built, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
