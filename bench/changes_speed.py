#!/usr/bin/env python3
"""Writing only what changed (tq380ctl write --changes-since) against a full
Write Memory, on the virtual radio paced as a 9600 bit/s line (tq380ctl
emulate --line-rate).

It writes 1, 10 and 200 changed channels (two blocks each) as changes, then
the full Write Memory with and without its read-back (--verify), and prints
for each the wall time, the bound (the characters the line must carry at 10
bits each plus the pauses the dialogues must make, the model check's and the
fingerprint's dialogues included), their ratio, and the time as a share of the full write.
The goals: one changed channel in under 1.0 s and under 5 % of the full
write; 200 changed channels no slower than the full write with its
read-back.

Usage: bench/changes_speed.py [PATH/TO/tq380ctl] [--repeat N]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache folder in the source tree
from line_budget import END, IDENTIFY, READ, WRITE, bound  # noqa: E402

# The model check before every write: identify, read 0x0000, end; a pause
# after the identification and one before the end command.
CHECK = (IDENTIFY + READ + END, 2)


def write_dialogue(blocks):
    # Identify and its pause, a pause before each channel block, one before
    # the end command and one after it.
    return IDENTIFY + blocks * WRITE + END, 1 + blocks + 2


def fingerprint(untouched):
    # The base check: both settings lines and both lines of up to six
    # channels the changes leave alone, a pause between the reads, one before
    # the end command and one after it. None when every block goes out.
    if untouched == 0:
        return 0, 0
    blocks = 2 + 2 * min(6, untouched)
    return blocks * READ + END, blocks + 1


def read_back(blocks):
    # A pause between the reads, one before the end command and one after it.
    return blocks * READ + END, blocks + 1


def run_measured(command, env):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, env=env)
    status = process.wait()
    wall = time.monotonic() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} exited with {status}")
    return wall


def channel_list(path, count):
    header = ("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
              "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,BatterySave,"
              "ClockShift,BusyLockout\n")
    with open(path, "w", encoding="ascii") as out:
        out.write(header)
        for i in range(count):
            frequency = 144.0 + 0.0125 * i
            out.write(f"{i},C{i},{frequency:.6f},,0.000000,,88.5,88.5,23,NN,23,,FM,,,High,,"
                      ",,\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tq380ctl", nargs="?", default="build/bin/tq380ctl")
    parser.add_argument("--repeat", type=int, default=1)
    args = parser.parse_args()
    ctl = os.path.abspath(args.tq380ctl)

    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, TQ380_BACKUP_DIR=os.path.join(folder, "backups"))
        link = os.path.join(folder, "radio")
        base = os.path.join(folder, "base.380")
        subprocess.run([ctl, "new", "-o", base], check=True)
        runs = []
        for count in (1, 10, 200):
            csv = os.path.join(folder, f"{count}.csv")
            image = os.path.join(folder, f"{count}.380")
            channel_list(csv, count)
            subprocess.run([ctl, "import", base, csv, "-o", image], check=True)
            runs.append((f"changes, {count} ch",
                         [ctl, "write", "--port", link, image, "--what", "memory",
                          "--changes-since", base],
                         bound(CHECK, fingerprint(200 - count), write_dialogue(2 * count),
                               read_back(2 * count))))
        full = os.path.join(folder, "200.380")
        runs.append(("Write Memory",
                     [ctl, "write", "--port", link, full, "--what", "memory"],
                     bound(CHECK, write_dialogue(400))))
        runs.append(("  with read-back",
                     [ctl, "write", "--port", link, full, "--what", "memory", "--verify"],
                     bound(CHECK, write_dialogue(400), read_back(400))))

        radio = subprocess.Popen([ctl, "emulate", "--link", link, "--line-rate"],
                                 stdout=subprocess.PIPE, text=True)
        try:
            radio.stdout.readline()
            for _ in range(args.repeat):
                walls = {name: run_measured(command, env) for name, command, _ in runs}
                full_wall = walls["Write Memory"]
                print(f"{'write':<18}{'wall s':>9}{'bound s':>9}{'ratio':>8}{'of full':>9}")
                for name, _, limit in runs:
                    wall = walls[name]
                    print(f"{name:<18}{wall:9.3f}{limit:9.3f}{wall / limit:8.3f}"
                          f"{100 * wall / full_wall:8.1f}%", flush=True)
                one = walls["changes, 1 ch"]
                print(f"goal: 1 channel under 1.0 s and 5 % of the full write: "
                      f"{'met' if one < 1.0 and one < 0.05 * full_wall else 'missed'}; "
                      f"200 channels within the full write with its read-back: "
                      f"{'met' if walls['changes, 200 ch'] <= walls['  with read-back'] else 'missed'}")
        finally:
            radio.terminate()
            radio.wait()


if __name__ == "__main__":
    main()
