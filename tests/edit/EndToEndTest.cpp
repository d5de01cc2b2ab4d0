// A channel typed into the dialog, saved as a clone file: the file holds the
// channel's two record lines exactly as the radio wants them.
#include "DialogFixture.h"
#include "files/CloneFile.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace tq::ui {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Every line of a clone file is 32 characters and CR LF.
constexpr std::size_t kLineBytes = 34;

// Line n, counted from 1, without its line end.
std::string Line(const std::string& file, int n) {
    return file.substr((n - 1) * kLineBytes, 32);
}

TEST_F(DialogTest, ATypedChannelReachesTheCloneFile) {
    OpenMemory(5);
    FillEveryField("6");
    ClickOk();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("edit.380")).toStdString();
    ASSERT_EQ(WriteCloneFile(image, path), FileResult::Ok);
    const std::string file = ReadAll(path);
    ASSERT_EQ(file.size(), 419 * kLineBytes);
    // Channel i is on lines 19 + 2i and 20 + 2i. In use and skipped, +Shift,
    // TSQ, 12.5 kHz, 145.0125 MHz, offset 0.6 MHz, tones 8 and 12, DCS 103 twice:
    EXPECT_EQ(Line(file, 29), "880203020145012500006000080C6767");
    // "RPT 1", clock shift on, battery save 2, power mid, lockout off:
    EXPECT_EQ(Line(file, 30), "4B494D54310001000201000000000000");
    EXPECT_EQ(file.substr(29 * kLineBytes - 2, 2), "\r\n");
    EXPECT_EQ(Line(file, 27).substr(0, 2), "00"); // channel 4 stays unused
}

} // namespace
} // namespace tq::ui
