#!/usr/bin/env python3
"""Nothing lost when the window dies, in a real window on a virtual display.

tq380 opens club.380 with a virtual radio on its port; a channel is edited
in the edit dialog, and once the recovery copy is on the disk the program is
killed with SIGKILL. A second window started meanwhile is not offered the
first one's work. The next start offers the work back: Restore, then File >
Save, must give club.380 the bytes of the recovery copy (the bytes a save of
the edits gives) with the edited channel in it. Then Write ALL is killed
part way; the next start offers the interrupted write, Write ALL sends the
backup again, and the radio ends up holding what the backup holds.

Usage: recovery_window.py --program build/bin/tq380 --ctl build/bin/tq380ctl

Exits 77 (skipped) when Xvfb or xdotool is missing. On failure the temporary
folder is kept, with a screenshot and the program's output.
"""

import glob
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window import (EXPECTED_FREQUENCY, EXPECTED_NAME, CHANNEL, MAIN_TITLE,  # noqa: E402
                         SKIPPED, TRANSFER_TIMEOUT, Failure, Session, program_arguments,
                         run_steps)

RECOVERY_TITLE = "Recovery"


class RecoverySession(Session):
    def recovery_folder(self):
        return os.path.join(self.folder, "home", ".local", "state", "tq380", "recovery")

    def backups_folder(self):
        return os.path.join(self.folder, "home", ".local", "share", "tq380", "backups")

    def copies(self):
        return sorted(glob.glob(os.path.join(self.recovery_folder(), "window-*.380")))

    def kill(self):
        self.app.send_signal(signal.SIGKILL)
        self.app.wait(timeout=30)
        self.app = None

    def start_radio(self):
        link = os.path.join(self.folder, "radio")
        self.dump = os.path.join(self.folder, "radio.380")
        # Paced as a 9600 bit/s line, so that a write is still running when
        # the program is killed.
        self.emulator = subprocess.Popen(
            [self.ctl, "emulate", "--link", link, "--line-rate", "--dump", self.dump],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.retry("the virtual radio to start", lambda: os.path.exists(link))
        return link

    def answer(self, key):
        box = self.wait_window(RECOVERY_TITLE)
        self.xdotool("windowfocus", "--sync", box)
        time.sleep(0.3)
        self.xdotool("key", key)
        self.wait_window_gone(RECOVERY_TITLE)

    def edit_and_kill(self, club, link):
        main = self.start_program(("--port", link, club),
                                  title=f"{MAIN_TITLE} - {os.path.basename(club)}")
        self.xdotool("mousemove", "--window", main, 186, 76, "click", "1")  # the Memory page
        time.sleep(0.3)
        self.edit_channel(main)
        # Within two seconds of the change, the copy is on the disk.
        self.retry("the recovery copy", lambda: self.copies(), timeout=5)
        time.sleep(1.5)

        # A second window is not offered the first one's copy.
        second = subprocess.Popen([shutil.copy2(self.program, os.path.join(self.folder, "bin2")),
                                   "--lang", "en"], env=self.env, cwd=self.folder,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        try:
            self.retry("the second window", lambda: len(self.run(
                ["xdotool", "search", "--onlyvisible", "--name", f"^{MAIN_TITLE}"],
                check=False).stdout.split()) >= 2)
            time.sleep(2)
            if self.find_window(RECOVERY_TITLE):
                raise Failure("the second window offered the running window's work")
        finally:
            second.terminate()
            second.wait(timeout=30)

        copy = self.copies()
        if len(copy) != 1:
            raise Failure(f"one recovery copy expected, found {copy}")
        with open(copy[0], "rb") as f:
            self.copy_bytes = f.read()
        self.kill()
        if self.copies() != copy:
            raise Failure("the recovery copy did not survive SIGKILL")

    def restore_and_save(self, club, link):
        main = self.start_program(("--port", link))
        self.answer("alt+r")
        self.retry("the title to name club.380",
                   lambda: self.find_window(f"{MAIN_TITLE} - {os.path.basename(club)}"))
        self.keys(main, "alt+f", "s")
        self.retry("the save", lambda: open(club, "rb").read() == self.copy_bytes, timeout=10)
        channels = json.loads(self.run([self.ctl, "show", "--json", club]).stdout)["channels"]
        got = (channels[CHANNEL]["text"][0], channels[CHANNEL]["text"][13])
        if got != (EXPECTED_FREQUENCY, EXPECTED_NAME):
            raise Failure(f"channel {CHANNEL} of the saved file is {got}")
        self.retry("the restored copy to go", lambda: not self.copies(), timeout=5)
        return main

    def write_and_kill(self, main):
        self.keys(main, "alt+t", "w", "a")
        # Killed once the memory is going out.
        self.retry("Write Memory to start",
                   lambda: re.search(r"sent AL~F0[2-9A-F][0-9A-F]{2}W", self.log()),
                   timeout=TRANSFER_TIMEOUT, interval=0.2)
        self.kill()
        records = glob.glob(os.path.join(self.backups_folder(), ".*_written-all.380.write"))
        if len(records) != 1:
            raise Failure(f"one write record expected, found {records}")
        # The record is ".NAME.write" beside the backup NAME.
        name = os.path.basename(records[0])[1:-len(".write")]
        self.backup = os.path.join(self.backups_folder(), name)

    def write_again(self, link):
        main = self.start_program(("--port", link))
        self.answer("alt+a")
        # The identification, then Write Settings and Write Memory.
        self.retry("Write ALL to end", lambda: self.ended_dialogues() >= 3 or self.error_box(),
                   timeout=TRANSFER_TIMEOUT, interval=0.5)
        if self.error_box():
            raise Failure("an ERROR box came up during Write ALL")
        self.quit(main)
        self.emulator.terminate()
        self.emulator.wait(timeout=30)
        self.emulator = None

    def check_radio(self):
        def image(path):
            shown = json.loads(self.run([self.ctl, "show", "--json", path]).stdout)
            return shown["channels"], shown["settings"], shown["dialer"]
        if image(self.dump) != image(self.backup):
            raise Failure("the radio does not hold what the written-all backup holds")


def main():
    args = program_arguments(__doc__.splitlines()[0])
    if args is None:
        return SKIPPED

    folder = tempfile.mkdtemp(prefix="tq380-recovery-")
    session = RecoverySession(os.path.abspath(args.program), os.path.abspath(args.ctl), folder)
    club = os.path.join(folder, "club.380")
    state = {}

    def prepare():
        session.start_display()
        session.run([session.ctl, "new", "-o", club])
        link = session.start_radio()
        return [
            ("edits, a second window, SIGKILL", lambda: session.edit_and_kill(club, link)),
            ("restart, Restore, File > Save",
             lambda: state.update(main=session.restore_and_save(club, link))),
            ("Tool > Write > ALL, SIGKILL part way", lambda: session.write_and_kill(state["main"])),
            ("restart, the interrupted write written again", lambda: session.write_again(link)),
            ("the radio holds the backup", session.check_radio),
        ]

    return run_steps(session, folder, prepare)


if __name__ == "__main__":
    sys.exit(main())
