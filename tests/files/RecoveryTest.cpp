// Recovery copies and write records: where they live, that they come back
// as written, that a copy belongs to its process for as long as that runs,
// that a sudden end during a write leaves the previous copy whole, and
// which writes count as interrupted.
#include "files/Recovery.h"
#include "files/CloneFile.h"
#include "files/SafeWrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tq {
namespace {

namespace fs = std::filesystem;

// Holds one environment variable at a given value, or unset when value is nullptr, for the life of
// the object. The environment belongs to the whole process, so without the restore in the
// destructor one case would leak into the next test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string because the pointer from getenv may no longer be valid once
            // setenv or unsetenv changes the variable.
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was unset before is unset again rather than set to an empty value, since the
    // two can be told apart by getenv.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Reads the whole file in binary, so line ends are compared as they are on disk. A file that
// cannot be opened gives an empty string, not an error.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The clone file of an image with one channel named name.
std::string CloneBytes(const std::string& name, int variant = 1) {
    Image image = StartUpImage(variant, false);
    image.MemFlag[9] = true;
    image.MemValue[9][ColFreq] = 145.5;
    image.MemText[9][ColFreq] = "145.5000";
    image.MemText[9][ColName] = name;
    return EncodeCloneFileBytes(image);
}

// A process id that no process has: a child that has ended and been reaped.
ProcessMark EndedProcess() {
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes output buffers inherited from the parent. Waiting for it matters: an ended child
    // keeps its process id until it is reaped.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // The start mark "1" is made up. It goes with the id because an id alone can be given to a
    // later process.
    return {static_cast<long>(child), "1"};
}

// Gives each test its own temporary root. The recovery folder below it is only named, not created:
// WriteRecoveryCopy has to make it, and a test that places files by hand must create it first.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string; afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "tq380-recovery-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = (root / "recovery").string();
    }
    void TearDown() override { fs::remove_all(root); }

    // The default time is fixed so that a test can compare it after reading back; the kill test
    // passes its loop counter instead.
    RecoveryRecord Record(const ProcessMark& process, std::time_t when = 1766178840) const {
        return {"/home/owner/club.380", 1, true, when, process};
    }

    fs::path root;
    std::string folder;
};

TEST(RecoveryFolder, FromTheVariableElseTheUsersStateFolder) {
    struct Case {
        const char* variable;
        const char* state;
        const char* home;
        std::string expected;
    };
    // The rows go down the order of precedence: the program's own variable wins, then an absolute
    // state folder, then the home folder. In the first row all three are set and only the first
    // counts.
    const Case cases[] = {
        {"/srv/recovery", "/state", "/home/u", "/srv/recovery"},
        {nullptr, "/state", "/home/u", "/state/tq380/recovery"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/state/tq380/recovery"},
        {nullptr, "relative", "/home/u", "/home/u/.local/state/tq380/recovery"}, // XDG: ignored
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // All three variables are set or unset in every pass, so the result never depends on the
        // environment the suite was started in. They are restored at the end of the pass.
        ScopedEnv variable("TQ380_RECOVERY_DIR", c.variable);
        ScopedEnv state("XDG_STATE_HOME", c.state);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(RecoveryFolder(), c.expected) << (c.state ? c.state : "(no state folder)");
    }
}

TEST_F(Recovery, ACopyComesBackAsWrittenAndGoesWithItsRecord) {
    const ProcessMark gone = EndedProcess();
    const std::string bytes = CloneBytes("CLUB");
    std::string error;
    ASSERT_TRUE(WriteRecoveryCopy(folder, "window-1", bytes, Record(gone), error)) << error;

    const std::vector<FoundCopy> copies = ListRecoveryCopies(folder);
    // An assertion, not an expectation, because the next line indexes the list.
    ASSERT_EQ(copies.size(), 1u);
    const FoundCopy& copy = copies[0];
    EXPECT_EQ(copy.id, "window-1");
    EXPECT_EQ(Bytes(copy.path), bytes);
    EXPECT_TRUE(copy.hasRecord);
    EXPECT_TRUE(copy.decodes);
    EXPECT_FALSE(copy.running);
    EXPECT_EQ(copy.record.file, "/home/owner/club.380");
    EXPECT_EQ(copy.record.model, 1);
    EXPECT_TRUE(copy.record.kindA);
    EXPECT_EQ(copy.record.when, 1766178840);
    EXPECT_EQ(copy.record.process, gone);

    EXPECT_TRUE(RemoveRecoveryCopy(folder, "window-1"));
    EXPECT_TRUE(ListRecoveryCopies(folder).empty());
    // Looks at the folder itself, which must still exist but hold neither copy nor record. The
    // listing just before also drops a record whose copy is gone, so this is the state after both
    // calls.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Recovery, ACopyBelongsToItsProcessForAsLongAsThatRuns) {
    const ProcessMark self = ThisProcess();
    ProcessMark reused = self; // the same id, given to a process that started later
    // Appending a character gives a start mark that surely differs while the id stays that of this
    // live process, so a check by id alone would wrongly report the copy as running.
    reused.started = self.started + "0";
    struct Case {
        const char* id;
        ProcessMark process;
        bool running;
    };
    // The ids start with a, b and c because the loop below compares by position: the listing has
    // to return the copies in this order.
    const Case cases[] = {
        {"a-self", self, true},
        {"b-ended", EndedProcess(), false},
        {"c-reused", reused, false},
    };
    std::string error;
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteRecoveryCopy(folder, c.id, CloneBytes(c.id), Record(c.process), error));
    }
    const std::vector<FoundCopy> copies = ListRecoveryCopies(folder);
    ASSERT_EQ(copies.size(), std::size(cases));
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].id, cases[i].id);
        EXPECT_EQ(copies[i].running, cases[i].running) << cases[i].id;
    }
    EXPECT_TRUE(ProcessRunning(self));
    EXPECT_NE(RecoveryId(self), RecoveryId(EndedProcess()));
}

TEST_F(Recovery, AnUnreadableCopyIsSetAsideWholeNeverDeleted) {
    std::string error;
    const std::string garbage = "not a clone file\r\n";
    ASSERT_TRUE(WriteRecoveryCopy(folder, "window-7", garbage, Record(EndedProcess()), error));
    // One of that name is there already: the new one takes the next name.
    fs::create_directories(fs::path(folder) / "unreadable");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the folder is listed.
    std::ofstream(fs::path(folder) / "unreadable" / "window-7.380") << "earlier";

    const std::vector<FoundCopy> copies = ListRecoveryCopies(folder);
    // One copy only: the file of the same name in the subfolder "unreadable" is not offered as a
    // recovery copy.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FALSE(copies[0].decodes);
    // Returns the path the copy was moved to, and an empty string on failure. As window-7.380 is
    // taken there, the copy becomes window-7-2.380, and its record follows under the same new
    // name.
    const std::string kept = SetAsideRecoveryCopy(folder, "window-7", error);
    ASSERT_FALSE(kept.empty()) << error;
    EXPECT_EQ(fs::path(kept), fs::path(folder) / "unreadable" / "window-7-2.380");
    EXPECT_EQ(Bytes(kept), garbage);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "unreadable" / "window-7-2.info"));
    EXPECT_EQ(Bytes(fs::path(folder) / "unreadable" / "window-7.380"), "earlier");
    EXPECT_TRUE(ListRecoveryCopies(folder).empty());
}

TEST_F(Recovery, HalfWrittenOrHalfRemovedPairs) {
    fs::create_directories(folder);
    // The program ended between the first copy and its record: still offered.
    std::ofstream(fs::path(folder) / "window-3.380", std::ios::binary) << CloneBytes("LONE");
    // ... between removing a copy and its record: the record goes.
    std::ofstream(fs::path(folder) / "window-4.info") << "pid=4\n";
    // Listing also tidies up: it offers window-3, which has no record, and deletes window-4.info,
    // which has no copy.
    const std::vector<FoundCopy> copies = ListRecoveryCopies(folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].id, "window-3");
    EXPECT_FALSE(copies[0].hasRecord);
    EXPECT_TRUE(copies[0].decodes);
    // Without a record there is no process to ask about, so the copy counts as not running and can
    // be offered.
    EXPECT_FALSE(copies[0].running);
    EXPECT_EQ(copies[0].record.model, 1); // from the copy's header
    EXPECT_TRUE(copies[0].record.file.empty());
    EXPECT_FALSE(fs::exists(fs::path(folder) / "window-4.info"));
}

// A process writing copies over and over is killed at many moments: what it
// leaves is always one whole copy, the old or the new, with a record.
TEST_F(Recovery, AKillDuringAWriteLeavesThePreviousCopyWhole) {
    const std::string first = CloneBytes("FIRST");
    const std::string second = CloneBytes("SECOND");
    std::string error;
    // A whole copy exists before the first kill, so even a child killed before it finishes any
    // write must leave one behind.
    ASSERT_TRUE(WriteRecoveryCopy(folder, "window-9", first, Record(EndedProcess()), error));
    // The pause before each kill varies so that it lands at different points of a write: round 0
    // waits 300 microseconds, round 7 waits 300 + 3619, and round 8 wraps round to 300 + 136.
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string childError;
            // The loop has no end; only the kill stops the child, and SIGKILL cannot be caught, so
            // no cleanup code runs. The child therefore never returns into the test framework.
            for (long i = 0;; ++i) {
                // Alternates the contents, starting with the second at i = 0, so that a mix of old
                // and new bytes would match neither string.
                WriteRecoveryCopy(folder, "window-9", i % 2 ? first : second,
                                  Record(ThisProcess(), i), childError);
            }
        }
        ::usleep(static_cast<useconds_t>(300 + round * 517 % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for, so nothing is writing while the folder is read.
        const std::vector<FoundCopy> copies = ListRecoveryCopies(folder);
        // A temporary file left by the killed write must not be listed as a second copy.
        ASSERT_EQ(copies.size(), 1u) << "round " << round;
        EXPECT_TRUE(copies[0].decodes) << "round " << round;
        EXPECT_TRUE(copies[0].hasRecord) << "round " << round;
        const std::string left = Bytes(copies[0].path);
        EXPECT_TRUE(left == first || left == second) << "round " << round;
    }
}

TEST_F(Recovery, RecordsReadBackAndKeepUnknownKeysOut) {
    const RecoveryRecord record = Record({4242, "99"});
    // The unknown key is appended to a valid record and must be skipped without making the record
    // unreadable.
    const auto parsed = ParseRecoveryRecord(RecoveryRecordText(record) + "later-key=x\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->file, record.file);
    EXPECT_EQ(parsed->process, record.process);
    EXPECT_EQ(parsed->when, record.when);
    // A name with a line break cannot be one line: it is not kept.
    RecoveryRecord odd = record;
    odd.file = "/a\nb.380";
    // Only the file name is lost; the rest of the record still parses, which is why the result can
    // be dereferenced.
    EXPECT_EQ(ParseRecoveryRecord(RecoveryRecordText(odd))->file, "");
    // Each of these makes the whole record refused: no text, no process id, model 9 beside a good
    // id, and an id that is not a number.
    for (const char* bad : {"", "file=x\n", "pid=12\nmodel=9\n", "pid=abc\n"}) {
        EXPECT_FALSE(ParseRecoveryRecord(bad)) << bad;
    }
}

// Adds a backups folder under the same temporary root. Write records are kept beside the backup
// they describe, so each helper works from the backup's path.
class WriteRecords : public Recovery {
protected:
    std::string Backup(const char* name) {
        fs::create_directories(root / "backups");
        const std::string path = (root / "backups" / name).string();
        std::ofstream(path, std::ios::binary) << CloneBytes("SENT");
        return path;
    }
    // A record as a process that is gone left it.
    void LeaveRecord(const std::string& backup, BackupWhat what, std::time_t started,
                     std::time_t ended = 0) {
        WriteRecord record;
        record.what = what;
        record.started = started;
        record.process = EndedProcess();
        record.ended = ended;
        // An end time of 0 stands for a write that never ended, and then there is no outcome
        // either.
        record.outcome = ended ? "done" : "";
        ASSERT_TRUE(WriteFileReplacing(WriteRecordPath(backup), WriteRecordText(record)));
    }
    // Returns the ids in the order of the listing, so that comparisons check the order as well.
    std::vector<std::string> Interrupted() {
        std::vector<std::string> ids;
        for (const InterruptedWrite& write : ListInterruptedWrites((root / "backups").string())) {
            ids.push_back(write.id);
        }
        return ids;
    }
};

TEST_F(WriteRecords, OnlyAWriteThatBeganAndNeverEndedInAProcessThatIsGoneIsInterrupted) {
    const std::string older = Backup("2026-12-19_211400_TQ-380E_written-all.380");
    const std::string newer = Backup("2026-12-19_221400_TQ-380E_written-memory.380");
    const std::string ended = Backup("2026-12-19_231400_TQ-380E_written-all.380");
    const std::string running = Backup("2026-12-19_231500_TQ-380E_written-all.380");
    LeaveRecord(older, BackupWhat::WrittenAll, 100);
    LeaveRecord(newer, BackupWhat::WrittenMemory, 200);
    LeaveRecord(ended, BackupWhat::WrittenAll, 300, 301);
    // Recorded through the real call by this test process, which is alive, so it must not count as
    // interrupted although it has no end yet.
    ASSERT_TRUE(RecordWriteStarted(running, BackupWhat::WrittenAll, "tq380ctl"));

    // Newest first: the write of 22:14 comes before that of 21:14. The ended and the running one
    // are missing.
    EXPECT_EQ(Interrupted(), (std::vector<std::string>{"2026-12-19_221400_TQ-380E_written-memory",
                                                       "2026-12-19_211400_TQ-380E_written-all"}));
    // Taken by value, since the list it comes from is a temporary.
    const InterruptedWrite first = ListInterruptedWrites((root / "backups").string())[0];
    EXPECT_EQ(first.record.backup, newer);
    EXPECT_EQ(first.record.what, BackupWhat::WrittenMemory);
    EXPECT_EQ(WrittenPartText(first.record.what), "memory");

    // The running write ends, the older one is dealt with: neither is offered.
    EXPECT_TRUE(RecordWriteEnded(running, "Communication Error"));
    EXPECT_TRUE(SettleInterruptedWrite(older));
    EXPECT_EQ(Interrupted(),
              (std::vector<std::string>{"2026-12-19_221400_TQ-380E_written-memory"}));
    const auto text = Bytes(WriteRecordPath(running));
    // The search includes the line break, so the outcome must end exactly there.
    EXPECT_NE(text.find("outcome=Communication Error\n"), std::string::npos) << text;
    EXPECT_NE(text.find("program=tq380ctl\n"), std::string::npos) << text;
    // The records are hidden beside the backups, which stay as they were.
    EXPECT_EQ(fs::path(WriteRecordPath(older)).filename(),
              ".2026-12-19_211400_TQ-380E_written-all.380.write");
    // Four backups, not eight: the records lying beside them are not taken for backups.
    EXPECT_EQ(ListBackups((root / "backups").string()).size(), 4u);
    EXPECT_EQ(Bytes(older), CloneBytes("SENT"));
}

} // namespace
} // namespace tq
