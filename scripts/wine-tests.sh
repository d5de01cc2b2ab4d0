#!/usr/bin/env bash
# Runs the Windows build under wine (scripts/windows.sh --test calls it):
# the layer tests, tq380ctl.exe against the Linux virtual radio on COM1, the
# window from the unpacked zip, and the installer with its uninstaller.
#
#   scripts/wine-tests.sh BUILD ZIP SETUP
#
# BUILD is the Windows build folder (build-win), ZIP and SETUP the zip and
# the installer made from it. Only COM1 is mapped, to the virtual radio's link, through wine's
# registry; every other port number wine could give a device of this machine
# is taken up, so that no test can reach a real serial port.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "$1" && pwd)
zip=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
setup=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
jobs=${TQ_WIN_JOBS:-4}

log() { echo "wine-tests: $*" >&2; }
fail() {
  echo "wine-tests: FAILED: $*" >&2
  exit 1
}

work=$build/wine-tests
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
# No prompt to install wine's .NET or HTML engines.
export WINEDLLOVERRIDES="mscoree,mshtml="
# wine reads the command line in the locale's encoding: UTF-8, for the
# Japanese file names.
export LC_ALL=C.UTF-8
unset DISPLAY

# A Windows name for a path of this machine (wine's Z: drive).
winpath() { echo "Z:$(echo "$1" | tr / '\\')"; }

# --- The virtual radio, on this machine -------------------------------------

host_ctl=$root/build/bin/tq380ctl
if [ ! -x "$host_ctl" ]; then
  log "building the Linux tq380ctl for the virtual radio"
  cmake -S . -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_TESTS=OFF >/dev/null
  cmake --build "$build/host" --parallel "$jobs" --target tq380ctl >/dev/null
  host_ctl=$build/host/bin/tq380ctl
fi
link=$work/radio
radio_pid=
stop_radio() {
  if [ -n "$radio_pid" ]; then
    kill "$radio_pid" 2>/dev/null || true
    wait "$radio_pid" 2>/dev/null || true
    radio_pid=
  fi
}
start_radio() {
  stop_radio
  "$host_ctl" emulate --link "$link" "$@" >"$work/radio.log" 2>&1 &
  radio_pid=$!
  for _ in $(seq 100); do
    [ -e "$link" ] && return 0
    sleep 0.1
  done
  fail "the virtual radio did not start: $(cat "$work/radio.log")"
}
xvfb_pid=
window_pid=
cleanup() {
  stop_radio
  if [ -n "$window_pid" ]; then
    kill "$window_pid" 2>/dev/null || true
  fi
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# --- wine, with COM1 and nothing else ---------------------------------------

# A fresh prefix each run: nothing installed or registered by an earlier one.
log "making the wine prefix"
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
{
  printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
  printf '"COM1"="%s"\r\n' "$link"
  for n in $(seq 2 255); do printf '"COM%d"=""\r\n' "$n"; done
} >"$work/ports.reg"
wine regedit /S "$(winpath "$work/ports.reg")"
wineserver -k 2>/dev/null || true
wineserver -w
rm -f "$WINEPREFIX"/dosdevices/com*
wine cmd /c exit 0 >/dev/null 2>&1 # restarts wine, which maps the ports anew
[ "$(readlink "$WINEPREFIX/dosdevices/com1")" = "$link" ] || fail "COM1 is not the virtual radio's link"
for device in "$WINEPREFIX"/dosdevices/com*; do
  number=${device##*/com}
  if [ "$number" != 1 ] && [ "$number" -le 255 ]; then
    fail "wine maps $(readlink "$device") as COM$number"
  fi
done

# --- The layer tests ---------------------------------------------------------

qt_bin=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build/CMakeCache.txt")
qt_prefix=$(cd "$qt_bin/../../.." && pwd)
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "$gcc_runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"

# What wine itself does not give: the fonts of a Windows system (a fixed-pitch
# face; the metrics the window's starting width was set by, which wine's
# wider fallback faces push past, once a Japanese face has been loaded).
wine_filter='-SettingsPagesTest.DialerBoxesKeepTheirFixedPitchFont'
wine_filter+=':JapaneseTextsTest.TheWindowStartsAsWideAsTheEnglishOne'
wine_filter+=':MainWindowTest.StartsWithSettings1AndBothBarsShown'
# The printouts are read back with poppler's pdftotext and pdfinfo, which are
# Linux programs a Windows test cannot start; the Linux suite checks them.
wine_filter+=':PrintTest.*:PrintCommand.*:PrintCommandsTest.*'
log "layer tests"
failed=()
for test in "$build"/bin/*_tests.exe; do
  name=$(basename "$test" .exe)
  if ! (cd "$work" && QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$(winpath "$qt_prefix/plugins")" \
    TQ380_BACKUP_DIR="$(winpath "$work/test-backups")" \
    wine "$test" --gtest_brief=1 "--gtest_filter=$wine_filter" >"$work/$name.log" 2>&1); then
    failed+=("$name")
    grep -E '^\[  FAILED  \]' "$work/$name.log" >&2 || tail -n 20 "$work/$name.log" >&2
  fi
done
[ ${#failed[@]} -eq 0 ] || fail "layer tests: ${failed[*]} (logs in ${work#"$root"/})"
unset WINEPATH

# --- tq380ctl.exe against the virtual radio on COM1 --------------------------

# The zip, unpacked: a folder that runs where it is.
unzip -q "$zip" -d "$work/unzipped"
stage=$(echo "$work"/unzipped/*)

# The programs as unpacked from the zip, nothing else on their path.
ctl() { (cd "$work" && wine "$stage/tq380ctl.exe" "$@"); }
expect_status() {
  local want=$1
  shift
  local got=0
  ctl "$@" >"$work/out" 2>"$work/err" || got=$?
  [ "$got" = "$want" ] || fail "tq380ctl.exe $* exited $got, not $want: $(cat "$work/err")"
}
export TQ380_BACKUP_DIR
TQ380_BACKUP_DIR=$(winpath "$work/backups")

log "tq380ctl.exe against the virtual radio on COM1"
radio_image=$root/docs/sample.380
start_radio --image "$radio_image"
"$host_ctl" read --port "$link" -o "$work/linux.380" --no-backup >/dev/null
expect_status 0 identify --port COM1
grep -q 'TQ-380' "$work/out" || fail "identify printed: $(cat "$work/out")"
started=$(date +%s%N)
expect_status 0 read --port COM1 -o win.380
log "read through COM1 in $((($(date +%s%N) - started) / 1000000)) ms"
cmp "$work/linux.380" "$work/win.380" || fail "the read through COM1 differs from the Linux read"
ls "$work/backups"/*_all.380 >/dev/null 2>&1 || fail "the read left no backup"

# A file named in Japanese: made, edited by an import, written with Verify,
# written again as changes only, and compared with the radio.
printf 'Location,Name,Frequency\r\n7,WINE,145.6750\r\n' >"$work/change.csv"
expect_status 0 import win.380 change.csv -o "無線.380"
[ -f "$work/無線.380" ] || fail "the Japanese file name did not come through"
expect_status 0 show "無線.380"
grep -q 'WINE' "$work/out" || fail "show of the Japanese file name lacks the imported channel"
expect_status 8 diff "無線.380" --port COM1
expect_status 0 write --port COM1 "無線.380" --verify
expect_status 0 diff "無線.380" --port COM1
printf 'Location,Name,Frequency\r\n8,KANJI,145.7000\r\n' >"$work/change2.csv"
expect_status 0 import "無線.380" change2.csv -o "変更.380"
expect_status 0 write --port COM1 "変更.380" --changes-since "無線.380"
expect_status 0 diff "変更.380" --port COM1
expect_status 0 read --port COM1 -o "読み出し.380" --no-backup
cmp "$work/変更.380" "$work/読み出し.380" || fail "the radio does not hold what was written"

# Standard output takes the bytes as they are: CR LF, never CR CR LF.
ctl export win.380 -o - >"$work/stdout.csv"
"$host_ctl" export "$work/linux.380" -o "$work/linux.csv"
cmp "$work/linux.csv" "$work/stdout.csv" || fail "export -o - differs from the Linux export"
expect_status 0 new -o "新規.380"
ctl --help | grep -q 'COM1' || fail "--help names no COM port"
if ctl --help | grep -q 'emulate'; then fail "--help offers emulate, which Windows lacks"; fi
stop_radio

# --- The window, under Xvfb --------------------------------------------------

log "tq380.exe under Xvfb"
display=${TQ_WIN_DISPLAY:-:63}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
sleep 2
start_radio --image "$radio_image"
"$host_ctl" read --port "$link" -o "$work/linux-memory.380" --what memory --no-backup >/dev/null
shots=$build/screenshots
mkdir -p "$shots"
# exec: the id kept is the program's own, so that it can be ended.
(cd "$work" && exec wine "$stage/tq380.exe" >"$work/window.log" 2>&1) &
window_pid=$!
find_window() {
  local title=$1
  for _ in $(seq 120); do
    if id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}
main=$(find_window 'Clone Utility') || fail "the window did not come up"
sleep 3 # the splash form's hold
xdotool windowactivate --sync "$main" 2>/dev/null || true
import -window root "$shots/wine-started.png"
# Tool > Read > Memory
xdotool key --clearmodifiers alt+t
sleep 0.5
xdotool key r
sleep 0.5
xdotool key m
sleep 1
import -window root "$shots/wine-reading.png"
for _ in $(seq 90); do
  [ -n "$(find "$work/backups" -name '*_memory.380' 2>/dev/null)" ] && break
  sleep 1
done
sleep 2
import -window root "$shots/wine-read.png"
xdotool key --clearmodifiers Return # the read's closing message, if one is shown
sleep 1
# File > Save As, named in Japanese
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key a
sleep 2
import -window root "$shots/wine-save-as.png"
xdotool type --delay 20 "$(winpath "$work/window.380")"
xdotool key Return
for _ in $(seq 20); do
  [ -f "$work/window.380" ] && break
  sleep 0.5
done
sleep 1
import -window root "$shots/wine-saved.png"
[ -f "$work/window.380" ] || fail "Save As made no file (screenshots in ${shots#"$root"/})"
cmp "$work/linux-memory.380" "$work/window.380" || fail "the window's read differs from the Linux read"
# Help > User Guide (F1) finds the guide in the flat folder's doc.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers F1
sleep 3
import -window root "$shots/wine-guide.png"
if guide=$(xdotool search --onlyvisible --name 'User Guide' 2>/dev/null | head -n1) && [ -n "$guide" ]; then
  xdotool windowactivate --sync "$guide" key --clearmodifiers alt+F4 2>/dev/null || true
  sleep 1
fi
close_window() {
  # File > Exit
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key x
  sleep 2
  xdotool key --clearmodifiers n 2>/dev/null || true # a save prompt: No
  for _ in $(seq 20); do
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$window_pid" 2>/dev/null; then
    import -window root "$shots/wine-not-closed-$(date +%s).png"
    log "the window did not close by File > Exit: ended"
    kill "$window_pid" 2>/dev/null || true
  fi
  wait "$window_pid" 2>/dev/null || true
  window_pid=
}
close_window
stop_radio

# A file named in Japanese: opened from the command line, edited (the Beep
# box of Settings 1), saved under its own name.
edit_japanese_file() {
  local program=$1 label=$2
  cp "$work/無線.380" "$work/before.380"
  (cd "$work" && exec wine "$program" "無線.380" >>"$work/window.log" 2>&1) &
  window_pid=$!
  main=$(find_window '無線.380') || fail "$label: the window did not open the Japanese file name"
  sleep 3
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool mousemove --window "$main" 35 249 click 1
  sleep 1
  import -window root "$shots/wine-$label-japanese-edited.png"
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key s
  sleep 2
  import -window root "$shots/wine-$label-japanese-saved.png"
  close_window
  local status=0
  "$host_ctl" diff "$work/before.380" "$work/無線.380" >"$work/window-diff.txt" || status=$?
  [ "$status" = 8 ] && grep -q 'Beep' "$work/window-diff.txt" ||
    fail "$label: the Japanese-named file was not saved with the edit: $(cat "$work/window-diff.txt")"
}
edit_japanese_file "$stage/tq380.exe" zip

# --- The installer and its uninstaller ---------------------------------------

log "the installer"
snapshot() {
  # The users' own folders are theirs (backups, settings): not the installer's.
  (cd "$WINEPREFIX/drive_c" && find . -path './users' -prune -o -path './windows' -prune -o -print |
    LC_ALL=C sort)
  wine reg query 'HKLM\Software\Classes\.380' 2>/dev/null | tr -d '\r' || true
  wine reg query 'HKLM\Software\Classes\TQ380.CloneFile' /s 2>/dev/null | tr -d '\r' || true
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TQ380CloneUtility' \
    2>/dev/null | tr -d '\r' || true
}
snapshot >"$work/before-install.txt"
wine "$setup" /S
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/TQ-380 Clone Utility"
snapshot >"$work/installed.txt"
grep -q 'TQ-380 Clone Utility.lnk' "$work/installed.txt" && grep -q 'TQ380CloneUtility' "$work/installed.txt" ||
  fail "the snapshot of the prefix does not see the installation"
[ -f "$installed/tq380.exe" ] && [ -f "$installed/tq380ctl.exe" ] || fail "the installer put no programs in Program Files"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TQ-380 Clone Utility.lnk" ] ||
  fail "the installer made no Start menu entry"
wine reg query 'HKLM\Software\Classes\TQ380.CloneFile\shell\open\command' 2>/dev/null | grep -q 'tq380.exe' ||
  fail "the installer did not make .380 files open in the program"
wine "$installed/tq380.exe" --version >"$work/installed-version.txt" 2>&1
grep -q '^tq380 Version' "$work/installed-version.txt" || fail "the installed tq380.exe --version printed: $(cat "$work/installed-version.txt")"
edit_japanese_file "$installed/tq380.exe" installed
start_radio --image "$radio_image"
(cd "$work" && wine "$installed/tq380ctl.exe" read --port COM1 -o installed.380 --no-backup) >/dev/null 2>&1 ||
  fail "the installed tq380ctl.exe could not read the radio"
cmp "$work/linux.380" "$work/installed.380" || fail "the installed program's read differs from the Linux read"
(cd "$work" && wine "$installed/tq380ctl.exe" write --port COM1 installed.380 --verify --no-backup) >/dev/null 2>&1 ||
  fail "the installed tq380ctl.exe could not write the radio with Verify"
(cd "$work" && wine "$installed/tq380ctl.exe" import installed.380 change.csv -o "編集.380") >/dev/null 2>&1 &&
  (cd "$work" && wine "$installed/tq380ctl.exe" show "編集.380") | grep -q 'WINE' ||
  fail "the installed tq380ctl.exe could not edit into a Japanese file name"
stop_radio
# The uninstaller copies itself away and runs from there: wait for it.
wine "$installed/uninstall.exe" /S
wineserver -w
snapshot >"$work/after-uninstall.txt"
diff "$work/before-install.txt" "$work/after-uninstall.txt" >"$work/uninstall-left.txt" ||
  fail "the uninstaller left: $(cat "$work/uninstall-left.txt")"
kill "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

log "all passed"
