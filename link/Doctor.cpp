/*
 * Checks a serial port and the system around it, and returns a list of results, each made of a
 * finding, a fix where there is one, and the arguments for both. RunDoctor lists the processes
 * once and hands them to the checks that look for holders and daemons. The file checks come first;
 * the port is opened after them, and the identification runs if that succeeds. A folder that
 * cannot be listed counts as nothing found, so the remaining checks still run. FillTemplate puts
 * the arguments into a template when plain text is wanted.
 */
#include "link/Doctor.h"

#include "link/ConnectionTest.h"
#include "link/SerialPort.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::link {

namespace fs = std::filesystem;

namespace {

// The texts of the checks. The window translates these very templates
// (ui/radio/DoctorTexts.cpp lists them for the translators).
constexpr std::string_view kNoPort = "no port given";
constexpr std::string_view kExists = "%1 exists";
constexpr std::string_view kMissing = "%1 does not exist";
constexpr std::string_view kMissingFix =
    "Plug the cable in, then choose its port from the list of ports present";
constexpr std::string_view kMayOpen = "you may open %1";
constexpr std::string_view kGroupNotJoined =
    "%1 may be opened by the group %2, and you are not in it";
constexpr std::string_view kGroupNotJoinedFix =
    "Run: sudo usermod -aG %2 %3 ; then log out and in again (a new login is needed)";
constexpr std::string_view kGroupNotLoggedIn =
    "%1 may be opened by the group %2, which you joined after this login began";
constexpr std::string_view kGroupNotLoggedInFix =
    "Log out and in again (or restart), so that the group %2 takes effect";
constexpr std::string_view kNoAccess = "you may not open %1";
constexpr std::string_view kNoAccessFix = "Ask the administrator for read and write access to %1";
constexpr std::string_view kNotHeld = "no other program holds %1";
constexpr std::string_view kHeldBy = "%1 is held by %2 (process %3)";
constexpr std::string_view kHeldByFix = "Close %2, or end it: kill %3";
constexpr std::string_view kStaleLock = "the lock file %2 names process %3, which has ended";
constexpr std::string_view kStaleLockFix = "Remove the stale lock: rm %2";
constexpr std::string_view kNoBraille = "no braille display daemon is running";
constexpr std::string_view kBrailleRunning =
    "a braille display daemon is running (process %1); it claims common USB-serial chips "
    "and takes the cable seconds after it is plugged in";
constexpr std::string_view kBrailleFix =
    "If you use no braille display: sudo systemctl mask --now brltty-udev.service brltty.service "
    "(or remove the package brltty), then plug the cable in again";
constexpr std::string_view kBrailleRule =
    "the rule %1 starts a braille display daemon when a common USB-serial chip is plugged in";
constexpr std::string_view kBrailleRuleFix =
    "If you use no braille display: remove the package brltty, or mask the rule: "
    "sudo ln -s /dev/null /etc/udev/rules.d/%2";
constexpr std::string_view kNoModemManager = "no modem manager is running";
constexpr std::string_view kModemManager =
    "a modem manager is running (process %1); it probes new serial ports for some seconds "
    "after they appear";
constexpr std::string_view kModemManagerFix =
    "Wait half a minute after plugging in, or stop it: sudo systemctl stop ModemManager";
constexpr std::string_view kAllBound = "no USB device is waiting for a serial driver";
constexpr std::string_view kUnbound =
    "the USB device %1:%2 (%3) is attached, but no serial driver is bound to it";
// %4 is the name from DriverForVendor. For vendor 10c4 and product ea60 the command starts with:
// sudo modprobe cp210x && echo 10c4 ea60.
constexpr std::string_view kUnboundKnownFix =
    "Bind the driver %4 to it: sudo modprobe %4 && echo %1 %2 | sudo tee "
    "/sys/bus/usb-serial/drivers/%4/new_id ; to keep it, a udev rule for ATTRS{idVendor}==\"%1\", "
    "ATTRS{idProduct}==\"%2\" that does the same";
constexpr std::string_view kUnboundFix =
    "Find the cable's chip (lsusb -v -d %1:%2) and bind its USB-serial driver with a udev rule for "
    "ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\" that writes \"%1 %2\" to the driver's "
    "new_id";
constexpr std::string_view kOpens = "%1 opens at 9600 bit/s, 8 data bits, no parity, 1 stop bit";
constexpr std::string_view kDoesNotOpen = "%1 does not open: %2";
constexpr std::string_view kDoesNotOpenFix = "Mend what the checks above found, then try again";
constexpr std::string_view kNotTried = "not tried";
constexpr std::string_view kAnswers = "the radio answers: %1";
constexpr std::string_view kNoAnswer = "no answer on %1";
constexpr std::string_view kNoAnswerFix =
    "Switch the radio on in clone mode and push the cable's plug fully into the radio";
constexpr std::string_view kGarbled = "a garbled answer on %1";
constexpr std::string_view kGarbledFix =
    "Use the programming cable made for this radio; another device may be on this port";

// DoctorTemplates hands out this list for translation, so a template added above has to be entered
// here as well.
constexpr std::array kTemplates{
    kNoPort,
    kExists,
    kMissing,
    kMissingFix,
    kMayOpen,
    kGroupNotJoined,
    kGroupNotJoinedFix,
    kGroupNotLoggedIn,
    kGroupNotLoggedInFix,
    kNoAccess,
    kNoAccessFix,
    kNotHeld,
    kHeldBy,
    kHeldByFix,
    kStaleLock,
    kStaleLockFix,
    kNoBraille,
    kBrailleRunning,
    kBrailleFix,
    kBrailleRule,
    kBrailleRuleFix,
    kNoModemManager,
    kModemManager,
    kModemManagerFix,
    kAllBound,
    kUnbound,
    kUnboundKnownFix,
    kUnboundFix,
    kOpens,
    kDoesNotOpen,
    kDoesNotOpenFix,
    kNotTried,
    kAnswers,
    kNoAnswer,
    kNoAnswerFix,
    kGarbled,
    kGarbledFix,
};

// A file that cannot be opened or is empty gives an empty string, which callers treat as no value.
// Trailing spaces and zero bytes are cut so that comparisons with exact texts, such as "09" or a
// process name, hold.
std::string ReadLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ' || line.back() == '\0')) {
        line.pop_back();
    }
    return line;
}

struct Process {
    std::string pid;
    std::string name;
};

std::vector<Process> Processes(const SystemRoot& root) {
    std::vector<Process> processes;
    std::error_code error;
    for (fs::directory_iterator it(root.Under("/proc"), error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) {
            continue;
        }
        processes.push_back({pid, ReadLine(it->path() / "comm")});
    }
    // Sorted as numbers, 900 comes before 1000, where text order would reverse them. FindProcess
    // therefore gives the lowest pid when several processes share a name. The digit test above
    // keeps stol from throwing on a folder name that is no number.
    std::sort(processes.begin(), processes.end(), [](const Process& a, const Process& b) {
        return std::stol(a.pid) < std::stol(b.pid);
    });
    return processes;
}

// The match is exact, and Linux cuts comm to 15 characters, so a longer name passed here would
// find nothing.
std::optional<Process> FindProcess(const std::vector<Process>& processes, std::string_view name) {
    for (const Process& process : processes) {
        if (process.name == name) {
            return process;
        }
    }
    return std::nullopt;
}

// The finding and the fix are stored as views, so they must be texts that outlive the check, as
// the constants above do. The connection starts empty; RunDoctor sets it on the identification
// check.
DoctorCheck Check(CheckName name, Verdict verdict, std::string_view finding,
                  std::vector<std::string> args, std::string_view fix = {}) {
    return {name, verdict, finding, fix, std::move(args), std::nullopt};
}

struct GroupEntry {
    std::string name;
    std::vector<std::string> members;
};

// The group database under the root, by gid.
std::optional<GroupEntry> LookUpGroup(const SystemRoot& root, gid_t gid) {
    std::ifstream in(root.Under("/etc/group"));
    std::string line;
    while (std::getline(in, line)) {
        // A line such as "dialout:x:20:user1,user2" splits into name, password, gid and member
        // list. With no members the line ends in a colon and getline yields three fields, which is
        // why the fourth is tested before use.
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ':')) {
            fields.push_back(field);
        }
        if (fields.size() < 3 || fields[2] != std::to_string(gid)) {
            continue;
        }
        GroupEntry entry{fields[0], {}};
        if (fields.size() > 3) {
            std::stringstream members(fields[3]);
            while (std::getline(members, field, ',')) {
                entry.members.push_back(field);
            }
        }
        return entry;
    }
    return std::nullopt;
}

DoctorCheck CheckPermission(const DoctorOptions& options, const std::string& shown) {
    struct stat node {};
    if (::stat(options.device.c_str(), &node) != 0) {
        return Check(CheckName::MayOpen, Verdict::Skip, kNotTried, {shown});
    }
    const Identity& me = options.identity;
    const bool inGroup =
        std::find(me.groups.begin(), me.groups.end(), node.st_gid) != me.groups.end();
    // Both the read and the write bit are needed: mode 0660 masked with 0060 gives 0060 and a
    // group member passes, while 0640 gives 0040 and does not. The access call also sees rights
    // the mode bits do not show, such as an access list, but it asks about the running process on
    // the real system, so a fake root leaves it out.
    const bool allowed =
        me.uid == 0 || (node.st_uid == me.uid && (node.st_mode & 0600) == 0600) ||
        (inGroup && (node.st_mode & 0060) == 0060) || (node.st_mode & 0006) == 0006 ||
        (options.root.IsReal() && ::access(options.device.c_str(), R_OK | W_OK) == 0);
    if (allowed) {
        return Check(CheckName::MayOpen, Verdict::Pass, kMayOpen, {shown});
    }
    const auto group = LookUpGroup(options.root, node.st_gid);
    // Joining the group helps only if it grants both read and write, has an entry in the group
    // database and is not group 0, root's own; otherwise the advice is to ask the administrator.
    if (!group || node.st_gid == 0 || (node.st_mode & 0060) != 0060) {
        return Check(CheckName::MayOpen, Verdict::Fail, kNoAccess, {shown}, kNoAccessFix);
    }
    // The session lacks this group, or the group bits would have let it pass above. If the
    // database lists the user all the same, the membership is newer than the login and a new login
    // is enough.
    const bool listed =
        std::find(group->members.begin(), group->members.end(), me.user) != group->members.end();
    if (listed) {
        return Check(CheckName::MayOpen, Verdict::Fail, kGroupNotLoggedIn, {shown, group->name},
                     kGroupNotLoggedInFix);
    }
    // With no user name known, $USER goes into the command and the shell fills it in.
    return Check(CheckName::MayOpen, Verdict::Fail, kGroupNotJoined,
                 {shown, group->name, me.user.empty() ? std::string("$USER") : me.user},
                 kGroupNotJoinedFix);
}

// Looks at the open file descriptors of the listed processes first, then at the lock files, and
// returns the first hit. An open descriptor thus takes precedence over a stale lock.
DoctorCheck CheckHolders(const DoctorOptions& options, const std::string& shown,
                         const std::vector<Process>& processes) {
    const SystemRoot& root = options.root;
    std::error_code error;
    // The links in /proc name the node itself, so a device given through a link, such as one in
    // /dev/serial/by-id, is resolved first. The lock file's name is built from the resolved name
    // too.
    const std::string node = root.SystemName(fs::weakly_canonical(options.device, error).string());
    const std::string self = std::to_string(::getpid());
    for (const Process& process : processes) {
        // A pid in a fake tree may happen to equal that of the running program, so the own process
        // is passed over on the real system alone.
        if (root.IsReal() && process.pid == self) {
            continue;
        }
        const fs::path fds = fs::path(root.Under("/proc")) / process.pid / "fd";
        std::error_code listError;
        // The folder of another user's process usually cannot be listed without root; the loop
        // then ends at once and that process is not reported here.
        for (fs::directory_iterator it(fds, listError), end; !listError && it != end;
             it.increment(listError)) {
            std::error_code linkError;
            if (fs::read_symlink(it->path(), linkError).string() == node && !linkError) {
                return Check(CheckName::NotHeld, Verdict::Fail, kHeldBy,
                             {shown, process.name, process.pid}, kHeldByFix);
            }
        }
    }
    // The lock files the serial libraries leave beside the device's name.
    const std::string lockName = "LCK.." + fs::path(node).filename().string();
    for (const char* folder : {"/var/lock", "/run/lock"}) {
        const fs::path lock = fs::path(root.Under(folder)) / lockName;
        if (!fs::exists(lock, error)) {
            continue;
        }
        std::string pid = ReadLine(lock);
        // Lock files often pad the pid on the left: "   1234" becomes "1234". If what remains is
        // not made of digits, the file names no process and is ignored.
        pid.erase(0, pid.find_first_not_of(' '));
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) {
            continue;
        }
        const auto holder = std::find_if(processes.begin(), processes.end(),
                                         [&](const Process& p) { return p.pid == pid; });
        const std::string lockShown = root.SystemName(lock.string());
        // No listed process has this pid, so the file is left over and nobody holds the port
        // through it: a warning, not a failure.
        if (holder == processes.end()) {
            return Check(CheckName::NotHeld, Verdict::Warn, kStaleLock, {shown, lockShown, pid},
                         kStaleLockFix);
        }
        if (!(root.IsReal() && pid == self)) {
            return Check(CheckName::NotHeld, Verdict::Fail, kHeldBy, {shown, holder->name, pid},
                         kHeldByFix);
        }
    }
    return Check(CheckName::NotHeld, Verdict::Pass, kNotHeld, {shown});
}

// A running daemon is reported before the rules are looked at, since it can take the cable now; a
// rule matters the next time the cable is plugged in.
DoctorCheck CheckBraille(const SystemRoot& root, const std::vector<Process>& processes) {
    if (const auto daemon = FindProcess(processes, "brltty")) {
        return Check(CheckName::BrailleDaemon, Verdict::Warn, kBrailleRunning, {daemon->pid},
                     kBrailleFix);
    }
    // A rule the local folder masks (a link to /dev/null of the same name)
    // starts nothing.
    std::error_code error;
    for (const char* folder : {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"}) {
        for (fs::directory_iterator it(root.Under(folder), error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.find("brltty") == std::string::npos) {
                continue;
            }
            const fs::path local = fs::path(root.Under("/etc/udev/rules.d")) / name;
            std::error_code linkError;
            // The mask is looked up in /etc under the rule's name, whichever folder the rule was
            // found in. A file of zero length holds no rules and is passed over as well.
            if (fs::read_symlink(local, linkError) == "/dev/null" ||
                fs::file_size(it->path(), linkError) == 0) {
                continue;
            }
            return Check(CheckName::BrailleDaemon, Verdict::Warn, kBrailleRule,
                         {std::string(folder) + "/" + name, name}, kBrailleRuleFix);
        }
        error.clear();
    }
    return Check(CheckName::BrailleDaemon, Verdict::Pass, kNoBraille, {});
}

DoctorCheck CheckModemManager(const std::vector<Process>& processes) {
    if (const auto manager = FindProcess(processes, "ModemManager")) {
        return Check(CheckName::ModemManager, Verdict::Warn, kModemManager, {manager->pid},
                     kModemManagerFix);
    }
    return Check(CheckName::ModemManager, Verdict::Pass, kNoModemManager, {});
}

// The driver for the common USB-serial chips by their maker's vendor id.
std::string DriverForVendor(const std::string& vendor) {
    static const std::map<std::string, std::string> drivers{
        {"0403", "ftdi_sio"}, {"10c4", "cp210x"}, {"067b", "pl2303"}, {"1a86", "ch341"}};
    // An unknown vendor gives an empty name, which makes CheckUnboundUsb choose the general fix.
    // The keys are lower-case, as /sys writes the ids.
    const auto found = drivers.find(vendor);
    return found == drivers.end() ? std::string() : found->second;
}

// Gives one failure for each device that looks like a serial cable and has no driver, or a single
// pass when there is none, so the list is not empty.
std::vector<DoctorCheck> CheckUnboundUsb(const SystemRoot& root) {
    std::vector<DoctorCheck> checks;
    std::error_code error;
    const fs::path devices = root.Under("/sys/bus/usb/devices");
    for (fs::directory_iterator it(devices, error), end; !error && it != end; it.increment(error)) {
        const fs::path device = it->path();
        const std::string name = device.filename().string();
        // In /sys a device is named like "1-2" and its interfaces like "1-2:1.0", so a colon marks
        // an interface. The loop below uses the same form to find the interfaces of one device.
        if (name.find(':') != std::string::npos || !fs::exists(device / "idVendor") ||
            ReadLine(device / "bDeviceClass") == "09") {
            continue; // an interface, no device, or a hub
        }
        // A serial cable shows a vendor-specific or communications interface;
        // one that no driver took is what is looked for.
        bool serialLike = false;
        bool anyBound = false;
        std::error_code listError;
        for (fs::directory_iterator in(device, listError), last; !listError && in != last;
             in.increment(listError)) {
            const std::string child = in->path().filename().string();
            if (child.rfind(name + ":", 0) != 0) {
                continue;
            }
            const std::string kind = ReadLine(in->path() / "bInterfaceClass");
            serialLike = serialLike || kind == "ff" || kind == "02" || kind == "0a";
            std::error_code linkError;
            // One bound interface is enough to leave the whole device out, since a driver may
            // serve a cable through one of several interfaces.
            anyBound = anyBound || fs::exists(in->path() / "driver", linkError);
        }
        if (!serialLike || anyBound) {
            continue;
        }
        const std::string vendor = ReadLine(device / "idVendor");
        const std::string product = ReadLine(device / "idProduct");
        std::string label = ReadLine(device / "product");
        if (label.empty()) {
            label = ReadLine(device / "manufacturer");
        }
        const std::string driver = DriverForVendor(vendor);
        checks.push_back(Check(CheckName::UnboundUsb, Verdict::Fail, kUnbound,
                               {vendor, product, label.empty() ? name : label, driver},
                               driver.empty() ? kUnboundFix : kUnboundKnownFix));
    }
    // The listing has no fixed order. Comparing args sorts by vendor, then product, then label, so
    // that the same devices come in the same order each run.
    std::sort(checks.begin(), checks.end(),
              [](const DoctorCheck& a, const DoctorCheck& b) { return a.args < b.args; });
    if (checks.empty()) {
        checks.push_back(Check(CheckName::UnboundUsb, Verdict::Pass, kAllBound, {}));
    }
    return checks;
}

} // namespace

Identity CurrentIdentity() {
    Identity identity;
    identity.uid = ::getuid();
    char buffer[4096];
    passwd entry{};
    passwd* found = nullptr;
    // A uid without an entry makes getpwuid_r return 0 with a null result, so both are tested;
    // user then stays empty. The name lies in buffer and is copied before that goes away.
    if (::getpwuid_r(identity.uid, &entry, buffer, sizeof buffer, &found) == 0 && found) {
        identity.user = found->pw_name;
    }
    // The first call asks for the number of groups, the second fills the list. If the second fails
    // it returns -1, and max turns that into an empty list instead of a huge size.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        identity.groups.resize(static_cast<size_t>(count));
        const int got = ::getgroups(count, identity.groups.data());
        identity.groups.resize(static_cast<size_t>(std::max(got, 0)));
    }
    // The list from getgroups may lack the primary group, so it is added here; having it twice
    // does no harm, as CheckPermission just searches the list.
    identity.groups.push_back(::getgid());
    return identity;
}

// The results follow the way to the radio: the device, what may hinder its use, then opening and
// talking. Checks that need the device node are left out when it is not there, while those of the
// system run in either case.
std::vector<DoctorCheck> RunDoctor(const DoctorOptions& options) {
    std::vector<DoctorCheck> checks;
    const SystemRoot& root = options.root;
    const std::vector<Process> processes = Processes(root);
    const std::string shown = root.SystemName(options.device);
    bool present = false;
    if (options.device.empty()) {
        checks.push_back(Check(CheckName::DeviceExists, Verdict::Skip, kNoPort, {}));
    } else {
        std::error_code error;
        present = fs::exists(options.device, error);
        checks.push_back(present ? Check(CheckName::DeviceExists, Verdict::Pass, kExists, {shown})
                                 : Check(CheckName::DeviceExists, Verdict::Fail, kMissing, {shown},
                                         kMissingFix));
    }
    if (present) {
        checks.push_back(CheckPermission(options, shown));
        checks.push_back(CheckHolders(options, shown, processes));
    }
    checks.push_back(CheckBraille(root, processes));
    checks.push_back(CheckModemManager(processes));
    for (DoctorCheck& check : CheckUnboundUsb(root)) {
        checks.push_back(std::move(check));
    }
    if (!present || !options.usePort) {
        return checks;
    }
    SerialPort port(options.device);
    port.SetLineControl(options.lines);
    if (!port.Open()) {
        checks.push_back(Check(CheckName::Opens, Verdict::Fail, kDoesNotOpen,
                               {shown, PortCauseText(port.Failure())}, kDoesNotOpenFix));
        checks.push_back(Check(CheckName::Identifies, Verdict::Skip, kNotTried, {shown}));
        return checks;
    }
    checks.push_back(Check(CheckName::Opens, Verdict::Pass, kOpens, {shown}));
    // The port is already open, and TestConnection leaves it so. Its result carries the port's own
    // device name, which is replaced by the shown one before ConnectionText uses it.
    ConnectionResult result = TestConnection(port);
    result.device = shown;
    switch (result.finding) {
    case ConnectionFinding::Answered:
        checks.push_back(
            Check(CheckName::Identifies, Verdict::Pass, kAnswers, {ConnectionText(result)}));
        break;
    case ConnectionFinding::NoAnswer:
        checks.push_back(
            Check(CheckName::Identifies, Verdict::Fail, kNoAnswer, {shown}, kNoAnswerFix));
        break;
    case ConnectionFinding::Garbled:
        checks.push_back(
            Check(CheckName::Identifies, Verdict::Fail, kGarbled, {shown}, kGarbledFix));
        break;
    default:
        checks.push_back(Check(CheckName::Identifies, Verdict::Fail, kDoesNotOpen,
                               {shown, ConnectionText(result)}, kDoesNotOpenFix));
        break;
    }
    // Each branch above appends exactly one check, so the last one is the identification; a check
    // added in between would take the connection in its place.
    checks.back().connection = result;
    return checks;
}

std::string_view CheckTitle(CheckName name) {
    switch (name) {
    case CheckName::DeviceExists:
        return "device";
    case CheckName::MayOpen:
        return "permission";
    case CheckName::NotHeld:
        return "in use";
    case CheckName::BrailleDaemon:
        return "braille";
    case CheckName::ModemManager:
        return "modem manager";
    case CheckName::UnboundUsb:
        return "usb driver";
    case CheckName::Opens:
        return "opens";
    case CheckName::Identifies:
        return "identify";
    }
    return {};
}

std::string_view VerdictWord(Verdict verdict) {
    switch (verdict) {
    case Verdict::Pass:
        return "ok";
    case Verdict::Warn:
        return "warning";
    case Verdict::Fail:
        return "FAILED";
    case Verdict::Skip:
        return "skipped";
    }
    return {};
}

// Places are one digit, %1 to %9: with the args "a" and "b", "%2 on %1" becomes "b on a", and
// "%10" is %1 followed by 0. A place with no argument becomes empty, and a percent sign before
// anything else is copied. Inserted text is not scanned again, so a %1 inside an argument stays as
// it is.
std::string FillTemplate(std::string_view text, const std::vector<std::string>& args) {
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            filled += index < args.size() ? args[index] : std::string();
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::vector<std::string_view> DoctorTemplates() {
    return {kTemplates.begin(), kTemplates.end()};
}

} // namespace tq::link
