// The line under "File Open Error" and "Data Error": which file, and why.
#include "CloneFileFixture.h"

#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "files/FileFailure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {
namespace {

using test::JoinLines;
using test::SampleBytes;
using test::SetPair;
using test::SplitLines;
using Lines = std::vector<std::string>;

TEST(FileFailure, ACloneFileThatIsRefusedSaysWhichLineIsWrong) {
    const auto cut = [](Lines l, std::size_t n) {
        l.resize(n);
        return JoinLines(l);
    };
    const struct {
        std::function<std::string(Lines)> make;
        // An empty file, one that ends early and a record that does not decode give FileOpenError;
        // a wrong line length, header or end line gives DataError.
        FileResult result;
        const char* why;
    } cases[] = {
        {[](Lines) { return std::string(); }, FileResult::FileOpenError, "the file is empty"},
        {[&](Lines l) { return cut(l, 300); }, FileResult::FileOpenError,
         "the file ends after line 300 of 419"},
        {[](Lines l) {
             l[16].pop_back();
             return JoinLines(l);
         },
         FileResult::DataError, "line 17 has 31 characters, not 32"},
        {[](Lines l) { return JoinLines(l, "\r"); }, FileResult::DataError,
         "line 1 has 13826 characters, not 32"},
        {[](Lines l) {
             // Still 32 characters long, so the line passes the length check and is refused for
             // its text. The changed end line below is 32 characters too.
             l[0] = "Korvax TQ-380X Clone A FileStart";
             return JoinLines(l);
         },
         FileResult::DataError, "line 1 is not the header of a TQ-380 clone file"},
        {[](Lines l) {
             l[418] = "Korvax  TQ-380  Clone  File  END";
             return JoinLines(l);
         },
         FileResult::DataError, "line 419 is not the end line of a clone file"},
        {[](Lines l) {
             SetPair(l[38], 12, "27");
             return JoinLines(l);
         },
         FileResult::FileOpenError, "lines 39 and 40 (channel 10) do not decode"},
        {[](Lines l) {
             SetPair(l[7], 14, "68");
             return JoinLines(l);
         },
         FileResult::FileOpenError, "lines 8 and 9 (VFO row 2) do not decode"},
    };
    const Lines sample = SplitLines(SampleBytes());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Image image = StartUpImage();
        std::string why;
        EXPECT_EQ(DecodeCloneFile(image, c.make(sample), OpenMode::StartUp, &why), c.result);
        EXPECT_EQ(why, c.why);
    }
}

TEST(FileFailure, AFileThatCannotBeReadOrWrittenSaysWhy) {
    test::TempDir dir;
    test::WriteBytes(dir.File("sample.380"), SampleBytes());
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // reader that opened the path before checking its kind would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.File("folder"));
    // One byte over the limit, the smallest size that must be refused.
    test::WriteBytes(dir.File("big.csv"), std::string(kChannelsCsvSizeLimit + 1, ','));
    test::WriteBytes(dir.File("locked.380"), SampleBytes());
    ::chmod(dir.File("locked.380").c_str(), 0);
    const bool root = ::geteuid() == 0; // root reads a file of any permissions

    const struct {
        std::string name;
        // The two readers differ on big.csv alone: the CSV reader refuses its size, while the
        // clone reader complains of the first line, with a count that stops at 16384 though the
        // line is far longer.
        const char* cloneFile; // why ReadCloneFile refuses it
        const char* csv;       // why ReadChannelsCsvFile does
    } cases[] = {
        {"missing", "no such file", "no such file"},
        {"fifo", "not a regular file", "not a regular file"},
        {"folder", "a folder, not a regular file", "a folder, not a regular file"},
        {"big.csv", "line 1 has 16384 characters, not 32", "larger than 4 MB"},
        {"locked.380", root ? "" : "permission denied", root ? "" : "permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = StartUpImage();
        std::string why;
        ReadCloneFile(image, dir.File(c.name), OpenMode::StartUp, &why);
        EXPECT_EQ(why, c.cloneFile);
        // Emptied so that the reason compared next cannot be one left behind by the clone reader.
        why.clear();
        ReadChannelsCsvFile(dir.File(c.name), &why);
        EXPECT_EQ(why, c.csv);
    }

    Image image = StartUpImage();
    std::string why;
    EXPECT_EQ(WriteCloneFile(image, dir.File("folder"), &why), FileResult::FileOpenError);
    EXPECT_EQ(why, "a folder, not a regular file");
    // Here the folder of the target is what is absent, so the reason speaks of a folder and not of
    // a file.
    EXPECT_EQ(WriteCloneFile(image, dir.File("absent/new.380"), &why), FileResult::FileOpenError);
    EXPECT_EQ(why, "no such folder");
    // A full disk and a read-only file system are not set up here; the errno values are passed in
    // directly, with a path whose folder exists.
    EXPECT_EQ(WriteFailureCause(dir.File("new.380"), ENOSPC), "no space left on the disk");
    EXPECT_EQ(WriteFailureCause(dir.File("new.380"), EROFS), "read-only file system");
    EXPECT_EQ(FileFailureDetail("club.380", "no such file"), "club.380: no such file");
}

std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces build a string of these two characters; parentheses would mean a count and a
        // fill character. Being a std::string, it keeps zero bytes: 'A' is 00 41 in big-endian
        // order and 41 00 in little-endian.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(FileFailure, AUtf16ChannelListIsReadAsUtf8) {
    const struct {
        std::string bytes;
        // nullopt means the bytes are refused, which is not the same as an empty text: a mark with
        // nothing after it gives "". U+1F600 is stored as the pair D83D DE00 and must come out as
        // one four-byte sequence. Half a pair is refused at the end of the text, before another
        // character, or when the second half comes first.
        std::optional<std::string> utf8;
    } cases[] = {
        {Utf16(u"Location,Name", false), "Location,Name"},
        {Utf16(u"Location,Name", true), "Location,Name"},
        {Utf16(u"caf\u00e9 \u4e00", false), "caf\xC3\xA9 \xE4\xB8\x80"},
        {Utf16(u"\U0001F600", true), "\xF0\x9F\x98\x80"},
        {Utf16(u"", false), ""},
        {"Location,Name", "Location,Name"},                     // no mark: as it is
        {"\xEF\xBB\xBFLocation", "\xEF\xBB\xBFLocation"},       // UTF-8's mark: the CSV reader's
        {Utf16(u"A", false) + "B", std::nullopt},               // an odd byte
        {Utf16(std::u16string(1, 0xD83D), true), std::nullopt}, // half a pair
        {Utf16(std::u16string{0xDE00, u'A'}, false), std::nullopt},
        {Utf16(std::u16string{0xD83D, u'A'}, false), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
    }

    // The whole list, as a spreadsheet saves "Unicode text", imports as the
    // UTF-8 one does; broken UTF-16 is refused saying so.
    test::TempDir dir;
    Image sample = StartUpImage();
    ASSERT_EQ(DecodeCloneFile(sample, SampleBytes(), OpenMode::StartUp), FileResult::Ok);
    const std::string csv = ExportChannelsCsv(sample);
    // Widens the list byte by byte, which is correct UTF-16 only while the exported text is plain
    // ASCII.
    test::WriteBytes(dir.File("list.csv"), Utf16(std::u16string(csv.begin(), csv.end()), false));
    EXPECT_EQ(ReadChannelsCsvFile(dir.File("list.csv")), csv);
    // The mark, eight two-byte units and one stray byte make 19 bytes, an odd number, so the last
    // unit is incomplete.
    test::WriteBytes(dir.File("broken.csv"), Utf16(u"Location", false) + "x");
    std::string why;
    EXPECT_EQ(ReadChannelsCsvFile(dir.File("broken.csv"), &why), std::nullopt);
    EXPECT_EQ(why, "UTF-16: save it as UTF-8");
}

} // namespace
} // namespace tq
