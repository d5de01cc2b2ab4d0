#!/usr/bin/env python3
"""Reads the desktop program the way a screen reader does, over the
accessibility bus (AT-SPI).

  bus_check.py walk PROGRAM LANG   every page and dialog: each control that
                                   can take the focus has a name and a role
  bus_check.py keys PROGRAM LANG [--demo]
                                   Tab, the page keys and the arrow keys:
                                   each focus change arrives with a name; a
                                   grid cell says its channel, heading and
                                   text; a message box is on the bus with
                                   its text; with --demo (a build with the
                                   virtual radio), the outcome line of a
                                   read is announced

LANG is en or ja. The script starts what it needs: a session bus (under
dbus-run-session), an X display of its own (Xvfb; the session's DISPLAY
only where there is no Xvfb), the accessibility bus and the program.
TQ_ATSPI_VERBOSE=1 prints each focus change as it arrives. It exits 77 (skipped) with a message when
the accessibility bus cannot be started, 1 with the faults found, else 0.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi2/at-spi-bus-launcher")


def skip(message):
    print(f"SKIPPED: {message}")
    sys.exit(SKIP)


def fail(faults):
    for fault in faults:
        print(f"FAULT: {fault}")
    sys.exit(1)


def ensure_session_bus():
    if os.environ.get("TQ_ATSPI_SESSION") == "1":
        return
    runner = shutil.which("dbus-run-session")
    if runner is None:
        skip("dbus-run-session is not installed, so no session bus for the accessibility bus")
    env = dict(os.environ, TQ_ATSPI_SESSION="1")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    run = subprocess.run([runner, "--", sys.executable, *sys.argv], env=env)
    sys.exit(run.returncode)


class Environment:
    """The display, the accessibility bus and the program, ended in reverse."""

    def __init__(self):
        self.processes = []
        self.home = tempfile.TemporaryDirectory()

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **kwargs)
        self.processes.append(process)
        return process

    def display(self):
        # A display of its own, so that runs side by side never press keys
        # in each other's windows; the session's display only without Xvfb.
        xvfb = shutil.which("Xvfb")
        if xvfb is None:
            if os.environ.get("DISPLAY"):
                return
            skip("no DISPLAY and no Xvfb: the program cannot show a window to read")
        read, write = os.pipe()
        self.start([xvfb, "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                    "tcp"], pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.time() + 10
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            skip("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number.decode().strip()

    def accessibility_bus(self):
        launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None)
        if launcher is None:
            skip("at-spi-bus-launcher is not installed (package at-spi2-core)")
        self.start([launcher, "--launch-immediately"])
        deadline = time.time() + 10
        while time.time() < deadline:
            probe = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
            if probe.returncode == 0:
                return
            time.sleep(0.2)
        skip("the accessibility bus did not start")

    def program(self, program, language, demo=False):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", HOME=self.home.name,
                   XDG_CONFIG_HOME=os.path.join(self.home.name, "config"),
                   XDG_DATA_HOME=os.path.join(self.home.name, "data"))
        self.start([program, "--lang", language, *(["--demo"] if demo else [])], env=env,
                   cwd=self.home.name)

    def end(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        self.home.cleanup()


# What the bus says --------------------------------------------------------

def import_atspi():
    try:
        import pyatspi  # noqa: F401
        from gi.repository import GLib  # noqa: F401
    except ImportError as error:
        fail([f"cannot read the bus: {error} (install python3-pyatspi)"])


def pump(seconds):
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds):
    """Pumps the bus until condition() holds or the time is up."""
    deadline = time.time() + seconds
    while not condition() and time.time() < deadline:
        pump(0.1)
    return condition()


def application():
    import pyatspi
    # A machine busy with other tests can take a while to start the program.
    deadline = time.time() + 120
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "tq380":
                for w in range(app.childCount):
                    window = app.getChildAtIndex(w)
                    if window is not None and window.getRoleName() == "frame":
                        return app
        time.sleep(0.3)
    fail(["the program never appeared on the accessibility bus"])


def labelled(node):
    import pyatspi
    try:
        for relation in node.getRelationSet():
            if (relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    and relation.getNTargets() > 0):
                return any(relation.getTarget(t).name.strip()
                           for t in range(relation.getNTargets()))
    except Exception:  # a node that went away
        pass
    return False


def spoken(node):
    """What a reader says of a node: its name, else the label related to it."""
    name = (node.name or "").strip()
    if name:
        return name
    import pyatspi
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for t in range(relation.getNTargets()):
                    if relation.getTarget(t).name.strip():
                        return relation.getTarget(t).name.strip()
    except Exception:
        pass
    return ""


NO_ROLE = {"unknown", "invalid", "redundant object"}
# A table's cells are its own, read as the reader moves; a list's items the same.
OWN_ITEMS = {"table", "tree table", "tree", "list", "combo box", "menu bar", "menu"}


def unnamed_controls(node, path, faults):
    import pyatspi
    try:
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        role = node.getRoleName()
        here = f"{path}/{role}"
        if states.contains(pyatspi.STATE_FOCUSABLE):
            if role in NO_ROLE:
                faults.append(f"{here}: a control without a role")
            if not spoken(node):
                faults.append(f"{here}: a control without a name")
        if role in OWN_ITEMS:
            return
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                unnamed_controls(child, f"{here}({(node.name or '')[:24]})", faults)
    except Exception as error:
        faults.append(f"{path}: {error}")


def windows(app):
    import pyatspi
    shown = []
    for w in range(app.childCount):
        window = app.getChildAtIndex(w)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            shown.append(window)
    return shown


def find(node, test):
    import pyatspi
    try:
        if node.getState().contains(pyatspi.STATE_SHOWING) and test(node):
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                found = find(child, test)
                if found is not None:
                    return found
    except Exception:
        pass
    return None


# The keyboard ---------------------------------------------------------------

def key(*keys, wait=0.4):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=False)
    pump(wait)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=False)
    pump(0.4)


def focus_main_window():
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "TQ-380",
                    "windowfocus", "--sync"], check=False, capture_output=True)
    pump(0.5)


CANCEL = {"Cancel", "キャンセル", "Close", "閉じる", "OK"}


def close_window(app, window):
    """Esc, or the window's Cancel (the edit dialog keeps Esc to itself)."""
    key("Escape")
    if wait_for(lambda: window not in windows(app), 2.0):
        return
    button = find(window, lambda n: n.getRoleName() == "push button" and n.name in CANCEL)
    if button is not None:
        button.queryAction().doAction(0)
        wait_for(lambda: window not in windows(app), 5.0)


# The two checks -----------------------------------------------------------

PAGES = 3
# Dialogs, by the keys that open them from a page, and the page.
DIALOGS = [
    ("Edit > Modify on a channel", 2, ["alt+e", "m"]),
    ("Edit > Modify Selected", 2, ["alt+e", "e"]),
    ("Edit > Find", 2, ["ctrl+f"]),
    ("Edit > Modify on the VFO row", 0, ["alt+e", "m"]),
    ("Tool > COM Port Setup", 0, ["alt+t", "c"]),
    ("Help > About", 0, ["alt+h", "a"]),
]


def show_page(page, current):
    while current != page:
        key("ctrl+Next")
        current = (current + 1) % PAGES
    return current


def walk(app, language):
    faults = []
    main = windows(app)[0]
    focus_main_window()
    for page in range(PAGES):
        unnamed_controls(main, f"{language} page {page}", faults)
        key("ctrl+Next")
    current = 0
    for what, page, keys in DIALOGS:
        current = show_page(page, current)
        before = windows(app)
        key(*keys, wait=0.5)
        wait_for(lambda: [w for w in windows(app) if w not in before], 10.0)
        opened = [w for w in windows(app) if w not in before]
        if not opened:
            faults.append(f"{language} {what}: no window opened")
            continue
        for window in opened:
            if not (window.name or "").strip():
                faults.append(f"{language} {what}: the window has no title")
            unnamed_controls(window, f"{language} {what}", faults)
            close_window(app, window)
        focus_main_window()
    return faults


def keys(app, language, demo):
    import pyatspi
    faults = []
    focused = []
    renamed = []

    def on_name(event):
        try:
            if event.source.getRoleName() == "label" and (event.source.name or "").strip():
                renamed.append(event.source.name)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    def on_focus(event):
        if event.detail1 == 1:
            try:
                focused.append((event.source.getRoleName(), spoken(event.source)))
            except Exception as error:
                focused.append(("?", f"gone: {error}"))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    focus_main_window()

    def press(*keys, what):
        focused.clear()
        key(*keys)
        # A loaded machine delivers late; wait a while before calling it lost.
        wait_for(lambda: focused, 5.0)
        pump(0.1)
        if not focused:
            faults.append(f"{language} {what}: no focus change arrived")
        if os.environ.get("TQ_ATSPI_VERBOSE"):
            print(f"{what}: {focused}")
        for role, name in focused:
            if not name:
                faults.append(f"{language} {what}: the {role} took the focus without a name")
        return list(focused)

    for page in range(PAGES):
        for i in range(12):
            press("Tab", what=f"page {page}, Tab {i + 1}")
        press("ctrl+Next", what=f"Ctrl+PgDn from page {page}")
    # The memory page's grid: Tab until it has the focus, then the arrows.
    show_page(2, 0)
    for _ in range(40):
        got = press("Tab", what="Tab to the memory grid")
        if any(role == "table" for role, _ in got):
            # The cell the focus lands on is said too, after the grid.
            wait_for(lambda: any(role == "table cell" for role, _ in focused), 3.0)
            if not any(role == "table cell" for role, _ in focused):
                faults.append(f"{language}: Tab into the grid does not say its current cell")
            break
    else:
        faults.append(f"{language}: Tab never reached the memory grid")
        return faults
    channel = "チャンネル" if language == "ja" else "Channel"
    for arrow in ["Down", "Down", "Right", "Right", "Up", "Left"]:
        got = press(arrow, what=f"{arrow} in the memory grid")
        cells = [name for role, name in got if role == "table cell"]
        if not cells:
            faults.append(f"{language} {arrow} in the memory grid: no cell took the focus")
        elif not all(channel in name and ":" in name for name in cells):
            faults.append(f"{language} {arrow}: a cell says {cells!r}, not channel, "
                          "heading and text")
    # A value the grid refuses: the message box is on the bus with its text.
    key("Home")
    before = windows(app)
    type_text("300")
    key("Return", wait=0.5)
    wait_for(lambda: [w for w in windows(app) if w not in before], 10.0)
    boxes = [w for w in windows(app) if w not in before]
    band = "(136.000-173.995MHz)"
    if not boxes:
        faults.append(f"{language}: no message box for a frequency out of the band")
    else:
        said = find(boxes[0], lambda n: band in (n.name or "") or band in (n.description or ""))
        if said is None:
            faults.append(f"{language}: the message box does not carry its text on the bus")
        for box in boxes:
            close_window(app, box)
    if demo:
        faults += outcome_announced(app, language, renamed)
    return faults


READ_MEMORY = {"en": "Read Memory", "ja": "メモリー読出"}


def outcome_announced(app, language, renamed):
    """Read Memory from the virtual radio: the line saying how it ended
    reaches the bus as it is shown."""
    main = windows(app)[0]
    button = find(main, lambda n: n.getRoleName() == "push button"
                  and n.name == READ_MEMORY[language])
    if button is None:
        return [f"{language}: no Read Memory button on the bus"]
    renamed.clear()
    button.queryAction().doAction(0)
    # The outcome counts the 200 channels read; the lines shown while the
    # read runs do not.
    def announced():
        return any("200" in name for name in renamed)

    deadline = time.time() + 60
    while time.time() < deadline and not announced():
        pump(0.5)
    if not announced():
        return [f"{language}: the outcome line of a read was never announced ({renamed!r})"]
    if os.environ.get("TQ_ATSPI_VERBOSE"):
        print(f"outcome: {renamed}")
    return []


def main(argv):
    demo = argv[4:] == ["--demo"]
    if (len(argv) not in (4, 5) or argv[1] not in ("walk", "keys") or argv[3] not in ("en", "ja")
            or (len(argv) == 5 and not demo)):
        print(__doc__, file=sys.stderr)
        return 2
    mode, program, language = argv[1], os.path.abspath(argv[2]), argv[3]
    ensure_session_bus()
    for tool in ("xdotool", "dbus-send"):
        if shutil.which(tool) is None:
            fail([f"{tool} is not installed"])
    environment = Environment()
    try:
        environment.display()
        environment.accessibility_bus()
        import_atspi()
        environment.program(program, language, demo)
        app = application()
        pump(3.0)  # the start-up hold
        faults = walk(app, language) if mode == "walk" else keys(app, language, demo)
    finally:
        environment.end()
    if faults:
        fail(faults)
    print(f"{mode} {language}: every control read has a name")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
