#!/usr/bin/env bash
# Sources the bash completion of tq380ctl in a plain shell and checks what it
# offers for a few command lines.
set -uo pipefail
script=${1:?usage: completion_test.sh tq380ctl.bash}
source "$script"

failures=0

# offers "COMMAND LINE" "EXPECTED WORDS": completes the last word of the line
# (empty after a trailing blank) and compares the sorted offers.
offers() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _tq380ctl
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    expected=$(printf '%s\n' $expected | sort | xargs)
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line' offers '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch club.380 OLD.380 list.csv notes.txt
mkdir backups

offers "tq380ctl " "show new convert export import ports identify read write diff emulate doctor print recover --help --version"
offers "tq380ctl i" "identify import"
offers "tq380ctl write --" "--port --what --verify --force --no-backup --trace --changes-since --lines --help"
offers "tq380ctl doctor --lines " "system low rts high"
offers "tq380ctl diff club.380 " "club.380 OLD.380 backups"
offers "tq380ctl diff club.380 OLD.380 " ""
offers "tq380ctl emulate --l" "--link --line-rate"
offers "tq380ctl new --model " "T E J A"
offers "tq380ctl emulate --model " "T E J"
offers "tq380ctl read --kind " "0 A"
offers "tq380ctl read --what " "all settings memory"
offers "tq380ctl write --port COM1 club.380 --what s" "settings"
offers "tq380ctl emulate --fault " "silent-after= short= no-ok= hangup= drop-write="
offers "tq380ctl emulate --fault h" "hangup="
offers "tq380ctl show " "club.380 OLD.380 backups"
offers "tq380ctl import club.380 " "list.csv backups"
offers "tq380ctl import club.380 list.csv -o " "club.380 OLD.380 backups"
offers "tq380ctl export club.380 -o " "list.csv backups"
offers "tq380ctl read --port COM1 --base " "club.380 OLD.380 backups"
offers "tq380ctl read --port COM1" "COM1 COM10 COM11 COM12 COM13 COM14"
offers "tq380ctl identify --port ./" "./club.380 ./OLD.380 ./list.csv ./notes.txt ./backups"
offers "tq380ctl show club.380 " ""
offers "tq380ctl write --port COM1 club.380 --changes-since " "club.380 OLD.380 backups"
touch list.pdf
offers "tq380ctl print " "club.380 OLD.380 backups"
offers "tq380ctl print club.380 --layout card -o " "list.pdf backups"
offers "tq380ctl print club.380 --layout " "table card"
offers "tq380ctl print club.380 --paper " "a4 letter"
offers "tq380ctl print club.380 --lang " "en ja"
offers "tq380ctl print club.380 --parts channels,v" "channels,vfo"
offers "tq380ctl print club.380 --parts " "channels vfo settings dialer"
offers "tq380ctl print club.380 --lang ja " ""
offers "tq380ctl recover --" "--list --restore --discard --help"
offers "tq380ctl recover --restore ID -o " "club.380 OLD.380 backups"

if ((failures > 0)); then
    echo "$failures completion checks failed" >&2
    exit 1
fi
echo "completion checks passed"
