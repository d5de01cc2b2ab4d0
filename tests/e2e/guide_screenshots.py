#!/usr/bin/env python3
"""Makes the screenshots of docs/guide.md again from the built program.

Usage: tests/e2e/guide_screenshots.py [build/bin] [GROUP...]

Drives tq380 on a virtual X display with the same steps as the real-window
test (Xvfb, xdotool and ImageMagick are needed; scripts/install-deps.sh
installs them) and writes the pictures to docs/images/guide-*.png. The
groups (all by default): com-port, demo (reading, editing, compare, the
Tool menus), editing (the Edit menu with several channels selected, in
English and Japanese), errors, print (the print preview of the channel
table in English and of the pocket card in Japanese), port-finder (the COM
Port Setup dialog's port list, Find my cable, Test and Diagnose, in English
and Japanese, against a virtual radio behind a made-up USB cable: no real
port is looked at).
"""

import os
import pty
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache folder in the source tree
import real_window as rw  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IMAGES = os.path.join(ROOT, "docs", "images")


class Camera(rw.Session):
    def shoot(self, name, window=None, main_title=rw.MAIN_TITLE + ".*"):
        """The window alone, or the main window's part of the screen (menus
        are windows of their own drawn over it)."""
        path = os.path.join(IMAGES, f"guide-{name}.png")
        if window is not None:
            args = ["import", "-window", window, path]
        else:
            main = self.find_window(main_title)
            width, height = self.geometry(main)
            args = ["import", "-window", "root", "-crop", f"{width}x{height}+0+0", path]
        self.run(args)
        print("wrote", os.path.relpath(path, ROOT))

    def end_program(self):
        # SIGTERM closes the window as its close button does, so unsaved
        # pictures' edits bring the save prompt: nothing here is to be kept.
        self.app.terminate()
        try:
            self.app.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.app.kill()
            self.app.wait(timeout=rw.WINDOW_TIMEOUT)
            # A killed window leaves its recovery copy, which the next start
            # would offer over the picture.
            shutil.rmtree(os.path.join(self.env["HOME"], ".local", "state", "tq380"),
                          ignore_errors=True)
        self.app = None


def com_port_dialog(camera):
    main = camera.start_program(())
    camera.keys(main, "alt+t", "c")
    camera.shoot("com-port", camera.wait_window("COM Port Setup"))
    camera.end_program()


def demo_session(camera):
    main = camera.start_program()
    # The Tool menu with its Read submenu open.
    camera.keys(main, "alt+t", "r")
    time.sleep(0.5)
    camera.shoot("read-menu")
    camera.keys(main, "a")
    # A few seconds into the memory half, after the settings half ended.
    camera.retry("the settings read", lambda: camera.ended_dialogues() >= 1,
                 timeout=rw.TRANSFER_TIMEOUT)
    time.sleep(5)
    camera.shoot("reading")
    camera.retry("Read ALL to end", lambda: camera.ended_dialogues() >= 2,
                 timeout=rw.TRANSFER_TIMEOUT, interval=0.5)
    time.sleep(1)

    x, y = rw.GRID_FIRST_ROW
    camera.click(main, x, y + 5 * rw.GRID_ROW_PITCH, repeat=2)
    dialog = camera.wait_window(rw.EDIT_TITLE)
    width, height = camera.geometry(dialog)
    camera.xdotool("type", "--delay", 60, "1457000")
    camera.click(dialog, rw.NAME_FROM_BOTTOM_LEFT[0], height - rw.NAME_FROM_BOTTOM_LEFT[1])
    camera.xdotool("type", "--delay", 60, "club")
    time.sleep(0.3)
    camera.shoot("edit", dialog)
    camera.click(dialog, width - rw.OK_FROM_BOTTOM_RIGHT[0], height - rw.OK_FROM_BOTTOM_RIGHT[1])
    camera.wait_window_gone(rw.EDIT_TITLE)

    # What a write would change: channel 5, edited above.
    camera.keys(main, "alt+t", "p")
    compare = camera.wait_window("Compare with Radio", timeout=rw.TRANSFER_TIMEOUT)
    time.sleep(0.5)
    camera.shoot("compare", compare)
    camera.xdotool("windowfocus", "--sync", compare)
    camera.xdotool("key", "Escape")
    camera.wait_window_gone("Compare with Radio")

    camera.keys(main, "alt+t", "w")
    time.sleep(0.5)
    camera.shoot("write-menu")
    camera.keys(main, "Escape", "Escape")
    camera.end_program()


def edit_menu(camera, language, name):
    """The Edit menu over four selected channels of the sample file."""
    main = camera.start_program(("--lang", language, os.path.join(ROOT, "docs", "sample.380")),
                                title="Korvax TQ-380 .*")
    # The tab bar takes the arrow keys once its first tab is clicked.
    camera.click(main, 40, 75)
    camera.keys(main, "Right", "Right")
    x, y = rw.GRID_FIRST_ROW
    camera.click(main, x, y + rw.GRID_ROW_PITCH)
    camera.xdotool("keydown", "shift")
    camera.click(main, x, y + 4 * rw.GRID_ROW_PITCH)
    camera.xdotool("keyup", "shift")
    camera.keys(main, "alt+e")
    time.sleep(0.5)
    camera.shoot(name, main_title="Korvax TQ-380 .*")
    camera.keys(main, "Escape")
    camera.end_program()


def error_box(camera, name, port):
    main = camera.start_program(("--port", port))
    # Read Settings, from the first page.
    camera.keys(main, "alt+t", "r", "s")
    camera.shoot(name, camera.wait_window("ERROR", timeout=rw.WINDOW_TIMEOUT))
    camera.end_program()


def print_preview(camera, language, name, card):
    """File > Print Preview of the sample file, the table or the card."""
    main = camera.start_program(("--lang", language, os.path.join(ROOT, "docs", "sample.380")),
                                title="Korvax TQ-380 .*")
    camera.keys(main, "alt+f", "v")
    dialog = camera.wait_window("Print" if language == "en" else "印刷")
    if card:
        camera.keys(dialog, "alt+r")
    else:
        camera.shoot("print-dialog", dialog)
    camera.keys(dialog, "Return")
    preview = camera.wait_window("Print Preview" if language == "en" else "印刷のプレビュー")
    camera.xdotool("windowsize", "--sync", preview, 900, 760)
    time.sleep(1)
    camera.shoot(name, preview)
    camera.keys(preview, "Escape")
    camera.end_program()


CABLE = "usb-Prolific_Technology_Inc._USB-Serial_Controller_A1B2C3-if00-port0"


class FakeSystem:
    """A folder that imitates what the port finder reads of a Linux system
    (/sys/class/tty, the USB device behind a port, /dev/serial/by-id and the
    device nodes), for TQ380_SYSTEM_ROOT. The cable's node is a link to the
    virtual radio's terminal."""

    def __init__(self, folder):
        self.root = folder

    def path(self, absolute):
        return os.path.join(self.root, absolute.lstrip("/"))

    def write(self, absolute, text=""):
        os.makedirs(os.path.dirname(self.path(absolute)), exist_ok=True)
        with open(self.path(absolute), "w") as f:
            f.write(text + "\n")

    def link(self, absolute, target):
        os.makedirs(os.path.dirname(self.path(absolute)), exist_ok=True)
        if os.path.lexists(self.path(absolute)):
            os.remove(self.path(absolute))
        os.symlink(target, self.path(absolute))

    def add_built_in(self, tty):
        device = "/sys/devices/platform/serial8250/" + tty
        self.write(device + "/uevent")
        self.write("/sys/bus/platform/drivers/serial8250/bind")
        self.link(device + "/driver", "../../../../bus/platform/drivers/serial8250")
        self.link(f"/sys/class/tty/{tty}/device", "../../../devices/platform/serial8250/" + tty)
        self.write(f"/sys/class/tty/{tty}/type", "4")
        self.write("/dev/" + tty)

    def plug_cable(self, tty, node):
        device = "/sys/devices/pci0000:00/usb1/1-2"
        for name, value in (("idVendor", "067b"), ("idProduct", "2303"),
                            ("product", "USB-Serial Controller"),
                            ("manufacturer", "Prolific Technology Inc."), ("serial", "A1B2C3")):
            self.write(f"{device}/{name}", value)
        interface = device + "/1-2:1.0"
        self.write(interface + "/bInterfaceClass", "ff")
        self.write("/sys/bus/usb-serial/drivers/pl2303/new_id")
        self.link(interface + "/driver", "../../../../../bus/usb-serial/drivers/pl2303")
        self.write(f"{interface}/{tty}/uevent")
        self.link(f"{interface}/{tty}/driver", "../../../../../../bus/usb-serial/drivers/pl2303")
        self.link("/sys/bus/usb/devices/1-2", "../../../devices/pci0000:00/usb1/1-2")
        self.link(f"/sys/class/tty/{tty}/device",
                  f"../../../devices/pci0000:00/usb1/1-2/1-2:1.0/{tty}")
        self.link("/dev/" + tty, node)
        self.link("/dev/serial/by-id/" + CABLE, "../../" + tty)

    def unplug_cable(self, tty):
        for absolute in (f"/sys/class/tty/{tty}", "/sys/bus/usb/devices/1-2",
                         "/dev/" + tty, "/dev/serial/by-id/" + CABLE):
            if os.path.islink(self.path(absolute)) or os.path.isfile(self.path(absolute)):
                os.remove(self.path(absolute))
            else:
                subprocess.run(["rm", "-rf", self.path(absolute)], check=True)
        subprocess.run(["rm", "-rf", self.path("/sys/devices/pci0000:00/usb1/1-2")], check=True)


def crop_to_port_list(path):
    """Keeps the part of the COM Port Setup picture from the list of ports
    down: the numbers above it show this machine's devices, not the made-up
    cable's. The list's top edge is the first line drawn almost across the
    whole picture."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    pixels = subprocess.run(["convert", path, "-colorspace", "gray", "-depth", "8", "gray:-"],
                            capture_output=True, check=True).stdout
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        background = row[0]
        if sum(1 for value in row if abs(value - background) > 24) > width * 0.9:
            top = max(y - 6, 0)
            subprocess.run(["mogrify", "-crop", f"{width}x{height - top}+0+{top}", "+repage",
                            path], check=True)
            return
    raise rw.Failure(f"no list of ports in {path}")


def port_finder(camera, language, suffix, folder):
    """The COM Port Setup dialog with its list of ports, Find my cable's
    prompt, then Test's answer and Diagnose's report on the cable it found."""
    work = os.path.join(folder, "port-finder-" + language)
    system = FakeSystem(os.path.join(work, "root"))
    radio_link = os.path.join(work, "radio")
    os.makedirs(work)
    radio = subprocess.Popen([camera.ctl, "emulate", "--link", radio_link], env=camera.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    saved = camera.env
    try:
        camera.retry("the virtual radio to start", lambda: os.path.exists(radio_link))
        system.add_built_in("ttyS0")
        system.plug_cable("ttyUSB0", radio_link)
        camera.env = dict(saved, TQ380_SYSTEM_ROOT=system.root)
        main = camera.start_program(("--lang", language), title="Korvax TQ-380.*")
        camera.keys(main, "alt+t", "c")
        dialog = camera.wait_window("COM .*")
        time.sleep(0.5)
        camera.shoot("port-list" + suffix, dialog)
        crop_to_port_list(os.path.join(IMAGES, f"guide-port-list{suffix}.png"))

        camera.keys(dialog, "alt+f")
        time.sleep(0.5)
        camera.shoot("port-find" + suffix, dialog)
        crop_to_port_list(os.path.join(IMAGES, f"guide-port-find{suffix}.png"))
        # The owner unplugs the cable and plugs it in again; it comes back
        # under another number.
        system.unplug_cable("ttyUSB0")
        time.sleep(1)
        system.plug_cable("ttyUSB1", radio_link)
        time.sleep(3)

        camera.keys(dialog, "alt+t")
        time.sleep(2)
        camera.shoot("port-test" + suffix, dialog)
        crop_to_port_list(os.path.join(IMAGES, f"guide-port-test{suffix}.png"))
        camera.keys(dialog, "alt+d")
        time.sleep(3)
        camera.shoot("port-diagnose" + suffix, camera.wait_window("COM .*"))
        crop_to_port_list(os.path.join(IMAGES, f"guide-port-diagnose{suffix}.png"))
        camera.end_program()
    finally:
        camera.env = saved
        radio.terminate()
        radio.wait(timeout=rw.WINDOW_TIMEOUT)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin")
    groups = set(sys.argv[2:]) or {"com-port", "demo", "editing", "errors", "print",
                                   "port-finder"}
    folder = tempfile.mkdtemp(prefix="tq380-guide-")
    camera = Camera(os.path.join(build, "tq380"), os.path.join(build, "tq380ctl"), folder)
    # A terminal nobody answers on: the line of a radio that is off or not in
    # clone mode.
    silent, line = pty.openpty()
    try:
        camera.start_display()
        if "com-port" in groups:
            com_port_dialog(camera)
        if "demo" in groups:
            demo_session(camera)
        if "editing" in groups:
            edit_menu(camera, "en", "editing")
            edit_menu(camera, "ja", "editing-ja")
        if "errors" in groups:
            # COM1's device, absent on a machine with no USB cable plugged in.
            error_box(camera, "com-port-error", "COM1" if not os.path.exists("/dev/ttyUSB0")
                      else os.path.join(folder, "no-such-device"))
            error_box(camera, "communication-error", os.ttyname(line))
        if "print" in groups:
            print_preview(camera, "en", "print-preview", card=False)
            print_preview(camera, "ja", "print-preview-ja", card=True)
        if "port-finder" in groups:
            port_finder(camera, "en", "", folder)
            port_finder(camera, "ja", "-ja", folder)
    finally:
        camera.stop()
        os.close(silent)
        os.close(line)
        subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main()
