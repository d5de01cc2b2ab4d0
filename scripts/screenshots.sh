#!/usr/bin/env bash
# Makes the README screenshots of the desktop program again: starts tq380 with
# the sample clone file on a virtual X display and photographs each page.
# Needs a build in build/ (scripts/run.sh or the build steps in
# CONTRIBUTING.md), Xvfb, xdotool and ImageMagick (scripts/install-deps.sh
# installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/bin/tq380
sample=docs/sample.380
out=docs/images
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, with a fresh settings folder so nothing of the user's
# shows or is touched.
Xvfb -displayfd 3 -screen 0 2048x1536x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# shoot NAME SCALE [tq380 arguments]: one picture per page, NAME-settings1.png ...
# The pages are picked by clicking their tabs, which sit at fixed places at
# a given scale.
shoot() {
  local name=$1 scale=$2
  shift 2
  QT_SCALE_FACTOR=$scale "$program" "$@" "$sample" >/dev/null 2>&1 &
  local pid=$!
  pids+=("$pid")
  local window
  window=$(xdotool search --sync --onlyvisible --name "sample.380" | head -1)
  sleep 0.5
  local page x
  for page in settings1:45 settings2:118 memory:186; do
    x=${page#*:}
    xdotool mousemove --window "$window" $((x * scale)) $((75 * scale)) click 1
    sleep 0.4
    import -window "$window" "$out/$name-${page%%:*}.png"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# photo WINDOW FILE: the window as it shows on the screen (a dialog photographed
# by its own id comes out black without a window manager).
photo() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  # A dialog taller than the main window is centred over it and may start
  # above the screen's top: it is moved fully into the screen first.
  xdotool windowmove "$1" 8 8
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$2"
}

# other_window PID MAIN TITLE: the program's window titled TITLE that is not
# its main window (a name search may answer the main window as well).
other_window() {
  local found
  for _ in $(seq 50); do
    found=$(xdotool search --onlyvisible --pid "$1" --name "$3" | grep -vx "$2" | head -1 || true)
    [ -n "$found" ] && { echo "$found"; return; }
    sleep 0.1
  done
  echo "no window $3" >&2
  return 1
}

# dialogs NAME SCALE [tq380 arguments]: the channel edit dialog (a double
# click on the first memory row) and the COM Port Setup dialog (Tool menu).
dialogs() {
  local name=$1 scale=$2
  shift 2
  local pid window dialog
  QT_SCALE_FACTOR=$scale "$program" "$@" "$sample" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  window=$(xdotool search --sync --onlyvisible --name "sample.380" | head -1)
  sleep 0.5
  xdotool mousemove --window "$window" $((186 * scale)) $((75 * scale)) click 1
  sleep 0.4
  xdotool mousemove --window "$window" $((90 * scale)) $((122 * scale)) click --repeat 2 1
  dialog=$(other_window "$pid" "$window" "$edit_title")
  sleep 0.5
  photo "$dialog" "$out/$name-edit.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  QT_SCALE_FACTOR=$scale "$program" "$@" "$sample" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  window=$(xdotool search --sync --onlyvisible --name "sample.380" | head -1)
  sleep 0.5
  # No window manager runs, so the focus is given directly.
  xdotool windowfocus --sync "$window"
  xdotool key alt+t
  sleep 0.4
  xdotool key c
  dialog=$(other_window "$pid" "$window" "$com_title")
  sleep 0.5
  photo "$dialog" "$out/$name-com.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shoot en 1 --lang en
shoot en-200 2 --lang en
shoot ja 1 --lang ja
shoot ja-200 2 --lang ja
edit_title="メモリーチャンネル" com_title="COM ポート"
dialogs ja 1 --lang ja
dialogs ja-200 2 --lang ja
echo "screenshots written to $out"
