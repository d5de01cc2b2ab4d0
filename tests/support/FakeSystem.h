// A folder that imitates the parts of a Linux system the port finder and the
// doctor look at: /sys/class/tty, the USB devices behind them,
// /dev/serial/by-id, device nodes, /proc and /etc/group. Nothing in it is a
// real device; a node may be a link to a virtual radio's pseudo-terminal.
#pragma once

#include "link/SystemRoot.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

namespace tq::test {

class FakeSystem {
public:
    FakeSystem() { root_.path = dir_.path().toStdString(); }

    const link::SystemRoot& Root() const { return root_; }
    std::filesystem::path Path(const std::string& absolute) const { return root_.Under(absolute); }

    void Write(const std::string& absolute, const std::string& text) const {
        std::filesystem::create_directories(Path(absolute).parent_path());
        std::ofstream(Path(absolute)) << text << "\n";
    }
    // A link at `absolute` to target, taken as given (relative or absolute).
    void Link(const std::string& absolute, const std::string& target) const {
        std::filesystem::create_directories(Path(absolute).parent_path());
        std::filesystem::remove(Path(absolute));
        std::filesystem::create_symlink(target, Path(absolute));
    }
    void Remove(const std::string& absolute) const { std::filesystem::remove_all(Path(absolute)); }

    // A USB-serial adapter at bus position `position` (1-2) with tty `tty`:
    // the device with its ids and strings, one interface bound to driver,
    // the tty under it, its node (a link to `node` when given, else a plain
    // file), and its stable name when byId is given.
    void AddUsbSerial(const std::string& position, const std::string& tty,
                      const std::string& vendor, const std::string& product,
                      const std::string& description, const std::string& maker,
                      const std::string& serial, const std::string& driver,
                      const std::string& byId = {}, const std::string& node = {}) const {
        const std::string device = "/sys/devices/pci0000:00/usb1/" + position;
        Write(device + "/idVendor", vendor);
        Write(device + "/idProduct", product);
        Write(device + "/product", description);
        Write(device + "/manufacturer", maker);
        Write(device + "/serial", serial);
        const std::string interface = device + "/" + position + ":1.0";
        Write(interface + "/bInterfaceClass", "ff");
        Write("/sys/bus/usb-serial/drivers/" + driver + "/new_id", "");
        Link(interface + "/driver", "../../../../../bus/usb-serial/drivers/" + driver);
        Write(interface + "/" + tty + "/uevent", "");
        Link(interface + "/" + tty + "/driver",
             "../../../../../../bus/usb-serial/drivers/" + driver);
        Link("/sys/bus/usb/devices/" + position, "../../../devices/pci0000:00/usb1/" + position);
        Link("/sys/class/tty/" + tty + "/device",
             "../../../devices/pci0000:00/usb1/" + position + "/" + position + ":1.0/" + tty);
        AddNode(tty, node);
        if (!byId.empty()) {
            Link("/dev/serial/by-id/" + byId, "../../" + tty);
        }
    }

    // A built-in port; type 0 is one the chip set reserves without a UART.
    void AddBuiltIn(const std::string& tty, int type) const {
        Write("/sys/devices/platform/serial8250/" + tty + "/uevent", "");
        Write("/sys/bus/platform/drivers/serial8250/bind", "");
        Link("/sys/devices/platform/serial8250/" + tty + "/driver",
             "../../../../bus/platform/drivers/serial8250");
        Link("/sys/class/tty/" + tty + "/device", "../../../devices/platform/serial8250/" + tty);
        Write("/sys/class/tty/" + tty + "/type", std::to_string(type));
        AddNode(tty, {});
    }

    // Unplugging: the tty, its node and stable name go; the USB device too.
    void Unplug(const std::string& position, const std::string& tty) const {
        Remove("/sys/class/tty/" + tty);
        Remove("/dev/" + tty);
        Remove("/sys/bus/usb/devices/" + position);
        Remove("/sys/devices/pci0000:00/usb1/" + position);
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(Path("/dev/serial/by-id"), error)) {
            if (std::filesystem::read_symlink(entry.path()).filename() == tty) {
                std::filesystem::remove(entry.path());
            }
        }
    }

    void AddProcess(int pid, const std::string& name) const {
        Write("/proc/" + std::to_string(pid) + "/comm", name);
        std::filesystem::create_directories(Path("/proc/" + std::to_string(pid) + "/fd"));
    }

private:
    void AddNode(const std::string& tty, const std::string& node) const {
        if (node.empty()) {
            Write("/dev/" + tty, "");
        } else {
            Link("/dev/" + tty, node);
        }
    }

    QTemporaryDir dir_;
    link::SystemRoot root_;
};

} // namespace tq::test
