// Why the port failed, in the words of the line shown under "COM Port Error":
// the device, and whether it is missing, closed to this user, held by another
// program, or failed in some other way the system describes.
#pragma once

#include <string>

namespace tq::link {

enum class PortCause {
    None,
    NotPresent,       // no such device (unplugged, wrong number)
    PermissionDenied, // the user may not open it
    InUse,            // another program holds it (lock file, exclusive open)
    Other,            // anything else: systemText says what
};

struct PortFailure {
    PortCause cause = PortCause::None;
    std::string device;
    std::string systemText; // the system's own words
    std::string group;      // PermissionDenied: the group owning the device, may be empty
    // InUse: who holds it ("tq380ctl (process 4711)"), may be empty.
    std::string holder = {};
    // The port number the device was opened for, where a number reached it
    // by the cable chosen for it (a stable name no fixed number names); 0
    // when none did or it is not known.
    int number = 0;
};

// What the serial library reported, reduced to what the cause depends on.
enum class PortReport { NotFound, Permission, Other };

// The cause of a failure on device, from the library's report and a look at
// the device node (a permission error from a node the user may open is a
// lock or an exclusive open by another program).
PortFailure ClassifyPortFailure(const std::string& device, PortReport report,
                                const std::string& systemText);

// The cause alone: "not present", "permission denied", "in use by another
// program" or the system's text; for the trace and the debug log.
std::string PortCauseText(const PortFailure& failure);

// The line under "COM Port Error": "/dev/ttyUSB0 (COM1) is not present",
// "/dev/ttyUSB0 (COM1): permission denied; add your user to the group
// dialout", "/dev/ttyUSB0 (COM1) is in use by another program" (followed by
// ": tq380ctl (process 4711)" when the system names the holder) or
// "/dev/ttyUSB0 (COM1): <the system's text>". Empty when nothing failed.
// dialout", "/dev/ttyUSB0 (COM1) is in use by another program" or
// "/dev/ttyUSB0 (COM1): <the system's text>". A device no fixed number
// names is labelled with the number that reached it, where one did:
// "/dev/serial/by-id/usb-... (COM3) is not present". Empty when nothing
// failed.
std::string PortErrorDetail(const PortFailure& failure);

} // namespace tq::link
