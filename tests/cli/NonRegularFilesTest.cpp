// tq380ctl meeting files that are not plain files: a FIFO given as input or
// output, standard output as the export's target, a file-size limit.
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tq {
namespace {

using testsupport::ReadBytes;
using testsupport::ToolRun;
using testsupport::WriteBytes;

const std::string kSample = std::string(TQ_FIXTURE_DIR) + "/sample.380";

class SpecialFiles : public testing::Test {
protected:
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    QStringList Names() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir_;
};

#ifndef _WIN32
// A FIFO opened for reading waits for a writer that never comes; each run is
// given far less time than that would take, and a run cut off counts as -1.
TEST_F(SpecialFiles, FifoIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(File("fifo.380").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(File("fifo.csv").c_str(), 0644), 0);
    const std::vector<std::vector<std::string>> lines = {
        {"show", File("fifo.380")},
        {"convert", File("fifo.380"), "-o", File("out.380")},
        {"import", kSample, File("fifo.csv"), "-o", File("out.380")},
        {"convert", kSample, "-o", File("fifo.380")},
        {"export", kSample, "-o", File("fifo.csv")},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line[0] + " " + line[1] + " " + line.back());
        const ToolRun run = testsupport::RunProgram(QStringLiteral(TQ380CTL), line, 10000);
        EXPECT_EQ(run.status, 4);
        const auto fifo = std::find_if(line.begin(), line.end(), [](const std::string& arg) {
            return arg.find("/fifo.") != std::string::npos;
        });
        EXPECT_EQ(run.err, "File Open Error\n" + *fifo + ": not a regular file\n");
    }
    EXPECT_EQ(Names(), QStringList({"fifo.380", "fifo.csv"})); // both still FIFOs, nothing made
    struct stat info {};
    ASSERT_EQ(::lstat(File("fifo.380").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
#endif

TEST_F(SpecialFiles, ExportToDashWritesStandardOutput) {
    ASSERT_EQ(testsupport::RunProgram(QStringLiteral(TQ380CTL),
                                      {"export", kSample, "-o", File("list.csv")})
                  .status,
              0);
    const ToolRun run =
        testsupport::RunProgram(QStringLiteral(TQ380CTL), {"export", kSample, "-o", "-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadBytes(File("list.csv")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
}

#ifndef _WIN32
// Past the limit the system would end the program by SIGXFSZ halfway through
// the write (status 153, no message, the temporary left behind); the save
// instead fails like any other write.
TEST_F(SpecialFiles, FileSizeLimitIsAFileOpenErrorWithNothingLeft) {
    WriteBytes(File("club.380"), "old");
    const ToolRun run = testsupport::RunProgram(
        QStringLiteral("/bin/sh"),
        {"-c", "ulimit -f 8 && exec \"$0\" new -o \"$1\"", TQ380CTL, File("club.380")});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, "File Open Error\n" + File("club.380") + ": file too large\n");
    EXPECT_EQ(ReadBytes(File("club.380")), "old");
    EXPECT_EQ(Names(), QStringList({"club.380"}));
}
#endif

} // namespace
} // namespace tq
