"""Tallyfern on a headless Wayland compositor (weston), as a user meets it.

Opens every window through the accessibility bus, then checks from the
protocol trace that no window is made the child of another, and from a
screenshot that every title bar Qt draws can be read.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop_session import Accessibility, Failure, Session, report, wait_until  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
TITLES = ("Tallyfern", "Graph", "Character Codes", "Factoring")

# Qt's own title bars: 30 pixels high, on the window colour, the window's
# icon at their left and the title beyond it.
BAR = (192, 192, 192)
BAR_HEIGHT = 30
ICON_LEFT = 6
TITLE_LEFT = 36
NARROWEST_WINDOW = 150

WESTON_INI = """[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
"""


def start_weston(session):
    with open(os.path.join(session.env["XDG_CONFIG_HOME"], "weston.ini"), "w") as ini:
        ini.write(WESTON_INI)
    socket = "tallyfern-test"
    # --debug lets a client other than the shell take screenshots.
    weston = session.start("weston", ["weston", "--backend=headless-backend.so", "--use-pixman",
                                      "--width=1280", "--height=1024", "--debug",
                                      f"--socket={socket}"])
    wait_until(lambda: os.path.exists(os.path.join(session.env["XDG_RUNTIME_DIR"], socket))
               or weston.poll() is not None, "weston")
    if weston.poll() is not None:
        raise Failure("weston did not start:\n" + session.log(weston))
    session.env["WAYLAND_DISPLAY"] = socket
    session.env["XDG_SESSION_TYPE"] = "wayland"


def screenshot(session):
    """The whole output as rows of (r, g, b) bytes."""
    for old in os.listdir(session.folder):
        if old.startswith("wayland-screenshot"):
            os.remove(session.path(old))
    session.run(["weston-screenshooter"])
    shots = [name for name in os.listdir(session.folder) if name.startswith("wayland-screenshot")]
    if not shots:
        raise Failure("weston-screenshooter wrote no picture")
    path = session.path(shots[0])
    width, height = map(int, session.run(["identify", "-format", "%w %h", path]).split())
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                            check=True, timeout=30).stdout
    stride = width * 3
    return [pixels[y * stride:(y + 1) * stride] for y in range(height)], path


def luminance(colour):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixel(row, x):
    return tuple(row[x * 3:x * 3 + 3])


def bar_runs(row, width):
    """Stretches of the bar colour in a row, at least a narrow window wide."""
    bar = bytes(BAR)
    runs, x = [], 0
    while x < width:
        if row[x * 3:x * 3 + 3] == bar:
            start = x
            while x < width and row[x * 3:x * 3 + 3] == bar:
                x += 1
            if x - start >= NARROWEST_WINDOW:
                runs.append((start, x))
        else:
            x += 1
    return runs


def plain(rows, y, left, right):
    return rows[y][left * 3:right * 3] == bytes(BAR) * (right - left)


def strongest_ink(rows, top, left, right):
    """The strongest colour against the bar between a band's plain edges."""
    strongest = 0.0
    for y in range(top + 4, top + BAR_HEIGHT - 3):
        for x in range(left, right):
            colour = pixel(rows[y], x)
            if colour != BAR:
                strongest = max(strongest, contrast(colour, BAR))
    return strongest


def title_bars(rows):
    """Title bars in sight: a band of the bar colour under a different row,
    plain along its top and bottom edges, with a window icon at its left."""
    height, width = len(rows), len(rows[0]) // 3
    bars = []
    for y in range(1, height - BAR_HEIGHT):
        for left, right in bar_runs(rows[y], width):
            middle = (left + right) // 2
            if pixel(rows[y - 1], middle) == BAR:
                continue
            inner = (left + 4, right - 4)
            edges = list(range(y, y + 4)) + list(range(y + BAR_HEIGHT - 3, y + BAR_HEIGHT))
            if (all(plain(rows, edge, *inner) for edge in edges)
                    and strongest_ink(rows, y, left + ICON_LEFT, left + TITLE_LEFT) >= 2):
                bars.append((left, y, right))
    return bars


def title_contrast(rows, bar):
    """The strongest ink of the title and buttons against the bar."""
    left, top, right = bar
    return strongest_ink(rows, top, left + TITLE_LEFT, right - 4)


def check_title_bars(session, moment):
    def shown_bars():
        rows, path = screenshot(session)
        bars = title_bars(rows)
        return (rows, bars, path) if bars else None
    rows, bars, path = wait_until(shown_bars, f"a title bar on the screen with {moment}",
                                  timeout=10, interval=0.5)
    for bar in bars:
        ratio = title_contrast(rows, bar)
        assert ratio >= 4.5, f"with {moment}, a title bar at {bar[:2]} reads {ratio:.2f} : 1"


def test():
    with Session("weston") as session:
        session.start_session_bus()
        start_weston(session)
        app_env = dict(session.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        program = session.start("tallyfern", [PROGRAM], env=app_env)
        screen = Accessibility()

        # Without a keyboard on the headless output no window is active, so
        # every title bar shows its inactive colours. The main window's is in
        # sight while it is alone, the last window's once every window is open.
        screen.frame("Tallyfern")
        check_title_bars(session, "the main window alone")
        for button in ("Add", "Graph", "Char", "Factor"):
            screen.press("Tallyfern", button)
        for title in TITLES:
            screen.frame(title)
        check_title_bars(session, "every window open")

        trace = session.log(program)
        # libwayland writes an object as interface@id up to 1.22, interface#id from 1.23 on.
        obj = r"[@#]\d+"
        toplevels = re.findall(rf"-> xdg_surface{obj}\.get_toplevel\(new id xdg_toplevel{obj}\)",
                               trace)
        assert len(toplevels) >= len(TITLES), f"{len(toplevels)} toplevels in the trace"
        parents = re.findall(rf"-> xdg_toplevel{obj}\.set_parent\(xdg_toplevel{obj}\)", trace)
        assert not parents, f"windows made children of others: {parents}"

        session.end(program)
        quiet = [line for line in trace.splitlines()
                 if not line.startswith("[") and "qt.qpa" in line]
        assert not quiet, "\n".join(quiet)


if __name__ == "__main__":
    report(test)
