// The doctor: why a port cannot be used, checked from what the system
// exposes (device nodes, /sys, /proc, the group database) under a root that
// tests point at a fake tree. Each check says what it found and, when that
// stands in the way, the one thing to do about it. Nothing needs root, and
// only the last two checks touch the port: the one opens it, the other runs
// the identification dialogue, which reads and writes nothing of the radio's.
#pragma once

#include "link/ConnectionTest.h"
#include "link/PortRoutes.h"
#include "link/SystemRoot.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tq::link {

enum class Verdict { Pass, Warn, Fail, Skip };

enum class CheckName {
    DeviceExists,
    MayOpen,
    NotHeld,
    BrailleDaemon,
    ModemManager,
    UnboundUsb,
    Opens,
    Identifies,
};

struct DoctorCheck {
    CheckName name;
    Verdict verdict = Verdict::Pass;
    // Templates with places %1, %2 ... filled from args (the window
    // translates the templates, tq380ctl prints them filled).
    std::string_view finding;
    std::string_view fix; // empty when there is nothing to do
    std::vector<std::string> args;
    // The identification check: what the radio's answer (or its silence)
    // was, for the window to say in its own words.
    std::optional<ConnectionResult> connection;
};

// Who runs the program, as the permission check needs it.
struct Identity {
    uid_t uid = 0;
    std::string user;
    std::vector<gid_t> groups; // the groups the running session has
};
Identity CurrentIdentity();

struct DoctorOptions {
    SystemRoot root;
    Identity identity = CurrentIdentity();
    std::string device; // the port to check (under the root); empty: the system alone
    LineControl lines = LineControl::AsSystem;
    // The checks that open the port and talk on it; off for fake roots in
    // tests of the file checks alone.
    bool usePort = true;
};

std::vector<DoctorCheck> RunDoctor(const DoctorOptions& options);

// The short name of a check: "device", "permission", "in use", "braille",
// "modem manager", "usb driver", "opens", "identify".
std::string_view CheckTitle(CheckName name);
// "ok", "warning", "FAILED", "skipped".
std::string_view VerdictWord(Verdict verdict);
// A template with its places filled.
std::string FillTemplate(std::string_view text, const std::vector<std::string>& args);

// Every template a check can give, for the window's translation.
std::vector<std::string_view> DoctorTemplates();

} // namespace tq::link
