// Saving clone files: the bytes on disk, and that a failed save never costs
// the user the previous file.
#include "CloneFileFixture.h"

#include "files/CloneFile.h"

#include <gtest/gtest.h>

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace tq {
namespace {

namespace fs = std::filesystem;

Image SampleImage() {
    Image image = StartUpImage();
    // An expectation rather than an assertion, because gtest's fatal assertions can only be used
    // in functions that return void.
    EXPECT_EQ(DecodeCloneFile(image, test::SampleBytes(), OpenMode::StartUp), FileResult::Ok);
    return image;
}

TEST(CloneFileSave, WritesTheSampleBackWithCrLfAndClearsDataChanged) {
    test::TempDir dir;
    Image image = SampleImage();
    // Set by hand so that the check after the save shows the save itself clearing it.
    image.DataChanged = true;
    ASSERT_EQ(WriteCloneFile(image, dir.File("a.380")), FileResult::Ok);
    EXPECT_FALSE(image.DataChanged);
    EXPECT_EQ(test::ReadBytes(dir.File("a.380")), test::SampleBytes());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.380"}); // no temporary left
}

// A save over a file already there, named as the command line names it:
// relative to the working folder, and in Japanese.
TEST(CloneFileSave, ReplacesAnExistingFileNamedRelativelyOrInJapanese) {
    test::TempDir dir;
    // The working folder belongs to the whole process, so it is put back at the end; later tests
    // would otherwise run inside a temporary folder.
    const fs::path previousFolder = fs::current_path();
    fs::current_path(dir.Path());
    Image empty = StartUpImage();
    NewImage(empty);
    const Image sample = SampleImage();
    for (const std::string name : {"club.380", "\xE7\x84\xA1\xE7\xB7\x9A.380"}) {
        SCOPED_TRACE(name);
        // Each pass saves copies, since a successful save changes the image by clearing
        // DataChanged and the originals are needed for the next name.
        Image first = empty;
        Image second = sample;
        ASSERT_EQ(WriteCloneFile(first, name), FileResult::Ok);
        // The first save creates the file and this one replaces it. The two images differ, so
        // rereading the sample shows that the second save took effect.
        ASSERT_EQ(WriteCloneFile(second, name), FileResult::Ok);
        Image reread = StartUpImage();
        EXPECT_EQ(ReadCloneFile(reread, name, OpenMode::StartUp), FileResult::Ok);
        EXPECT_EQ(EncodeCloneFileBytes(reread), test::SampleBytes());
    }
    fs::current_path(previousFolder);
    EXPECT_EQ(dir.Names().size(), 2u); // the two files, no temporary left
}

#ifndef _WIN32
TEST(CloneFileSave, ReplacesThroughALinkAndKeepsPermissions) {
    test::TempDir dir;
    test::WriteBytes(dir.File("real.380"), "old");
    fs::permissions(dir.File("real.380"), fs::perms::owner_read | fs::perms::owner_write);
    // The link text is relative and is resolved from the link's own folder, not from the working
    // folder.
    fs::create_symlink("real.380", dir.File("link.380"));
    Image image = SampleImage();
    ASSERT_EQ(WriteCloneFile(image, dir.File("link.380")), FileResult::Ok);
    // Renaming a new file onto the link's name would turn the link into a regular file; the save
    // has to replace the file it points to.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.380")));
    EXPECT_EQ(test::ReadBytes(dir.File("real.380")), test::SampleBytes());
    EXPECT_EQ(fs::status(dir.File("real.380")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
#endif

TEST(CloneFileSave, TargetThatCannotBeWrittenIsAFileOpenError) {
    test::TempDir dir;
    fs::create_directory(dir.File("folder.380"));
    // Two ways to fail: the parent folder is missing, or a folder already has the target's name.
    for (const std::string& target : {dir.File("no-such-folder/a.380"), dir.File("folder.380")}) {
        SCOPED_TRACE(target);
        Image image = SampleImage();
        image.DataChanged = true;
        EXPECT_EQ(WriteCloneFile(image, target), FileResult::FileOpenError);
        // The flag must survive a failed save, or the unsaved changes would be taken for saved
        // ones.
        EXPECT_TRUE(image.DataChanged);
    }
    EXPECT_TRUE(fs::is_directory(dir.File("folder.380")));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"folder.380"});
}

#ifndef _WIN32
// A disk that fills up in the middle of the write: the file-size limit makes
// the write fail after a few kilobytes, as a full disk would.
TEST(CloneFileSave, SaveFailingMidwayLeavesThePreviousFileIntact) {
    test::TempDir dir;
    const std::string target = dir.File("club.380");
    const std::string previous = test::SampleBytes();
    test::WriteBytes(target, previous);

    Image image = StartUpImage();
    // A new image differs from the sample already on disk, so even a partial overwrite would show
    // in the comparison at the end.
    NewImage(image);
    image.DataChanged = true;

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the handler are restored, because
    // both would also affect anything else the test program writes.
    const FileResult result = WriteCloneFile(image, target);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, FileResult::FileOpenError);
    EXPECT_TRUE(image.DataChanged);
    EXPECT_EQ(test::ReadBytes(target), previous);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"club.380"});
}
#endif

TEST(CloneFileSave, OverlongDialerTextStillMakesAFileThatOpens) {
    Image image = SampleImage();
    // Forty digits go in and the encoder keeps 32, on line index 13. The file is then decoded
    // again to show that the shortened line is accepted.
    image.settings.txtDial[4] = std::string(40, '7');
    const std::vector<std::string> lines = EncodeCloneFile(image);
    EXPECT_EQ(lines[13], std::string(32, '7'));
    Image reopened = StartUpImage();
    EXPECT_EQ(DecodeCloneFile(reopened, EncodeCloneFileBytes(image), OpenMode::StartUp),
              FileResult::Ok);
}

} // namespace
} // namespace tq
