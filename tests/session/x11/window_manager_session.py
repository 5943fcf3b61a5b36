"""Tallyfern under an X11 window manager (openbox, xfwm4) on a headless X
server, as a user meets it.

Checks the windows' places, that each tool window comes in front with the
keyboard, that the main window comes in front of a tool window when clicked,
that the keyboard returns to the main window after OK, Done and a graph's
close (with another window still open), that the fixed main window offers no
maximise and stays its size when the window manager makes it full screen,
and that closing the main window ends every window, graphs included.
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop_session import Accessibility, Failure, Session, report, wait_until  # noqa: E402
from typed_sums import type_on_x_server  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
WINDOW_MANAGER = sys.argv[2:] or ["openbox"]
TWIPS_PER_PIXEL = 15

# Client areas (left, top, width, height) in twips, where the program puts them.
PLACES = {
    "Tallyfern": (1455, 1695, 7110, 4935),
    "Character Codes": (2610, 1965, 4755, 1425),
    "Factoring": (1530, 1620, 4530, 4140),
    "Graph": (1890, 2415, 4020, 2580),
}


class X11Desktop:
    def __init__(self, session):
        self.session = session

    def start(self):
        self.session.start_x_server()
        self.session.start_window_manager(WINDOW_MANAGER)

    def windows(self):
        """Client windows by title: (id, pid)."""
        found = {}
        # Empty until the window manager lists its clients.
        for line in self.session.run(["wmctrl", "-lp"], check=False).splitlines():
            parts = line.split(None, 4)
            if len(parts) == 5:
                found.setdefault(parts[4], []).append((int(parts[0], 16), int(parts[2])))
        return found

    def window(self, title):
        return wait_until(lambda: (self.windows().get(title) or [None])[-1],
                          f"the window \"{title}\"")[0]

    def client_area(self, window):
        info = self.session.run(["xwininfo", "-id", str(window)])
        value = {key: int(number) for key, number in
                 re.findall(r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)",
                            info)}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"],
                value["Width"], value["Height"])

    def root_windows(self, atom):
        text = self.session.run(["xprop", "-root", atom])
        return [int(word, 16) for word in re.findall(r"0x[0-9a-f]+", text)]

    def in_front(self, window):
        """Whether the window is the topmost, where the window manager tells
        (xfwm4 publishes no stacking order)."""
        stacking = self.root_windows("_NET_CLIENT_LIST_STACKING")
        return not stacking or stacking[-1] == window

    def active(self):
        active = self.root_windows("_NET_ACTIVE_WINDOW")
        return active[0] if active else None

    def property(self, window, name):
        return self.session.run(["xprop", "-id", str(window), name])


def expected_area(title):
    return tuple(round(twips / TWIPS_PER_PIXEL) for twips in PLACES[title])


def test():
    with Session(os.path.basename(WINDOW_MANAGER[0])) as session:
        session.start_session_bus()
        desktop = X11Desktop(session)
        desktop.start()
        app_env = dict(session.env, QT_QPA_PLATFORM="xcb")
        program = session.start("tallyfern", [PROGRAM], env=app_env)
        screen = Accessibility()

        try:
            main = desktop.window("Tallyfern")
        except Failure as fault:
            state = "runs still" if program.poll() is None else f"ended with {program.returncode}"
            raise Failure(f"{fault}; the program {state}, and wrote: {session.log(program)!r}")

        def in_front_with_keyboard(title, window):
            wait_until(lambda: desktop.in_front(window) and desktop.active() == window
                       and screen.is_active(title), f"\"{title}\" in front and active")

        def keyboard_back_to_main(after):
            wait_until(lambda: desktop.active() == main and screen.is_active("Tallyfern"),
                       f"the keyboard back on the main window after {after}")

        in_front_with_keyboard("Tallyfern", main)
        assert desktop.client_area(main) == expected_area("Tallyfern"), desktop.client_area(main)
        type_on_x_server(session, screen)

        # Each tool window opens at its place, in front, with the keyboard.
        screen.press("Tallyfern", "Char")
        characters = desktop.window("Character Codes")
        in_front_with_keyboard("Character Codes", characters)
        assert desktop.client_area(characters) == expected_area("Character Codes")

        # A click on the main window brings it in front of the tool window.
        x, y, width, height = desktop.client_area(main)
        session.run(["xdotool", "mousemove", str(x + width // 2), str(y + height - 10), "click", "1"])
        in_front_with_keyboard("Tallyfern", main)

        screen.press("Tallyfern", "Factor")
        factoring = desktop.window("Factoring")
        in_front_with_keyboard("Factoring", factoring)
        assert desktop.client_area(factoring) == expected_area("Factoring")

        screen.press("Tallyfern", "Add")
        screen.press("Tallyfern", "Graph")
        graph = desktop.window("Graph")
        in_front_with_keyboard("Graph", graph)
        assert desktop.client_area(graph) == expected_area("Graph")
        for window in (characters, factoring, graph):
            assert "not found" in desktop.property(window, "WM_TRANSIENT_FOR"), "a transient"

        # With the graph still open, OK and Done hand the keyboard to the main window.
        screen.press("Tallyfern", "Char")
        in_front_with_keyboard("Character Codes", characters)
        screen.press("Character Codes", "OK")
        keyboard_back_to_main("OK")
        screen.press("Tallyfern", "Factor")
        in_front_with_keyboard("Factoring", factoring)
        screen.press("Factoring", "Done")
        keyboard_back_to_main("Done")

        # A graph's close does too, with the factoring window shown again.
        screen.press("Tallyfern", "Factor")
        in_front_with_keyboard("Factoring", factoring)
        session.run(["wmctrl", "-i", "-a", str(graph)])
        in_front_with_keyboard("Graph", graph)
        session.run(["wmctrl", "-i", "-c", str(graph)])
        wait_until(lambda: "Graph" not in desktop.windows(), "the graph window to close")
        keyboard_back_to_main("a graph's close")

        # The fixed-size main window: no maximise, and full screen declined.
        allowed = desktop.property(main, "_NET_WM_ALLOWED_ACTIONS")
        assert "MAXIMIZE" not in allowed, allowed
        session.run(["wmctrl", "-i", "-r", str(main), "-b", "add,maximized_vert,maximized_horz"])
        session.run(["wmctrl", "-i", "-r", str(main), "-b", "add,fullscreen"])

        def kept_its_size():
            state = desktop.property(main, "_NET_WM_STATE")
            return ("FULLSCREEN" not in state and "MAXIMIZED" not in state
                    and desktop.client_area(main)[2:] == expected_area("Tallyfern")[2:])

        # The window manager first makes it full screen, then the program declines.
        time.sleep(1.0)
        wait_until(kept_its_size, "the main window back at its size", timeout=5)

        # Closing the main window ends the program with every window, two graphs among them.
        # One press at a time: a button pressed through its accessible action clicks
        # as if animated, and two such clicks within 100 ms are one.
        for count in (1, 2):
            screen.press("Tallyfern", "Graph")
            wait_until(lambda: len(desktop.windows().get("Graph", [])) == count,
                       f"{count} graph window(s)")
        session.run(["wmctrl", "-i", "-c", str(main)])
        try:
            code = program.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end when its main window closed") from None
        assert code == 0, f"ended with {code}"
        assert not desktop.windows(), f"windows left: {desktop.windows()}"
        output = session.log(program)
        assert "qt.qpa" not in output and "Could not" not in output, output


if __name__ == "__main__":
    report(test)
