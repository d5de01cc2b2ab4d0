// The port file beside the program or in the user's folder, and the window
// placement written on close.
#include "files/PortFile.h"
#include "WindowFixture.h"

#include <QSettings>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tq::ui::test {
namespace {

// Checks how the port number gets in and out of TQ-380.ini and how the window's placement is
// stored on close. Reading and writing both try the program folder first and then the user's
// folder, and reading gives 1 when neither has a usable file. The helpers work on raw bytes, so
// the tests see the exact "\r\n" ending, and a file that cannot be opened reads as an empty
// string. Window tests go through Load, which reads the port, and close, which writes it.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An output stream does not create folders, so the parent is made first. The stream is a
// temporary, closed at the end of its statement, so the text is on disk before the caller reads
// it.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct PortCase {
    // This ends the generated test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* content;
    int port;
};
// GoogleTest finds this by argument type and shows the content of a failing case instead of the
// bytes of the struct.
void PrintTo(const PortCase& c, std::ostream* os) {
    *os << '"' << c.content << '"';
}

class PortNumberTest : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortNumberTest, ValidNumbersOnly) {
    EXPECT_EQ(ParsePortNumber(GetParam().content), GetParam().port);
}

// A number out of range gives 1 and is not moved to the nearest limit: 14 stays 14, but 15 gives
// 1. Leading spaces and text after the number are accepted. 100000000014 does not fit an int and
// gives 1, although it ends in 14.
INSTANTIATE_TEST_SUITE_P(
    PortFile, PortNumberTest,
    ::testing::Values(PortCase{"Highest", "14\r\n", 14}, PortCase{"AboveTheHighest", "15\r\n", 1},
                      PortCase{"Zero", "0\r\n", 1}, PortCase{"NoNumber", "garbage", 1},
                      PortCase{"Empty", "", 1}, PortCase{"LeadingSpace", " 7", 7},
                      PortCase{"TextAfterTheNumber", "3 trailing", 3},
                      PortCase{"Negative", "-3", 1},
                      PortCase{"TooLongForAnInt", "100000000014", 1}),
    [](const auto& info) { return std::string(info.param.name); });

class PortFileTest : public WindowFixture {};

TEST_F(PortFileTest, ThePortFileBesideTheProgramWins) {
    WriteAll(state.configDir / "TQ-380.ini", "9\r\n");
    EXPECT_EQ(ReadPortFile(state.programDir, state.configDir), 9);
    // The user's file with 9 stays in place, so a result of 14 shows precedence and not mere
    // absence.
    WriteAll(state.programDir / "TQ-380.ini", "14\r\n");
    EXPECT_EQ(ReadPortFile(state.programDir, state.configDir), 14);
    EXPECT_EQ(ReadPortFile(state.programDir / "missing", state.configDir / "missing"), 1);
}

#ifndef _WIN32
// A FIFO under the port file's name has no writer and no reader: opening it
// plainly would hold the program at start and at close.
TEST_F(PortFileTest, AFifoIsNoPortFile) {
    // Both folders get a FIFO, so neither reading nor writing has a usable place to fall back to.
    for (const auto& dir : {state.programDir, state.configDir}) {
        std::filesystem::create_directories(dir);
        ASSERT_EQ(::mkfifo((dir / "TQ-380.ini").c_str(), 0600), 0);
    }
    EXPECT_EQ(ReadPortFile(state.programDir, state.configDir), 1);
    const PortFileWritten written = WritePortFile(state.programDir, state.configDir, 6);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, "not a regular file");

    // Only the user's folder is freed. The FIFO in the program folder remains, so the write must
    // pass over it and land here.
    std::filesystem::remove(state.configDir / "TQ-380.ini");
    EXPECT_TRUE(WritePortFile(state.programDir, state.configDir, 6).ok);
    EXPECT_EQ(ReadAll(state.configDir / "TQ-380.ini"), "6\r\n");
    EXPECT_EQ(ReadPortFile(state.programDir, state.configDir), 6);
}
#endif

TEST_F(PortFileTest, WindowReadsItAtLoadAndWritesItOnClose) {
    WriteAll(state.programDir / "TQ-380.ini", "14\r\n");
    frmMain& window = Load();
    EXPECT_EQ(state.CommPort, 14);
    // Only the value in memory changes here; the file still says 14 until the window closes.
    state.CommPort = 6;
    window.close();
    EXPECT_EQ(ReadAll(state.programDir / "TQ-380.ini"), "6\r\n");
}

TEST_F(PortFileTest, UnwritableProgramFolderFallsBackToTheUserFolder) {
    // The missing program folder is not created for the file; the write goes on to the user's
    // folder and reports that path.
    const PortFileWritten written =
        WritePortFile(state.programDir / "not-there", state.configDir, 12);
    EXPECT_TRUE(written.ok);
    EXPECT_EQ(written.path, state.configDir / "TQ-380.ini");
    EXPECT_EQ(ReadAll(state.configDir / "TQ-380.ini"), "12\r\n");
    EXPECT_EQ(ReadPortFile(state.programDir / "not-there", state.configDir), 12);

    // A plain file where the folders should be makes both places unwritable,
    // even for root.
    WriteAll(state.programDir / "blocker", "");
    const PortFileWritten failed =
        WritePortFile(state.programDir / "blocker", state.programDir / "blocker" / "config", 12);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
}

TEST_F(PortFileTest, PlacementIsWrittenInTwips) {
    frmMain& window = Load();
    window.show();
    window.setGeometry(30, 45, 600, 400);
    window.close();
    // The file is read only after close, because closing is what writes the placement.
    QSettings stored(state.placementFile, QSettings::IniFormat);
    const double twipsPerPixel = 1440.0 / window.logicalDpiX();
    // The stored size includes the window frame, so it is compared with frameGeometry and not with
    // the 600 by 400 set above. One twip is allowed for rounding.
    EXPECT_NEAR(stored.value("Settings/MainWidth").toInt(),
                window.frameGeometry().width() * twipsPerPixel, 1);
    EXPECT_NEAR(stored.value("Settings/MainHeight").toInt(),
                window.frameGeometry().height() * twipsPerPixel, 1);
    // The position is only checked for presence, since a window manager may put the window
    // elsewhere than asked.
    EXPECT_TRUE(stored.contains("Settings/MainLeft"));
    EXPECT_TRUE(stored.contains("Settings/MainTop"));
}

TEST_F(PortFileTest, ClosingMinimizedWritesThePortFileButNoPlacement) {
    frmMain& window = Load();
    window.showMinimized();
    // If the platform did not minimize the window, the missing placement below would prove
    // nothing.
    ASSERT_TRUE(window.isMinimized());
    window.close();
    // No port file existed at load, so the default of 1 is what gets written.
    EXPECT_EQ(ReadAll(state.programDir / "TQ-380.ini"), "1\r\n");
    QSettings stored(state.placementFile, QSettings::IniFormat);
    EXPECT_FALSE(stored.contains("Settings/MainLeft"));
    EXPECT_FALSE(stored.contains("Settings/MainWidth"));
}

} // namespace
} // namespace tq::ui::test
