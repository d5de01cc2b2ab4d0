// For the tests that, run as root, do something as the user nobody: who that
// is, and whether they can reach a path at all. A checkout inside a folder only
// root may enter keeps nobody out before the check under test is reached, and
// such a test then skips and names the folder instead of failing.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tq::testsupport {

struct Account {
    uid_t uid;
    gid_t gid;
};

inline std::optional<Account> Nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry ? std::optional<Account>(Account{entry->pw_uid, entry->pw_gid}) : std::nullopt;
}

// Becomes the account in a child, as the tests' own children do; false when
// that is refused.
inline bool BecomeAccount(const Account& account) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(account.gid) == 0 && ::setuid(account.uid) == 0;
}

// The first folder on the way to path that the account may not pass through,
// or path itself when it may not be used as `access` mode asks (X_OK for a
// program, F_OK to see it); empty when it can be reached. Asked in a child
// with the account's rights, so ACLs and mount options count as they would.
inline std::string PlaceKeepingOut(const Account& account, const std::string& path,
                                   int mode = F_OK) {
    std::vector<std::string> steps;
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    std::filesystem::path walked;
    for (const auto& part : absolute) {
        walked /= part;
        steps.push_back(walked.string());
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!BecomeAccount(account)) {
            ::_exit(255);
        }
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            if (::access(steps[i].c_str(), X_OK) != 0) {
                ::_exit(static_cast<int>(i + 1));
            }
        }
        ::_exit(::access(steps.back().c_str(), mode) == 0 ? 0 : static_cast<int>(steps.size()));
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255) {
        return {};
    }
    const int step = WEXITSTATUS(status);
    return step == 0 || step > static_cast<int>(steps.size()) ? std::string() : steps[step - 1];
}

// The reason to skip a test that runs as the account, naming the folder, or
// empty when the account reaches path.
inline std::string UnreachableReason(const Account& account, const std::string& path,
                                     int mode = F_OK) {
    const std::string place = PlaceKeepingOut(account, path, mode);
    if (place.empty()) {
        return {};
    }
    const passwd* entry = ::getpwuid(account.uid);
    const std::string name = entry ? entry->pw_name : std::to_string(account.uid);
    return place == std::filesystem::absolute(path).string()
               ? name + " may not use " + place
               : name + " cannot enter " + place + ", which holds " + path +
                     "; run this test from a checkout that " + name + " can reach";
}

} // namespace tq::testsupport
