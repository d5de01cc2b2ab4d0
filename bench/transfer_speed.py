#!/usr/bin/env python3
"""Read Memory and Write Memory of tq380ctl against the virtual radio paced
as a 9600 bit/s line (tq380ctl emulate --line-rate).

For each transfer it prints the wall time, the bound (the characters the
line must carry at 10 bits each, plus the pauses the transfer must make),
their ratio, and tq380ctl's CPU time as a share of its wall time. The goal is
a ratio of at most 1.03 and at most 2 % CPU.

The line is one wire shared by both ends, as the programming cable is: the
echo is the sent character heard by the computer while the radio hears it,
so an exchange holds the wire for its reply's length (the echo of the
command, then the answer).

Usage: bench/transfer_speed.py [PATH/TO/tq380ctl] [--repeat N]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache folder in the source tree
from line_budget import END, IDENTIFY, READ, WRITE, bound  # noqa: E402

BLOCKS = 400

TRANSFERS = {
    # Read Memory: a pause after each of the 400 reads, one before the end
    # command and one after it.
    "Read Memory": (BLOCKS * READ + END, BLOCKS + 2),
    # Write Memory: identify, a pause after it, one before each of the 400
    # writes, one before the end command and one after it.
    "Write Memory": (IDENTIFY + BLOCKS * WRITE + END, 1 + BLOCKS + 2),
}


def run_measured(command):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {process.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tq380ctl", nargs="?", default="build/bin/tq380ctl")
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()
    ctl = os.path.abspath(args.tq380ctl)

    with tempfile.TemporaryDirectory() as folder:
        link = os.path.join(folder, "radio")
        image = os.path.join(folder, "image.380")
        copy = os.path.join(folder, "read.380")
        subprocess.run([ctl, "new", "-o", image], check=True)
        radio = subprocess.Popen([ctl, "emulate", "--link", link, "--line-rate"],
                                 stdout=subprocess.PIPE, text=True)
        try:
            radio.stdout.readline()
            commands = {
                "Write Memory": [ctl, "write", "--port", link, image, "--what", "memory",
                                 "--force", "--no-backup"],
                "Read Memory": [ctl, "read", "--port", link, "-o", copy, "--what", "memory",
                                "--model", "T", "--no-backup"],
            }
            print(f"{'transfer':<14}{'wall s':>9}{'bound s':>9}{'ratio':>8}{'CPU %':>8}")
            for _ in range(args.repeat):
                for name, command in commands.items():
                    limit = bound(TRANSFERS[name])
                    wall, cpu = run_measured(command)
                    print(f"{name:<14}{wall:9.3f}{limit:9.3f}{wall / limit:8.4f}"
                          f"{100 * cpu / wall:8.2f}", flush=True)
        finally:
            radio.terminate()
            radio.wait()


if __name__ == "__main__":
    main()
