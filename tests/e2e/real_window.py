#!/usr/bin/env python3
"""The desktop program in a real window, driven as a user would drive it.

On a virtual X display of its own, tq380 --demo reads the built-in radio
(Tool > Read > ALL, from the keyboard), a double click on an empty row of the
memory grid opens the channel edit dialog, a frequency and a name are typed
and OK clicked, Ctrl+C and Ctrl+V copy a channel through the system clipboard,
Ctrl+X cuts one and Ctrl+Z brings it back, File > Save As writes a clone file,
File > Exit quits, and tq380ctl show --json must find the read channels, the
edited one and the pasted one in the file. Then Write ALL of that file to a
virtual radio of another model, with a channel cut while it runs: the radio
must hold what the written-all backup holds, the image of the moment the
command was given, and the cut must be asked about on exit.

Usage: real_window.py --program build/bin/tq380 --ctl build/bin/tq380ctl

Exits 77 (skipped) when Xvfb or xdotool is missing. On failure the temporary
folder is kept, with a screenshot of the display (failure.png, when
ImageMagick is there) and the program's output (tq380.log).
"""

import argparse
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

MAIN_TITLE = "Korvax TQ-380 Clone Utility"
EDIT_TITLE = "Modify Memory Channel Parameter"

# Where things are in the windows, in pixels from a window's corner. The main
# window sizes itself (10200 x 7905 twips, 680 x 527 pixels at 96 dpi) and the
# fonts are the ones scripts/install-deps.sh installs, so the layout is fixed.
GRID_FIRST_ROW = (85, 122)  # the Frequency cell of the memory grid's first row
MEMORY_TAB = (186, 76)
GRID_ROW_PITCH = 16
# The edit dialog's Name box and OK button, from its bottom-left and
# bottom-right corner (the dialog's rows stack from the bottom).
NAME_FROM_BOTTOM_LEFT = (86, 51)
OK_FROM_BOTTOM_RIGHT = (137, 23)

CHANNEL = 7  # empty on the demo radio
TYPED_FREQUENCY = "1465400"  # three MHz digits move on to the decimals
EXPECTED_FREQUENCY = "146.5400"
TYPED_NAME = "e2e ok"  # the name box raises lower case
EXPECTED_NAME = "E2E OK"
COPIED = 2  # RPT1 on the demo radio
PASTED = 8  # empty on the demo radio
CUT = 3  # cut and brought back by Undo

# The demo radio paces its line at 9600 bit/s: Read ALL takes some 25 s, and
# longer in a sanitized build on a busy machine.
TRANSFER_TIMEOUT = 150
WINDOW_TIMEOUT = 30


class Failure(Exception):
    pass


class Session:
    def __init__(self, program, ctl, folder):
        self.program = program
        self.ctl = ctl
        self.folder = folder
        self.env = None
        self.xvfb = None
        self.app = None
        self.log_path = os.path.join(folder, "tq380.log")
        self.emulator = None
        self.dump = None
        self.backup = None
        self.cut_during_settings = False

    # -- the display ------------------------------------------------------

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WINDOW_TIMEOUT
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise Failure("Xvfb did not report its display number")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb ended at start")
            number += chunk
        os.close(read_end)

        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(os.path.join(home, ".config"))
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "LC_")) and k not in ("LANG", "LANGUAGE")}
        env.update({
            "DISPLAY": ":" + number.decode().strip(),
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            # The dialogue on standard error tells when the transfers end.
            "QT_LOGGING_RULES": "link.dialogue.debug=true",
        })
        self.env = env
        self.retry("the display to answer",
                   lambda: self.run(["xdotool", "getdisplaygeometry"], check=False)
                   .returncode == 0)

    # -- helpers ----------------------------------------------------------

    def run(self, args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=60)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result

    def xdotool(self, *args):
        return self.run(["xdotool", *map(str, args)]).stdout

    def retry(self, what, probe, timeout=WINDOW_TIMEOUT, interval=0.2):
        deadline = time.monotonic() + timeout
        while True:
            value = probe()
            if value:
                return value
            if self.app is not None and self.app.poll() is not None:
                raise Failure(f"tq380 ended (status {self.app.returncode}) "
                              f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {timeout} s waiting for {what}")
            time.sleep(interval)

    def find_window(self, title):
        found = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         check=False)
        ids = found.stdout.split()
        return ids[0] if found.returncode == 0 and ids else None

    def wait_window(self, title, timeout=WINDOW_TIMEOUT):
        return self.retry(f'the window "{title}"', lambda: self.find_window(title), timeout)

    def wait_window_gone(self, title):
        self.retry(f'the window "{title}" to close', lambda: self.find_window(title) is None)

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["WIDTH"], values["HEIGHT"]

    def click(self, window, x, y, repeat=1):
        self.xdotool("mousemove", "--window", window, x, y)
        time.sleep(0.2)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, 1)

    def keys(self, window, *keys):
        # No window manager runs, so the focus is given directly.
        self.xdotool("windowfocus", "--sync", window)
        for key in keys:
            self.xdotool("key", key)
            time.sleep(0.4)

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def ended_dialogues(self):
        return self.log().count("received AL~E<CR>OK<CR><LF>")

    # -- the session ------------------------------------------------------

    def start_program(self, args=("--demo",), title=MAIN_TITLE):
        """Starts tq380 --lang en with args."""
        # A copy of its own, so that the port file it writes beside itself on
        # closing lands in the temporary folder.
        program_dir = os.path.join(self.folder, "bin")
        os.makedirs(program_dir, exist_ok=True)
        program = shutil.copy2(self.program, program_dir)
        with open(self.log_path, "w") as log:
            self.app = subprocess.Popen([program, "--lang", "en", *args],
                                        env=self.env, cwd=self.folder, stdout=log,
                                        stderr=subprocess.STDOUT)
        # The splash goes after the two-second start-up hold.
        return self.wait_window(title)

    def read_all(self, main):
        # A key that reached the window before its menu was up is tried once
        # more, after closing whatever menu did open.
        for attempt in range(2):
            self.keys(main, "alt+t", "r", "a")
            try:
                self.retry("Read ALL to start", lambda: "sent " in self.log(), timeout=10)
                break
            except Failure:
                if attempt == 1:
                    raise
                self.keys(main, "Escape", "Escape", "Escape")
        # Read ALL is two dialogues, settings then memory, each ending with
        # the end command.
        self.retry("Read ALL to end", lambda: self.ended_dialogues() >= 2 or self.error_box(),
                   timeout=TRANSFER_TIMEOUT, interval=0.5)
        if self.error_box():
            raise Failure("an ERROR box came up during Read ALL")
        time.sleep(1)  # the last decoded pieces reach the grid from the queue

    def error_box(self):
        return self.find_window("ERROR") is not None

    def edit_channel(self, main):
        x, y = GRID_FIRST_ROW
        self.click(main, x, y + CHANNEL * GRID_ROW_PITCH, repeat=2)
        dialog = self.wait_window(EDIT_TITLE)
        width, height = self.geometry(dialog)
        self.xdotool("windowfocus", "--sync", dialog)
        time.sleep(0.3)
        # The dialog opens with the MHz box focused and selected.
        self.xdotool("type", "--delay", 60, TYPED_FREQUENCY)
        self.click(dialog, NAME_FROM_BOTTOM_LEFT[0], height - NAME_FROM_BOTTOM_LEFT[1])
        self.xdotool("type", "--delay", 60, TYPED_NAME)
        self.click(dialog, width - OK_FROM_BOTTOM_RIGHT[0], height - OK_FROM_BOTTOM_RIGHT[1])
        self.wait_window_gone(EDIT_TITLE)

    def click_row(self, main, row):
        x, y = GRID_FIRST_ROW
        self.click(main, x, y + row * GRID_ROW_PITCH)
        time.sleep(0.3)

    def copy_and_paste(self, main):
        # The program's own Copy puts the channel on the system clipboard and
        # its Paste takes it from there.
        self.click_row(main, COPIED)
        self.keys(main, "ctrl+c")
        self.click_row(main, PASTED)
        self.keys(main, "ctrl+v")

    def cut_and_undo(self, main):
        self.click_row(main, CUT)
        self.keys(main, "ctrl+x", "ctrl+z")

    def save_as(self, main, path):
        self.keys(main, "alt+f", "a")
        dialog = self.wait_window("Save As")
        self.xdotool("windowfocus", "--sync", dialog)
        # The file name box has the focus.
        self.xdotool("type", "--delay", 30, path)
        time.sleep(0.3)
        self.xdotool("key", "Return")
        self.wait_window(f"{MAIN_TITLE} - {os.path.basename(path)}")

    def quit(self, main, unsaved=False):
        self.keys(main, "alt+f", "x")
        if unsaved:
            # The edit made meanwhile is asked about, and dropped.
            box = self.wait_window("Save Changes")
            self.xdotool("windowfocus", "--sync", box)
            time.sleep(0.3)
            self.xdotool("key", "alt+n")
        try:
            status = self.app.wait(timeout=WINDOW_TIMEOUT)
        except subprocess.TimeoutExpired:
            if self.find_window("Save Changes"):
                raise Failure("the save prompt came up although everything was saved")
            raise Failure("tq380 did not end after File > Exit")
        if status != 0:
            raise Failure(f"tq380 ended with status {status}")

    def write_all_to_other_model(self, path):
        """Write ALL of the saved T image to a virtual TQ-380 E, answering the
        model check's question Yes; the radio ends up holding the image."""
        self.app = None  # the first run ended with File > Exit
        link = os.path.join(self.folder, "radio-e")
        self.dump = os.path.join(self.folder, "radio-e.380")
        # Paced as a 9600 bit/s line, the settings take a second or two to
        # write: time enough for a cut while they go out.
        self.emulator = subprocess.Popen(
            [self.ctl, "emulate", "--link", link, "--model", "E", "--line-rate", "--dump",
             self.dump],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.retry("the virtual radio to start", lambda: os.path.exists(link))
        main = self.start_program(("--port", link, path),
                                  title=f"{MAIN_TITLE} - {os.path.basename(path)}")
        self.keys(main, "alt+t", "w", "a")
        box = self.wait_window("Model Mismatch")
        if self.ended_dialogues() != 1:
            raise Failure("the question came before the identification had ended")
        self.xdotool("windowfocus", "--sync", box)
        time.sleep(0.3)
        self.xdotool("key", "alt+y")
        # While the settings are being written, the user cuts channel 0 on
        # the Memory page: the radio still gets the image of the moment the
        # command was given, the backup holds that very image, and the cut
        # stays in the window, unsaved.
        self.retry("Write Settings to start",
                   lambda: re.search(r"sent AL~F[0-9A-F]{4}W", self.log()), timeout=10,
                   interval=0.05)
        self.xdotool("windowfocus", "--sync", main, "mousemove", "--window", main,
                     *MEMORY_TAB, "click", "1", "sleep", "0.2",
                     "mousemove", "--window", main, *GRID_FIRST_ROW, "click", "1",
                     "sleep", "0.2", "key", "ctrl+x")
        self.cut_during_settings = "sent AL~F0200W" not in self.log()
        # The identification, then Write Settings and Write Memory.
        self.retry("Write ALL to end", lambda: self.ended_dialogues() >= 3 or self.error_box(),
                   timeout=TRANSFER_TIMEOUT, interval=0.5)
        if self.error_box():
            raise Failure("an ERROR box came up during Write ALL")
        backups = os.path.join(self.folder, "home", ".local", "share", "tq380", "backups")
        written = [name for name in os.listdir(backups) if name.endswith("_written-all.380")]
        if len(written) != 1:
            raise Failure(f"one written-all backup expected in {sorted(os.listdir(backups))}")
        self.backup = os.path.join(backups, written[0])
        self.quit(main, unsaved=True)
        self.emulator.terminate()
        self.emulator.wait(timeout=WINDOW_TIMEOUT)
        self.emulator = None

    def check_same_channels(self, radio, backup):
        def channels(path):
            return json.loads(self.run([self.ctl, "show", "--json", path]).stdout)["channels"]
        held, backed_up = channels(radio), channels(backup)
        if held != backed_up:
            raise Failure("the radio holds other channels than the written-all backup")
        if not held[0]["in_use"]:
            raise Failure("channel 0, cut during the write, reached the radio")
        print("   (the cut landed while the settings were written)" if self.cut_during_settings
              else "   (the cut landed while the memory was written)", flush=True)

    def check_file(self, path):
        shown = self.run([self.ctl, "show", "--json", path])
        channels = json.loads(shown.stdout)["channels"]

        def describe(n):
            c = channels[n]
            return {"in_use": c["in_use"], "frequency": c["text"][0], "name": c["text"][13]}

        expected = {
            CHANNEL: {"in_use": True, "frequency": EXPECTED_FREQUENCY, "name": EXPECTED_NAME},
            # Read from the demo radio: the new image the program starts with
            # has no channels at all.
            COPIED: {"in_use": True, "frequency": "145.6500", "name": "RPT1"},
            PASTED: {"in_use": True, "frequency": "145.6500", "name": "RPT1"},
            11: {"in_use": True, "frequency": "147.0000", "name": "NET"},
        }
        for n, want in expected.items():
            got = describe(n)
            if got != want:
                raise Failure(f"channel {n} in the saved file is {got}, expected {want}")
        # The demo radio's seven (the cut one back), the edited and the pasted
        # one; nothing else was touched.
        in_use = [n for n, c in enumerate(channels) if c["in_use"]]
        if in_use != sorted([0, 1, 2, CUT, 4, CHANNEL, PASTED, 10, 11]):
            raise Failure(f"channels {in_use} in use in the saved file")

    def screenshot(self):
        if self.env is None or shutil.which("import") is None:
            return None
        path = os.path.join(self.folder, "failure.png")
        shot = subprocess.run(["import", "-window", "root", path], env=self.env,
                              capture_output=True, timeout=30)
        return path if shot.returncode == 0 else None

    def stop(self):
        for process in (self.app, self.emulator, self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def program_arguments(description):
    """The programs' paths from the command line, or None (after saying why)
    when the display tools are missing."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True)
    parser.add_argument("--ctl", required=True)
    args = parser.parse_args()
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: {' and '.join(missing)} not installed "
              "(scripts/install-deps.sh installs them)")
        return None
    return args


def run_steps(session, folder, prepare):
    """Runs the named steps prepare() sets up and returns, each said as it
    starts; on a failure keeps the folder and a screenshot for diagnosis and
    returns 1, else removes the folder and returns 0."""
    try:
        for name, step in prepare():
            print(f"-- {name}", flush=True)
            try:
                step()
            except Failure as failure:
                raise Failure(f"{name}: {failure}") from None
    except (Failure, subprocess.TimeoutExpired) as failure:
        shot = session.screenshot()
        session.stop()
        print(f"FAILED: {failure}")
        print("-- the program's last output:")
        print("\n".join(session.log().splitlines()[-20:]) if os.path.exists(session.log_path)
              else "(none)")
        print(f"-- kept for diagnosis: {folder}" + (f" (screenshot {shot})" if shot else ""))
        return 1
    session.stop()
    shutil.rmtree(folder, ignore_errors=True)
    print("passed")
    return 0


def main():
    args = program_arguments(__doc__.splitlines()[0])
    if args is None:
        return SKIPPED

    folder = tempfile.mkdtemp(prefix="tq380-e2e-")
    session = Session(os.path.abspath(args.program), os.path.abspath(args.ctl), folder)
    saved = os.path.join(folder, "edited.380")

    def prepare():
        session.start_display()
        main_window = session.start_program()
        return [
            ("Tool > Read > ALL", lambda: session.read_all(main_window)),
            (f"editing channel {CHANNEL}", lambda: session.edit_channel(main_window)),
            (f"Copy channel {COPIED}, Paste into {PASTED}",
             lambda: session.copy_and_paste(main_window)),
            (f"Cut channel {CUT}, Undo", lambda: session.cut_and_undo(main_window)),
            ("File > Save As", lambda: session.save_as(main_window, saved)),
            ("File > Exit", lambda: session.quit(main_window)),
            ("the saved file", lambda: session.check_file(saved)),
            ("Tool > Write > ALL to a TQ-380 E, model check answered Yes",
             lambda: session.write_all_to_other_model(saved)),
            ("the radio written", lambda: session.check_file(session.dump)),
            ("the radio holds the written-all backup, not the cut made meanwhile",
             lambda: session.check_same_channels(session.dump, session.backup)),
        ]

    return run_steps(session, folder, prepare)


if __name__ == "__main__":
    sys.exit(main())
