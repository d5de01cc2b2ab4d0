// Saving onto what is not a plain writable file: each kind of target is either
// refused and left exactly as it was, or written as the shell's > would write
// it; no temporary file is ever left behind. Each save runs in a child process,
// so that a save that blocks fails on an alarm instead of hanging the suite,
// and so that one can run as another user or under a file-size limit.
#include "CloneFileFixture.h"

#include "files/CloneFile.h"
#include "tests/support/OtherUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tq {
namespace {

namespace fs = std::filesystem;

enum class RunAs {
    ThisUser,
    UserWhoIsNotRoot, // as root: the child drops to nobody
    SizeLimit,        // a file-size limit far below the file
};

using testsupport::Account;
using testsupport::Nobody;

// The save's FileResult, or 100 + the signal that ended the child.
int SaveInChild(const std::string& target, RunAs runAs) {
    Image image = StartUpImage();
    EXPECT_EQ(DecodeCloneFile(image, test::SampleBytes(), OpenMode::StartUp), FileResult::Ok);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        if (runAs == RunAs::UserWhoIsNotRoot && ::geteuid() == 0) {
            const std::optional<Account> nobody = Nobody();
            if (!nobody || !testsupport::BecomeAccount(*nobody)) {
                ::_exit(99);
            }
        }
        if (runAs == RunAs::SizeLimit) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ::_exit(99);
            }
        }
        ::_exit(static_cast<int>(WriteCloneFile(image, target)));
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Every name under the folder, links not followed.
std::set<std::string> AllNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

struct FileFacts {
    bool isLink = false;
    std::string linkText;
    mode_t type = 0;
    mode_t permissions = 0;
    uid_t owner = 0;
    gid_t group = 0;
    dev_t device = 0;
    std::string bytes;
};

FileFacts FactsOf(const std::string& path) {
    FileFacts facts;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return facts;
    }
    facts.isLink = S_ISLNK(info.st_mode);
    if (facts.isLink) {
        facts.linkText = fs::read_symlink(path).string();
    }
    facts.type = info.st_mode & S_IFMT;
    facts.permissions = info.st_mode & 07777;
    facts.owner = info.st_uid;
    facts.group = info.st_gid;
    facts.device = info.st_rdev;
    if (S_ISREG(info.st_mode)) {
        facts.bytes = test::ReadBytes(path);
    }
    return facts;
}

void ExpectSameFacts(const FileFacts& before, const FileFacts& after, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(after.isLink, before.isLink);
    EXPECT_EQ(after.linkText, before.linkText);
    EXPECT_EQ(after.type, before.type);
    EXPECT_EQ(after.permissions, before.permissions);
    EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(after.group, before.group);
    EXPECT_EQ(after.device, before.device);
    EXPECT_EQ(after.bytes, before.bytes);
}

mode_t NewFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool MakeNullDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

struct TargetCase {
    const char* name;
    RunAs runAs;
    // Makes the target in the folder and returns the name the save is given;
    // sets skip when this machine cannot make it.
    std::function<std::string(const test::TempDir&, std::string& skip)> prepare;
    FileResult expected;
    // The names that must keep what they were (links, devices, the old file).
    std::vector<std::string> untouched;
    // The file that must afterwards hold the new bytes, and must be new.
    const char* replaced = nullptr;
    bool created = false;
    // The permissions the replaced file must have (0: those of a new file).
    mode_t permissions = 0;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

std::string OldFile(const test::TempDir& dir, const std::string& name, mode_t permissions) {
    test::WriteBytes(dir.File(name), "old");
    ::chmod(dir.File(name).c_str(), permissions);
    return dir.File(name);
}

const TargetCase kCases[] = {
    {"ProtectedFileOfAUserWhoIsNotRoot",
     RunAs::UserWhoIsNotRoot,
     [](const test::TempDir& dir, std::string& skip) {
         const std::string target = OldFile(dir, "f.380", 0444);
         if (::geteuid() == 0) {
             const std::optional<Account> nobody = Nobody();
             if (!nobody) {
                 skip = "running as root and there is no user nobody to drop to";
                 return target;
             }
             // The folder is theirs to write, so only the file's protection stops the save.
             ::chmod(dir.Path().c_str(), 0777);
             EXPECT_EQ(::chown(target.c_str(), nobody->uid, nobody->gid), 0);
             // A folder above that keeps them out would refuse the save for another reason.
             skip = testsupport::UnreachableReason(*nobody, target);
         } else {
             ::chmod(dir.Path().c_str(), 0700);
         }
         return target;
     },
     FileResult::FileOpenError,
     {"f.380"}},
    {"DeviceNode",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& skip) {
         if (::geteuid() != 0 || !MakeNullDevice(dir.File("dev.380"))) {
             skip = "making a device node needs root";
         }
         return dir.File("dev.380");
     },
     FileResult::FileOpenError,
     {"dev.380"}},
    {"LinkToADevice",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         // As root, a device of our own: a faulty save must never reach the
         // machine's /dev. Others cannot replace anything in /dev anyway.
         const bool own = ::geteuid() == 0 && MakeNullDevice(dir.File("null"));
         fs::create_symlink(own ? "null" : "/dev/null", dir.File("dev.380"));
         return dir.File("dev.380");
     },
     FileResult::FileOpenError,
     {"dev.380", "null"}},
    {"Fifo",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         EXPECT_EQ(::mkfifo(dir.File("fifo.380").c_str(), 0644), 0);
         return dir.File("fifo.380");
     },
     FileResult::FileOpenError,
     {"fifo.380"}},
    {"DanglingLinkCreatesTheFileItNames",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         fs::create_symlink("made.380", dir.File("link.380"));
         return dir.File("link.380");
     },
     FileResult::Ok,
     {"link.380"},
     "made.380",
     true},
    {"DanglingLinkIntoAMissingFolder",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         fs::create_symlink("gone/made.380", dir.File("link.380"));
         return dir.File("link.380");
     },
     FileResult::FileOpenError,
     {"link.380"}},
    {"LinkLoop",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         fs::create_symlink("b.380", dir.File("a.380"));
         fs::create_symlink("a.380", dir.File("b.380"));
         return dir.File("a.380");
     },
     FileResult::FileOpenError,
     {"a.380", "b.380"}},
    {"LinksToARegularFileStayLinks",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         // The inner link is relative to its own folder, not to the outer link's.
         fs::create_directory(dir.File("sub"));
         OldFile(dir, "sub/real.380", 0640);
         fs::create_symlink("real.380", dir.File("sub/inner.380"));
         fs::create_symlink("sub/inner.380", dir.File("outer.380"));
         return dir.File("outer.380");
     },
     FileResult::Ok,
     {"outer.380", "sub/inner.380"},
     "sub/real.380",
     false,
     0640},
    {"LongestFileName",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         return OldFile(dir, std::string(NAME_MAX - 4, 'n') + ".380", 0644);
     },
     FileResult::Ok,
     {},
     nullptr,
     false,
     0644},
    {"FileSizeLimit",
     RunAs::SizeLimit,
     [](const test::TempDir& dir, std::string& /*skip*/) { return OldFile(dir, "f.380", 0644); },
     FileResult::FileOpenError,
     {"f.380"}},
    {"PrivateFileKeepsModeAndOwner",
     RunAs::ThisUser,
     [](const test::TempDir& dir, std::string& /*skip*/) {
         const std::string target = OldFile(dir, "f.380", 0600);
         if (const std::optional<Account> nobody = Nobody(); nobody && ::geteuid() == 0) {
             EXPECT_EQ(::chown(target.c_str(), nobody->uid, nobody->gid), 0);
         }
         return target;
     },
     FileResult::Ok,
     {},
     "f.380",
     false,
     0600},
};

class SaveTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(SaveTarget, IsRefusedUntouchedOrWrittenWithNothingLeftBehind) {
    const TargetCase& c = GetParam();
    test::TempDir dir;
    std::string skip;
    const std::string target = c.prepare(dir, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    std::string replaced = c.replaced ? c.replaced : fs::path(target).filename().string();
    const FileFacts replacedBefore = FactsOf(dir.File(replaced));
    std::vector<FileFacts> before;
    for (const std::string& name : c.untouched) {
        before.push_back(FactsOf(dir.File(name)));
    }
    std::set<std::string> names = AllNames(dir.Path());

    EXPECT_EQ(SaveInChild(target, c.runAs), static_cast<int>(c.expected));

    for (std::size_t i = 0; i < c.untouched.size(); ++i) {
        ExpectSameFacts(before[i], FactsOf(dir.File(c.untouched[i])), c.untouched[i]);
    }
    if (c.expected == FileResult::Ok) {
        const FileFacts after = FactsOf(dir.File(replaced));
        EXPECT_EQ(after.type, static_cast<mode_t>(S_IFREG));
        EXPECT_EQ(after.bytes, test::SampleBytes());
        EXPECT_EQ(after.permissions, c.permissions ? c.permissions : NewFilePermissions());
        if (!c.created) {
            EXPECT_EQ(after.owner, replacedBefore.owner);
            EXPECT_EQ(after.group, replacedBefore.group);
        }
        if (c.created) {
            names.insert(replaced);
        }
    }
    EXPECT_EQ(AllNames(dir.Path()), names); // no temporary left, nothing else made
    ::chmod(dir.Path().c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveTarget, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TargetCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tq
