// Opening clone files: what a save gives back, what an open refuses, and that
// a refused open leaves the image as it was.
#include "CloneFileFixture.h"

#include "files/CloneFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace tq {
namespace {

using test::JoinLines;
using test::SampleBytes;
using test::SetPair;
using test::SplitLines;

// Opens bytes at start-up and returns what a save then writes.
std::string OpenAndSave(const std::string& bytes, OpenMode mode = OpenMode::StartUp) {
    Image image = StartUpImage();
    // An ASSERT needs a function that returns void, so this helper can only record a failed open
    // with EXPECT and go on. The save below then runs on whatever the image holds, and the
    // caller's comparison usually fails as well.
    EXPECT_EQ(DecodeCloneFile(image, bytes, mode), FileResult::Ok);
    return EncodeCloneFileBytes(image);
}

// The tests below compare against this sample, which works only because a save gives it back
// unchanged. If the encoder's output changes on purpose, the sample has to change with it.
TEST(CloneFileRead, SampleSavesByteForByte) {
    const std::string sample = SampleBytes();
    EXPECT_EQ(OpenAndSave(sample), sample);
    // Saving again without an edit writes the same bytes again.
    Image image = StartUpImage();
    ASSERT_EQ(DecodeCloneFile(image, sample, OpenMode::StartUp), FileResult::Ok);
    // Both sides encode the same image, so a save that altered the image it writes from would give
    // two different results here.
    EXPECT_EQ(EncodeCloneFileBytes(image), EncodeCloneFileBytes(image));
}

TEST(CloneFileRead, AcceptsLineFeedsAndIgnoresWhatFollowsLine419) {
    const std::string sample = SampleBytes();
    std::vector<std::string> lines = SplitLines(sample);
    // The input has bare line feeds but the result must equal the sample, so the line ending of
    // the opened file is not kept.
    EXPECT_EQ(OpenAndSave(JoinLines(lines, "\n")), sample);

    std::string noFinalLineEnd = sample.substr(0, sample.size() - 2);
    EXPECT_EQ(OpenAndSave(noFinalLineEnd), sample);

    lines.push_back("a 420th line of any length");
    lines.push_back("");
    EXPECT_EQ(OpenAndSave(JoinLines(lines)), sample);
}

// Bytes a save does not keep: the settings constants and repairs, the fixed
// byte 0 of VFO records, the DCS copy, and what the record readers ignore.
TEST(CloneFileRead, SaveWritesTheDocumentedChanges) {
    // One byte pair to alter. A data line is 32 hex digits, that is 16 pairs, and byte counts the
    // pairs from 0. A record fills two lines, so byte 23 of a record is pair 7 of its second line
    // (16 + 7).
    struct Change {
        const char* what;
        int line; // 1-based
        int byte;
        const char* inFile;
        const char* saved;
    };
    const Change changes[] = {
        {"settings constant 0", 2, 0, "00", "A5"},
        {"settings constant 1", 2, 1, "FF", "00"},
        {"settings constant 3", 2, 3, "07", "01"},
        {"channel mode copy", 2, 4, "C8", "00"},
        {"settings constant 7", 2, 7, "12", "00"},
        {"volume 21 repaired", 2, 5, "15", "00"},
        {"squelch 11 repaired", 2, 6, "0B", "00"},
        {"tone burst 4 repaired", 2, 11, "04", "00"},
        {"time-out 16 repaired", 2, 12, "10", "00"},
        {"beep only when exactly 1", 3, 0, "AA", "00"},
        {"scan type not zero", 3, 1, "05", "01"},
        {"access flag not zero", 3, 4, "01", "AA"},
        {"battery type 2 repaired", 3, 11, "02", "00"},
        {"settings line 2 constant 12", 3, 12, "33", "00"},
        {"settings line 2 constant 15", 3, 15, "44", "00"},
        {"VFO byte 0", 4, 0, "00", "80"},
        {"Call byte 0", 6, 0, "FF", "80"},
        {"VFO DCS copy", 4, 15, "00", "20"},
        {"VFO name bytes", 5, 0, "41", "00"},
        {"VFO reserved byte 23", 5, 7, "09", "00"},
        {"Repeater frequency", 8, 5, "46", "45"},
        {"channel DCS copy", 23, 15, "00", "67"},
        {"channel flag bits", 19, 0, "C3", "80"},
        {"channel skip with other bits", 21, 0, "FF", "88"},
        {"channel 25 kHz step", 19, 3, "05", "02"},
        {"channel 10 kHz step", 21, 3, "01", "00"},
        {"first digit of the MHz byte", 19, 4, "F1", "01"},
        {"offset byte 8", 19, 8, "12", "00"},
        {"lower-case tone digits", 21, 12, "0c", "0C"},
        {"name code 0x60 reads as ?", 22, 0, "60", "6A"},
        {"name code below the table", 22, 2, "2F", "00"},
        {"channel reserved byte 23", 20, 7, "01", "00"},
        {"channel reserved byte 31", 20, 15, "AB", "00"},
        {"clock shift 2 is off", 20, 6, "02", "00"},
    };
    const std::vector<std::string> sample = SplitLines(SampleBytes());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each row starts from a fresh copy of the sample, and the same pair is set in the input
        // and in the expected lines. The comparison covers the whole file, so a side effect on
        // another byte fails too.
        std::vector<std::string> inFile = sample;
        SetPair(inFile[change.line - 1], change.byte, change.inFile);
        std::vector<std::string> expected = sample;
        SetPair(expected[change.line - 1], change.byte, change.saved);
        EXPECT_EQ(SplitLines(OpenAndSave(JoinLines(inFile))), expected);
    }
}

TEST(CloneFileRead, StartUpTakesModelAndKindFromTheHeaderAndOpenKeepsThem) {
    const std::string sample = SampleBytes(); // "TQ-380E Clone A"
    // Starts from model 0 and kind 0, both different from the header's E and A, so the values
    // checked below can only come from the file.
    Image startUp = StartUpImage(0, false);
    ASSERT_EQ(DecodeCloneFile(startUp, sample, OpenMode::StartUp), FileResult::Ok);
    EXPECT_EQ(startUp.settings.opbModel, 1);
    EXPECT_TRUE(startUp.CloneKindA);

    // Model 2 and kind 0 disagree with the header on purpose: Open must leave both alone, yet take
    // the rest of the file and clear DataChanged.
    Image opened = StartUpImage(2, false);
    opened.DataChanged = true;
    ASSERT_EQ(DecodeCloneFile(opened, sample, OpenMode::Open), FileResult::Ok);
    EXPECT_EQ(opened.settings.opbModel, 2);
    EXPECT_FALSE(opened.CloneKindA);
    EXPECT_FALSE(opened.DataChanged);
    std::vector<std::string> saved = SplitLines(EncodeCloneFileBytes(opened));
    std::vector<std::string> expected = SplitLines(sample);
    // The header is written from the image, not copied from the opened file. Model 2 gives the
    // letter J and the kind gives 0, while the other 418 lines stay as in the sample.
    expected[0] = "Korvax TQ-380J Clone 0 FileStart";
    EXPECT_EQ(saved, expected);
}

TEST(CloneFileRead, EveryHeaderSelectsItsVariantAndKind) {
    std::vector<std::string> lines = SplitLines(SampleBytes());
    // The position of a letter is its model number: T is 0, E is 1, J is 2 and A is 3. Reordering
    // this array would break the opbModel check below.
    const char letters[] = {'T', 'E', 'J', 'A'};
    for (int variant = 0; variant < 4; ++variant) {
        for (char kind : {'0', 'A'}) {
            lines[0] =
                std::string("Korvax TQ-380") + letters[variant] + " Clone " + kind + " FileStart";
            Image image = StartUpImage();
            ASSERT_EQ(DecodeCloneFile(image, JoinLines(lines), OpenMode::StartUp), FileResult::Ok)
                << lines[0];
            EXPECT_EQ(image.settings.opbModel, variant);
            EXPECT_EQ(image.CloneKindA, kind == 'A');
            EXPECT_EQ(CloneFileHeader(image), lines[0]);
        }
    }
}

TEST(CloneFileRead, EmptyDialerIsAllZAndReadsBackEmpty) {
    Image image = StartUpImage();
    ASSERT_EQ(DecodeCloneFile(image, SampleBytes(), OpenMode::StartUp), FileResult::Ok);
    EXPECT_EQ(image.settings.txtDial[0], "12A*#-");
    EXPECT_EQ(image.settings.txtDial[2], "");
    EXPECT_EQ(EncodeCloneFile(image)[11], std::string(32, 'Z'));
}

TEST(CloneFileRead, RefusesWhatIsNotACloneFileAndChangesNothing) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<std::string(Lines)> make;
        FileResult expected;
    };
    // Keeps the first count lines. The lines arrive by value, so cutting them does not touch the
    // sample that the other cases use.
    auto cut = [](Lines lines, std::size_t count) {
        lines.resize(count);
        return JoinLines(lines);
    };
    // DataError stands for a line of the wrong length or a wrong header or trailer. FileOpenError
    // stands for a file that ends too soon or a record number out of range.
    const Case cases[] = {
        {"a line one short",
         [](Lines l) {
             l[4].pop_back();
             return JoinLines(l);
         },
         FileResult::DataError},
        {"a line one long",
         [](Lines l) {
             l[99] += "0";
             return JoinLines(l);
         },
         FileResult::DataError},
        {"header in other letter case",
         [](Lines l) {
             l[0] = "korvax TQ-380E Clone A FileStart";
             return JoinLines(l);
         },
         FileResult::DataError},
        {"unknown variant letter",
         [](Lines l) {
             l[0] = "Korvax TQ-380X Clone A FileStart";
             return JoinLines(l);
         },
         FileResult::DataError},
        {"trailer with one blank fewer",
         [](Lines l) {
             l[418] = "Korvax TQ-380  Clone  File  End";
             return JoinLines(l);
         },
         FileResult::DataError},
        {"trailer of the right length but other text",
         [](Lines l) {
             l[418] = "Korvax  TQ-380  Clone  File  END";
             return JoinLines(l);
         },
         FileResult::DataError},
        {"lines ended by CR alone", [](Lines l) { return JoinLines(l, "\r"); },
         FileResult::DataError},
        {"a short line before the end of a short file",
         [&](Lines l) {
             l[10] = "short";
             return cut(l, 200);
         },
         FileResult::DataError},
        {"empty file", [](Lines) { return std::string(); }, FileResult::FileOpenError},
        {"ends after line 300", [&](Lines l) { return cut(l, 300); }, FileResult::FileOpenError},
        {"ends after line 418", [&](Lines l) { return cut(l, 418); }, FileResult::FileOpenError},
        {"ends early with a wrong header",
         [&](Lines l) {
             l[0] = "not a header at all, 32 chars...";
             return cut(l, 200);
         },
         FileResult::FileOpenError},
        {"channel TX tone 39",
         [](Lines l) {
             SetPair(l[38], 12, "27");
             return JoinLines(l);
         },
         FileResult::FileOpenError},
        {"channel RX tone 39",
         [](Lines l) {
             SetPair(l[218], 13, "27");
             return JoinLines(l);
         },
         FileResult::FileOpenError},
        {"last channel DCS 104",
         [](Lines l) {
             SetPair(l[416], 14, "68");
             return JoinLines(l);
         },
         FileResult::FileOpenError},
        {"VFO step 19",
         [](Lines l) {
             SetPair(l[3], 3, "13");
             return JoinLines(l);
         },
         FileResult::FileOpenError},
        {"Repeater DCS 104",
         [](Lines l) {
             SetPair(l[7], 14, "68");
             return JoinLines(l);
         },
         FileResult::FileOpenError},
    };
    const Lines sample = SplitLines(SampleBytes());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.make(sample);
        for (OpenMode mode : {OpenMode::Open, OpenMode::StartUp}) {
            // The image gets values the sample would overwrite, so a decoder that filled it while
            // still checking would be caught by the comparison below.
            Image image = StartUpImage(2, false);
            image.MemFlag[7] = true;
            image.MemText[7][ColName] = "KEEP";
            image.settings.txtDial[3] = "999";
            image.DataChanged = true;
            const Image before = image;
            EXPECT_EQ(DecodeCloneFile(image, bytes, mode), c.expected);
            EXPECT_TRUE(test::SameImage(image, before));
        }
    }
}

TEST(CloneFileRead, FileThatCannotBeReadIsAFileOpenError) {
    test::TempDir dir;
    Image image = StartUpImage();
    const Image before = image;
    EXPECT_EQ(ReadCloneFile(image, dir.File("missing.380"), OpenMode::StartUp),
              FileResult::FileOpenError);
    // The path of a directory exists but has no file content to read, and must give the same
    // result as a missing file.
    EXPECT_EQ(ReadCloneFile(image, dir.Path().string(), OpenMode::StartUp),
              FileResult::FileOpenError);
    EXPECT_TRUE(test::SameImage(image, before));

    // The same image is then opened from a real file in the same directory, which shows that the
    // refusals above came from the paths.
    test::WriteBytes(dir.File("sample.380"), SampleBytes());
    EXPECT_EQ(ReadCloneFile(image, dir.File("sample.380"), OpenMode::StartUp), FileResult::Ok);
    EXPECT_EQ(image.MemText[1][ColFreq], "145.0125*");
}

TEST(CloneFileRead, MessagesAndTitle) {
    EXPECT_STREQ(FileResultMessage(FileResult::DataError), "Data Error");
    EXPECT_STREQ(FileResultMessage(FileResult::FileOpenError), "File Open Error");
    EXPECT_EQ(WindowTitle(""), "Korvax TQ-380 Clone Utility");
    // Only the last part of the path goes into the title. With an empty path the separator is left
    // out too.
    EXPECT_EQ(WindowTitle("/home/owner/radios/club.380"), "Korvax TQ-380 Clone Utility - club.380");
}

} // namespace
} // namespace tq
