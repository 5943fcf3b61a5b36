"""Tallyfern under GNOME's or KDE's compositor, mutter or KWin, headless: on
Wayland and on X11 through Xwayland, the keyboard comes back to the main
window after OK, Done and a graph's close, the main window keeps its size,
closing it with two graphs open ends the program, no window is the child of
another and the program writes nothing unexpected.

    compositor_session.py mutter|kwin PROGRAM DESKTOP_FILE

Fewer or more rounds, or one platform, by hand: TALLYFERN_ROUNDS=10,
TALLYFERN_PLATFORMS=wayland.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop_session import Session, private_tmp, report  # noqa: E402
from keyboard_return import check  # noqa: E402
from kwin_desktop import KWinDesktop  # noqa: E402
from mutter_desktop import MutterDesktop  # noqa: E402

DESKTOPS = {"mutter": MutterDesktop, "kwin": KWinDesktop}
COMPOSITOR = DESKTOPS[sys.argv[1]]
PROGRAM = os.path.abspath(sys.argv[2])
DESKTOP_FILE = os.path.abspath(sys.argv[3])
ROUNDS = int(os.environ.get("TALLYFERN_ROUNDS", "3"))
PLATFORMS = os.environ.get("TALLYFERN_PLATFORMS", "wayland xcb").split()


def test():
    private_tmp(keep=(PROGRAM, DESKTOP_FILE, os.path.dirname(os.path.abspath(__file__))))
    with Session(sys.argv[1]) as session:
        session.start_session_bus()
        desktop = COMPOSITOR(session)
        desktop.start()
        check(session, desktop, PROGRAM, DESKTOP_FILE, ROUNDS, PLATFORMS)


if __name__ == "__main__":
    report(test)
