// The backups folder: where it is, how backups are named, that none is ever
// replaced, and the listing the window shows.
#include "CloneFileFixture.h"

#include "files/Backups.h"
#include "files/CloneFile.h"
#include "files/SafeWriteSeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tq {
namespace {

namespace fs = std::filesystem;

// Takes the calendar numbers as written in a file name and turns them into tm's own counting:
// 2026, 12, 18 becomes tm_year 126, tm_mon 11, tm_mday 18.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies; the 0 left by t{}
    // would claim that it does not and could shift a summer time by an hour.
    t.tm_isdst = -1;
    return t;
}

// Takes its tm by value because mktime normalises the one it is given. It reads it as local time,
// and the tests expect the same clock time back in the file name, so they hold in whatever time
// zone they run.
std::time_t Time(std::tm t) {
    return std::mktime(&t);
}

Image SampleImage() {
    Image image = StartUpImage();
    // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions
    // returning void. A failed decode is therefore recorded against the calling test, which still
    // goes on with the returned image.
    EXPECT_EQ(DecodeCloneFile(image, test::SampleBytes(), OpenMode::StartUp), FileResult::Ok);
    return image;
}

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    // Copies the old value before setting the new one, because the pointer from getenv may no
    // longer be valid once the variable changes. The name itself is kept as a bare pointer, so it
    // must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(name, value);
    }
    // Nested objects for one name unwind in reverse order, each putting back what it found. A
    // variable that was not set before is removed again rather than left empty.
    ~ScopedEnv() { Set(name_, old_ ? old_->c_str() : nullptr); }

private:
    // A null value means "remove the variable", which lets a test hide a setting inherited from
    // the environment it runs in.
    static void Set(const char* name, const char* value) {
#ifdef _WIN32
        ::_putenv_s(name, value ? value : ""); // an empty value removes the variable
#else
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
#endif
    }

    const char* name_;
    // Empty when the variable was not set at all, which the destructor must tell apart from one
    // set to an empty string.
    std::optional<std::string> old_;
};

#ifdef _WIN32
TEST(Backups, FolderFromTheVariableElseTheUsersRoamingFolder) {
    {
        ScopedEnv dir("TQ380_BACKUP_DIR", "D:\\b");
        EXPECT_EQ(BackupFolder(), "D:\\b");
    }
    // Removed for the rest of the test, so that a value from the surrounding environment cannot
    // win over the fallback checked below.
    ScopedEnv dir("TQ380_BACKUP_DIR", nullptr);
    ScopedEnv data("APPDATA", "C:\\Users\\u\\AppData\\Roaming");
    EXPECT_EQ(BackupFolder(), "C:\\Users\\u\\AppData\\Roaming\\tq380\\backups");
}
#else
TEST(Backups, FolderFromTheVariableElseTheUsersDataFolder) {
    {
        // Both variables are set here, so the result shows which one takes precedence and not just
        // that the first is read.
        ScopedEnv dir("TQ380_BACKUP_DIR", "/tmp/b");
        ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(BackupFolder(), "/tmp/b");
    }
    // These two stay in force to the end of the test, while the inner blocks change only
    // XDG_DATA_HOME. HOME is fixed so that the expected paths do not depend on the user running
    // the test.
    ScopedEnv dir("TQ380_BACKUP_DIR", nullptr);
    ScopedEnv home("HOME", "/home/u");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(BackupFolder(), "/data/tq380/backups");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(BackupFolder(), "/home/u/.local/share/tq380/backups");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", "relative"); // ignored, as XDG says
        EXPECT_EQ(BackupFolder(), "/home/u/.local/share/tq380/backups");
    }
}
#endif

TEST(Backups, NamedByTimeModelAndWhat) {
    Image image = StartUpImage(1, true);
    const std::tm t = At(2026, 12, 18, 17, 45, 12);
    EXPECT_EQ(BackupFileName(t, image, BackupWhat::Memory), "2026-12-18_174512_TQ-380E_memory.380");
    // The trailing 3 becomes the "-3" before the extension; the call above leaves the number out
    // and gets no suffix.
    EXPECT_EQ(BackupFileName(t, StartUpImage(3), BackupWhat::WrittenAll, 3),
              "2026-12-18_174512_TQ-380A_written-all-3.380");
    for (auto what :
         {BackupWhat::Settings, BackupWhat::Memory, BackupWhat::All, BackupWhat::WrittenSettings,
          BackupWhat::WrittenMemory, BackupWhat::WrittenAll}) {
        // The text goes into file names and is parsed back when listing, so the two functions must
        // stay inverse to each other. A new kind of backup needs adding to this list as well.
        EXPECT_EQ(ParseBackupWhat(BackupWhatText(what)), what);
    }
    // The first argument chooses the written variants, the second stands for settings and the
    // third for memory: true, false, true gives WrittenMemory, and both parts together give
    // WrittenAll.
    EXPECT_EQ(BackupWhatFor(false, true, false), BackupWhat::Settings);
    EXPECT_EQ(BackupWhatFor(true, false, true), BackupWhat::WrittenMemory);
    EXPECT_EQ(BackupWhatFor(true, true, true), BackupWhat::WrittenAll);
}

TEST(Backups, HoldTheSavedBytesAndNeverReplaceAFile) {
    test::TempDir dir;
    const std::string folder = dir.File("new/backups"); // created on the way
    const std::time_t when = Time(At(2026, 12, 18, 17, 45, 12));
    const std::string first = folder + "/2026-12-18_174512_TQ-380T_all.380";

    Image image = SampleImage();
    // Model 0 supplies the "TQ-380T" in the expected names.
    image.settings.opbModel = 0;
    const BackupResult a = WriteBackup(image, BackupWhat::All, folder, when);
    ASSERT_TRUE(a.saved) << a.error;
    EXPECT_EQ(fs::path(a.path), fs::path(first));
    EXPECT_EQ(test::ReadBytes(a.path), EncodeCloneFileBytes(image));

    // Takes number 3 ahead of time, leaving a gap at 2. With the same second used throughout, the
    // next backup fills the gap with -2 and the one after has to step over -3 to -4.
    test::WriteBytes(folder + "/2026-12-18_174512_TQ-380T_all-3.380", "someone else's");
    EXPECT_EQ(fs::path(WriteBackup(image, BackupWhat::All, folder, when).path),
              fs::path(folder + "/2026-12-18_174512_TQ-380T_all-2.380"));
    EXPECT_EQ(fs::path(WriteBackup(image, BackupWhat::All, folder, when).path),
              fs::path(folder + "/2026-12-18_174512_TQ-380T_all-4.380"));
    EXPECT_EQ(test::ReadBytes(folder + "/2026-12-18_174512_TQ-380T_all-3.380"), "someone else's");
    EXPECT_EQ(test::ReadBytes(first), EncodeCloneFileBytes(image));
}

// What another user of a shared backups folder does in the moment after a
// backup's name is created: put something of theirs at the name.
struct Swap {
    // The state is static because the seam is given a plain function, which cannot carry an
    // object. It outlives each case, so the test sets all three members before installing the
    // hook.
    static inline std::string victim;
    static inline bool hardLink = false;
    static inline int times = 0;
    static void AtCreation(const std::string& path) {
        // Counts down so that a set number of creations are disturbed and the next is left alone;
        // otherwise each new name would be lost in turn.
        if (times > 0) {
            --times;
            // The name must be freed first, as creating a link fails where something already
            // exists. A hard link also needs the victim to exist, while a symbolic one may dangle.
            fs::remove(path);
            hardLink ? fs::create_hard_link(victim, path) : fs::create_symlink(victim, path);
        }
    }
};

// A link put at the backup's name after it was created, or there before,
// never takes the bytes to the file it leads to: the backup goes to the next
// free name, and whatever was put in the folder stays as it was put.
#ifndef _WIN32
TEST(Backups, ALinkAtTheNameNeverRedirectsTheBackup) {
    Image image = SampleImage();
    image.settings.opbModel = 0;
    // Encoded from a copy, so that WriteBackup gets the image just as it was set up, whatever
    // encoding does to its argument.
    Image encoded = image;
    const std::string bytes = EncodeCloneFileBytes(encoded);
    const std::time_t when = Time(At(2026, 12, 18, 17, 45, 12));
    const std::string name = "2026-12-18_174512_TQ-380T_memory";
    const struct {
        const char* what;
        bool hardLink;
        int swaps;       // links put in after the creation
        bool linkBefore; // a dangling link at the first name before the backup
    } cases[] = {
        {"symbolic link after the creation", false, 1, false},
        {"hard link after the creation", true, 1, false},
        {"two names lost in turn", false, 2, false},
        {"dangling link there before", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string folder = dir.File("backups");
        fs::create_directories(folder);
        const std::string victim = dir.File("victim.380");
        if (c.linkBefore) {
            // The victim is deliberately not created in this case: opening the name through the
            // link would bring it into being, which the check after the backup would notice.
            fs::create_symlink(victim, folder + "/" + name + ".380");
        } else {
            test::WriteBytes(victim, "the other user's file");
        }
        Swap::victim = victim;
        Swap::hardLink = c.hardLink;
        Swap::times = c.swaps;
        seam::SetAfterNewFileCreated(&Swap::AtCreation);
        const BackupResult result = WriteBackup(image, BackupWhat::Memory, folder, when);
        // Taken out before the first ASSERT, which leaves the test at once on failure and would
        // otherwise keep the hook installed for later tests.
        seam::SetAfterNewFileCreated(nullptr);

        // Each name lost moves the backup on by one. One swap or a link there before gives -2; two
        // swaps lose the plain name and -2, which gives -3.
        const int number = std::max(c.swaps, c.linkBefore ? 1 : 0) + 1;
        ASSERT_TRUE(result.saved) << result.error;
        EXPECT_EQ(result.path, folder + "/" + name + "-" + std::to_string(number) + ".380");
        EXPECT_EQ(test::ReadBytes(result.path), bytes);
        EXPECT_FALSE(fs::is_symlink(result.path));
        if (c.linkBefore) {
            EXPECT_FALSE(fs::exists(victim)); // the dangling link made nothing
        } else {
            // For a hard link this is the telling check, as both names share one file and bytes
            // written through either would show up here.
            EXPECT_EQ(test::ReadBytes(victim), "the other user's file");
        }
        // symlink_status looks at the link itself, where status would follow it to the victim. A
        // hard link shows as a regular file, hence the negated flag below.
        const fs::file_status first = fs::symlink_status(folder + "/" + name + ".380");
        EXPECT_EQ(fs::is_symlink(first), !c.hardLink);
    }
}

#endif

TEST(Backups, AFolderThatCannotBeMadeIsReportedNotThrown) {
    test::TempDir dir;
    test::WriteBytes(dir.File("backups"), "a file in the folder's place");
    // Three ways to fail: a file where the folder should be, a folder below that file, and no
    // folder name at all. The last is spelled std::string() because the elements of the braced
    // list must share one type.
    for (const std::string& folder :
         {dir.File("backups"), dir.File("backups/sub"), std::string()}) {
        const BackupResult result = WriteBackup(SampleImage(), BackupWhat::Memory, folder, 0);
        EXPECT_FALSE(result.saved) << folder;
        EXPECT_FALSE(result.error.empty()) << folder;
        // An empty folder name gives no path to look for in the message. For "backups/sub" the
        // search is for the parent's path, so a message naming either one passes.
        if (!folder.empty()) {
            EXPECT_NE(result.error.find(dir.File("backups")), std::string::npos) << result.error;
        }
    }
    EXPECT_EQ(test::ReadBytes(dir.File("backups")), "a file in the folder's place");
}

TEST(Backups, ListedNewestFirstWithWhatTheyHold) {
    test::TempDir dir;
    const std::string folder = dir.Path().string();
    Image image = SampleImage();
    const int inUse = static_cast<int>(
        std::count(image.MemFlag.begin(), image.MemFlag.begin() + kChannelCount, true));
    // Without a channel in use, the count compared at the end could match by being zero.
    ASSERT_GT(inUse, 0);
    const std::time_t older = Time(At(2026, 1, 2, 3, 4, 5));
    const std::time_t newer = Time(At(2026, 12, 18, 17, 45, 12));
    image.settings.opbModel = 1;
    ASSERT_TRUE(WriteBackup(image, BackupWhat::Settings, folder, older).saved);
    ASSERT_TRUE(WriteBackup(image, BackupWhat::WrittenMemory, folder, newer).saved);
    // Same second, model and kind as the line before, so this one is saved with "-2" and tests the
    // order within one second.
    ASSERT_TRUE(WriteBackup(image, BackupWhat::WrittenMemory, folder, newer).saved);
    // The name is well formed but the contents are not, so it is listed, with -1 for its channels.
    // Its date is the latest, which puts it first.
    test::WriteBytes(folder + "/2026-12-19_000000_TQ-380J_all.380", "not a clone file");
    test::WriteBytes(folder + "/notes.380", "not a backup name");
    test::WriteBytes(folder + "/2026-12-19_000000_TQ-380J_vfo.380", "not a backup name");

    const auto entries = ListBackups(folder);
    // Three saved backups and the unreadable one; the two files whose names do not parse are left
    // out.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].fileName, "2026-12-19_000000_TQ-380J_all.380");
    EXPECT_EQ(entries[0].channelsInUse, -1);
    EXPECT_EQ(entries[1].fileName, "2026-12-18_174512_TQ-380E_written-memory-2.380");
    EXPECT_EQ(entries[2].fileName, "2026-12-18_174512_TQ-380E_written-memory.380");
    EXPECT_EQ(entries[2].date, "2026-12-18 17:45:12");
    EXPECT_EQ(entries[2].model, "TQ-380E");
    EXPECT_EQ(entries[2].what, BackupWhat::WrittenMemory);
    EXPECT_EQ(entries[2].channelsInUse, inUse);
    EXPECT_EQ(fs::path(entries[2].path), fs::path(folder + "/" + entries[2].fileName));
    EXPECT_EQ(entries[3].what, BackupWhat::Settings);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ListBackups(dir.File("absent")).empty());
}

TEST(Backups, NamesAloneListTheFolderWithoutOpeningAFile) {
    test::TempDir dir;
    const std::string folder = dir.Path().string();
    const struct {
        const char* name;
        bool listed;
    } cases[] = {
        {"2026-12-18_174512_TQ-380E_memory.380", true},
        {"2026-12-18_174512_TQ-380E_memory-2.380", true},
        {"2026-12-18_174512_TQ-380E_memory-10.380", true},
        {"2026-12-18_174512_TQ-380A_written-all.380", true},
        {"2026-12-18_174512_TQ-380T_written-all-3.380", true},
        {"2026-12-18_174512_TQ-380J_settings-007.380", true},
        {"2026-12-18_174512_TQ-380X_memory.380", false},     // no such model
        {"2026-12-18_174512_TQ-380E_vfo.380", false},        // no such part
        {"2026-12-18_174512_TQ-380E_memory-.380", false},    // a dash without a number
        {"2026-12-18_174512_TQ-380E_memory-2a.380", false},  // not a number
        {"2026-12-18_174512_TQ-380E_memory.380.bak", false}, // not a clone file
        {"2026-12-18_174512_TQ-380E_.380", false},
        {"2026-12-18-174512_TQ-380E_memory.380", false},
        {"2026-1a-18_174512_TQ-380E_memory.380", false},
        {"2026-12-18_17451_TQ-380E_memory.380", false},
        {"2026-12-18_174512_TQ_380E_memory.380", false},
        {"2026-12-18_174512_TQ-380E-memory.380", false},
        {"notes.380", false},
    };
    std::vector<std::string> listed;
    for (const auto& c : cases) {
        // Not one is a clone file: a list from the names cannot have read them.
        test::WriteBytes(folder + "/" + c.name, "not a clone file");
        if (c.listed) {
            listed.push_back(c.name);
        }
    }
    // A directory with a perfectly good backup name. Its later date would put it at the front if
    // it were listed.
    std::filesystem::create_directory(folder + "/2026-12-19_000000_TQ-380E_all.380");

    std::vector<std::string> names;
    for (const BackupEntry& entry : ListBackupNames(folder)) {
        names.push_back(entry.fileName);
        // Kept distinct from the -1 that marks a file which was opened but could not be read.
        EXPECT_EQ(entry.channelsInUse, kChannelsNotCounted) << entry.fileName;
        EXPECT_EQ(entry.date, "2026-12-18 17:45:12") << entry.fileName;
    }
    // Newest first; in one second the higher number first, as numbers.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "2026-12-18_174512_TQ-380E_memory-10.380",
                         "2026-12-18_174512_TQ-380J_settings-007.380",
                         "2026-12-18_174512_TQ-380T_written-all-3.380",
                         "2026-12-18_174512_TQ-380E_memory-2.380",
                         "2026-12-18_174512_TQ-380E_memory.380",
                         "2026-12-18_174512_TQ-380A_written-all.380",
                     }));
    // Ties the expected list to the table, so that a row added there as listed cannot be forgotten
    // above.
    EXPECT_EQ(names.size(), listed.size());
    EXPECT_EQ(ListBackupNames(folder).back().model, "TQ-380A");
    // Counting is the step that does open the file, and these contents do not decode.
    EXPECT_EQ(CountBackupChannels(folder + "/" + names.front()), -1);
}

} // namespace
} // namespace tq
