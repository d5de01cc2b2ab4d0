#include "link/PortError.h"

#include "link/PortNames.h"

#include <QtGlobal>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tq::link {

namespace {

// "/dev/ttyUSB0 (COM1)", "/dev/serial/by-id/... (COM3)" for a cable a
// number was opened for, or the device alone when no port number opens it
// or the device is a COM name itself.
std::string DeviceLabel(const std::string& device, int reachedBy) {
    const int fixed = PortNumberForDevice(device);
    const int number = fixed != 0 ? fixed : reachedBy;
    const std::string com = "COM" + std::to_string(number);
    return number == 0 || device == com ? device : device + " (" + com + ")";
}

#ifdef Q_OS_UNIX
bool NodeMissing(const std::string& device) {
    struct stat node {};
    return ::stat(device.c_str(), &node) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// The group that may open the node, when the user may not.
std::optional<std::string> DeniedGroup(const std::string& device) {
    if (::access(device.c_str(), R_OK | W_OK) == 0 || errno != EACCES) {
        return std::nullopt;
    }
    struct stat node {};
    if (::stat(device.c_str(), &node) != 0 || node.st_gid == 0) {
        return std::string(); // joining root's group is no advice to give
    }
    char buffer[4096];
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(node.st_gid, &entry, buffer, sizeof buffer, &found) != 0 || !found) {
        return std::string();
    }
    return std::string(found->gr_name);
}
#endif

} // namespace

PortFailure ClassifyPortFailure(const std::string& device, PortReport report,
                                const std::string& systemText) {
    PortFailure failure{PortCause::Other, device, systemText, {}};
#ifdef Q_OS_UNIX
    if (report == PortReport::NotFound || NodeMissing(device)) {
        failure.cause = PortCause::NotPresent;
    } else if (report == PortReport::Permission) {
        // The library reports a lock file held by another program, and a
        // device opened exclusively (EBUSY), as permission errors too.
        if (const auto group = DeniedGroup(device)) {
            failure.cause = PortCause::PermissionDenied;
            failure.group = *group;
        } else {
            failure.cause = PortCause::InUse;
        }
    }
#else
    // Windows refuses a port another program holds with "access denied".
    if (report == PortReport::NotFound) {
        failure.cause = PortCause::NotPresent;
    } else if (report == PortReport::Permission) {
        failure.cause = PortCause::InUse;
    }
#endif
    return failure;
}

std::string PortCauseText(const PortFailure& failure) {
    switch (failure.cause) {
    case PortCause::None:
        return {};
    case PortCause::NotPresent:
        return "not present";
    case PortCause::PermissionDenied:
        return "permission denied";
    case PortCause::InUse:
        return failure.holder.empty() ? std::string("in use by another program")
                                      : "in use by another program: " + failure.holder;
    case PortCause::Other:
        break;
    }
    return failure.systemText.empty() ? std::string("the port failed") : failure.systemText;
}

std::string PortErrorDetail(const PortFailure& failure) {
    const std::string label = DeviceLabel(failure.device, failure.number);
    switch (failure.cause) {
    case PortCause::None:
        return {};
    case PortCause::NotPresent:
        return label + " is not present";
    case PortCause::PermissionDenied:
        return label + ": permission denied" +
               (failure.group.empty() ? std::string()
                                      : "; add your user to the group " + failure.group);
    case PortCause::InUse:
        return label + " is " + PortCauseText(failure);
    case PortCause::Other:
        break;
    }
    return label + ": " + PortCauseText(failure);
}

} // namespace tq::link
