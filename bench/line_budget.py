"""What the 9600 bit/s line must carry for a dialogue, shared by the transfer
benchmarks: the characters of each exchange (the command's echo and the
answer) and the pauses between exchanges."""

CHARACTER = 10 / 9600  # seconds a character holds the line
PAUSE = 0.010          # Wait(10)

IDENTIFY = 6 + 4   # "TQ380" CR, then "OK" CR LF
END = 5 + 4        # "AL~E" CR, then "OK" CR LF
READ = 10 + 34     # read command, then 32 digits CR LF
WRITE = 42 + 4     # write command, then "OK" CR LF


def bound(*parts):
    """The shortest time for dialogues given as (characters, pauses)."""
    return sum(c for c, _ in parts) * CHARACTER + sum(p for _, p in parts) * PAUSE
