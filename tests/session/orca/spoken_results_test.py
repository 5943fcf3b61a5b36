#!/usr/bin/python3
"""Tallyfern heard through Orca: every result of a command is spoken once,
whether the command came from a mouse click, a key press on a focused
button, or the key A, in the main window, the character codes window and
the factoring window.

Usage: spoken_results_test.py PATH_TO_TALLYFERN
Exits 77 (skipped) when the desktop's programs are missing or another
screen reader runs on this machine."""

import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]
from desktop_session import Accessibility, Failure, report, wait_until  # noqa: E402
from orca_desktop import OrcaDesktop  # noqa: E402

SKIPPED = 77
NEEDED = ["orca", "speech-dispatcher", "Xvfb", "openbox", "xdotool", "dbus-daemon", "xprop"]
TWIPS_PER_PIXEL = 15
# A button's role as Orca says it: "push button" up to at-spi2-core 2.46
# (Debian 12), "button" from 2.56 on (Debian 13).
BUTTON = r"(push )?button"
# Role words of the object that carries a result; a result is spoken alone.
ANNOUNCER_ROLES = ("notification", "status bar", "alert")


class Tallyfern:
    """The program on the desktop, driven like a user would."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        desktop.start("tallyfern", [program],
                      env=dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1"))
        self.heard_from = 0
        self.accessibility = Accessibility()

    def window(self, title):
        def find():
            ids = self.desktop.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^%s$" % re.escape(title)], check=False).split()
            return ids[0] if ids else None
        return wait_until(find, "the window " + title, 20)

    def click(self, title, left, top, width, height):
        """Clicks the middle of a control placed in twips in a window."""
        x = (left + width // 2) // TWIPS_PER_PIXEL
        y = (top + height // 2) // TWIPS_PER_PIXEL
        self.xdotool("mousemove", "--window", self.window(title), str(x), str(y), "click", "1")
        time.sleep(0.4)

    def keys(self, *names):
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.3)

    def type(self, text):
        self.xdotool("type", "--delay", "150", text)

    # Qt's accessibility bridge holds each key until the screen reader has
    # seen it, and lets a click through at once: a click right after keys
    # may reach the program before them. These wait for the keys' effect.

    def type_into(self, title, box, text):
        """Types text into an empty box, and waits until the box shows it."""
        self.type(text)
        frame = self.accessibility.frame(title)
        named = lambda node: node is not None and node.name == box
        wait_until(lambda: self.text_of(self.accessibility.atspi.findDescendant(frame, named))
                   == text, "%r in the box %s of %s" % (text, box, title))

    @staticmethod
    def text_of(node):
        if node is None:
            return None
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def expect_name_once(self, name, what, timeout=15):
        """Waits until the name is heard, then, once the speech has settled,
        checks that it was said once in all (not "Memory Memory")."""
        said = lambda: sum(len(re.findall(r"\b%s\b" % re.escape(name), u)) for u in self.heard())
        try:
            wait_until(said, what, timeout)
        except Failure:
            raise Failure("%s: never heard %r; heard %r" % (what, name, self.heard())) from None
        time.sleep(1.0)
        if said() != 1:
            raise Failure("%s: heard %r %d times: %r" % (what, name, said(), self.heard()))
        print("ok - %s: %r" % (what, self.heard()))

    def settle(self, title):
        """Waits until the window holds the keyboard and Orca has said what
        its activation brought: a window manager may activate a new window
        twice over, and keys sent in between go astray."""
        window = self.window(title)
        last = [len(self.desktop.utterances()), time.monotonic()]

        def settled():
            count = len(self.desktop.utterances())
            if count != last[0]:
                last[:] = [count, time.monotonic()]
            focus = self.desktop.run(["xdotool", "getwindowfocus"], check=False).strip()
            return focus == window and time.monotonic() - last[1] > 1.0
        wait_until(settled, "the window %s to hold the keyboard" % title, 20)

    def review_row(self, key):
        """Presses a flat review key and returns the row Orca reads.

        The key is held as a hand holds it, until Orca has read the row or
        for half a second (short of the X server's key repeat): Orca 51 keeps
        its view of the window only for a key whose press it handles before
        the previous key's release is the last input, and otherwise builds
        the view again at the focus, so a key released at once, as xdotool's
        key does, reviews from the focus each time. One key at a time, as
        Orca builds its view slowly."""
        self.listen()
        self.xdotool("keydown", key)
        held = time.monotonic()
        while not self.heard() and time.monotonic() - held < 0.5:
            time.sleep(0.02)
        self.xdotool("keyup", key)
        return wait_until(lambda: self.heard() and self.heard()[0],
                          "Orca to read a row after %s" % key, 15)

    def wait_hidden(self, title):
        wait_until(lambda: title not in self.accessibility.frames(), "%s to hide" % title)

    def xdotool(self, *args):
        self.desktop.run(["xdotool", *args], timeout=20)

    # -- what was heard ----------------------------------------------------

    def listen(self):
        """What is said from now on is what the next expectation looks at."""
        self.heard_from = len(self.desktop.utterances())

    def heard(self):
        return [u.strip().rstrip(".").strip() for u in self.desktop.utterances()[self.heard_from:]]

    def expect(self, pattern, what, timeout=15):
        """Waits until an utterance matches the whole pattern, then, once the
        speech has settled, checks that it was said only once."""
        matches = lambda: [u for u in self.heard() if re.fullmatch(pattern, u)]
        try:
            wait_until(matches, what, timeout)
        except Failure:
            raise Failure("%s: never heard %r; heard %r"
                          % (what, pattern, self.heard())) from None
        time.sleep(1.0)
        if len(matches()) != 1:
            raise Failure("%s: heard %r more than once: %r" % (what, pattern, self.heard()))
        roles = [u for u in self.heard() if u.lower() in ANNOUNCER_ROLES]
        if roles:
            raise Failure("%s: heard the role word %r: %r" % (what, roles[0], self.heard()))
        print("ok - %s: %r" % (what, matches()[0]))


# Places of the main window's controls, in twips.
KEY = {"1": (105, 2100), "2": (615, 2100), "0": (105, 2610), "+": (1800, 2610),
       "/": (1800, 1080)}
EQUALS = (615, 3165, 975, 450)
CLEAR = (105, 540, 465, 495)
COPY = (1800, 540, 990, 270)
CHAR = (3030, 3120, 780, 270)
GRAPH = (105, 4575, 1125, 360)
TAPE_TOP = (4095, 240, 2910, 400)
MEMORY_TOP = (4095, 3975, 2655, 240)
FACTOR = (3030, 3390, 780, 270)


def click_keys(app, keys):
    for key in keys:
        if key == "=":
            app.click("Tallyfern", *EQUALS)
        else:
            app.click("Tallyfern", *KEY[key], 465, 465)


def scenarios(app):
    # Orca 51 names the window without its role.
    app.expect(r"Tallyfern( frame)?", "the start", timeout=30)
    app.expect(r"1 " + BUTTON, "the focus on the key 1")

    app.settle("Tallyfern")
    app.listen()
    app.keys("space")
    app.expect(r"1", "Space on the focused key 1")

    app.click("Tallyfern", *CLEAR)
    click_keys(app, ["1", "+", "2"])
    app.listen()
    click_keys(app, ["="])
    app.expect(r"3", "mouse 1 + 2 =")

    # Typed with real key events: the sum is spoken once, after Orca's echo of Enter.
    app.keys("Escape")
    app.listen()
    app.type("1+2")
    app.keys("Return")
    app.expect(r"3", "1 + 2 Enter typed")

    # Flat review, from a click into the tape's first line, walks the
    # window's rows down: the tape's lines each on a row of their own, its
    # rule unsaid.
    app.click("Tallyfern", *TAPE_TOP)
    app.settle("Tallyfern")
    rows = [app.review_row("KP_Up")]  # the row of the line clicked
    first_line, sum_row = r"(.* )?1 \+ 2( .*)?", r"(.* )?3( .*)?"
    if not re.fullmatch(first_line, rows[0]):
        raise Failure("flat review did not start on the tape's first line: %r" % rows)
    while not re.fullmatch(sum_row, rows[-1]) and len(rows) < 8:
        rows.append(app.review_row("KP_Prior"))
    if not re.fullmatch(sum_row, rows[-1]):
        raise Failure("flat review never read the sum, on a row below: %r" % rows)
    if any("macron" in row or "1 + 2 3" in row for row in rows):
        raise Failure("flat review ran the tape's lines together: %r" % rows)
    print("ok - flat review reads the tape line by line: %r" % rows)
    app.click("Tallyfern", *COPY)  # the focus back to the focus sink, the display kept

    app.listen()
    app.keys("a")
    app.expect(r"Memory: (.*, )?3", "the key A adds the display")

    app.listen()
    app.click("Tallyfern", *MEMORY_TOP)
    app.expect_name_once("Memory", "clicking the memory list says its name once")

    app.listen()
    app.click("Tallyfern", *GRAPH)
    # Orca 48 says the window's name and role with what it shows, Orca 43 apart.
    app.expect(r"(Graph frame )?Graph of 1 entry, from 0 to 3", "Graph says what it shows")
    app.keys("alt+F4")
    app.window("Tallyfern")

    app.listen()
    click_keys(app, ["/", "0", "="])
    app.expect(r"Error", "mouse / 0 =")

    app.listen()
    app.click("Tallyfern", *CHAR)
    app.expect(r"OK " + BUTTON, "Char opens its window")
    app.settle("Character Codes")
    app.keys("Tab", "ctrl+a")
    app.listen()
    app.type("65")
    app.expect(r"A", "the character of code 65")
    app.keys("Tab", "ctrl+a")
    app.listen()
    app.type("a")
    app.expect(r"97", "the code of the character a")
    app.keys("shift+Tab", "shift+Tab", "space")
    app.wait_hidden("Character Codes")

    app.listen()
    app.click("Tallyfern", *FACTOR)
    app.window("Factoring")
    app.expect(r"Factors", "Factor opens its window with the focus on its list")
    # The boxes n and s, and the Factor button of the factor pairs panel.
    app.click("Factoring", 225 + 990, 135 + 735, 390, 345)
    app.type_into("Factoring", "n", "36")
    app.click("Factoring", 225 + 2475, 135 + 735, 390, 345)
    app.type_into("Factoring", "s", "13")
    app.listen()
    app.click("Factoring", 225 + 2685, 135 + 1200, 1020, 375)
    app.expect(r"Factors: 4, 9, 9, 4", "factoring 36 with sum 13")

    app.listen()
    app.keys("Tab")
    app.expect(r"4", "Tab into the list reads its first entry")
    app.listen()
    app.keys("Down")
    app.expect(r"9", "Down reads the second entry")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = [name for name in NEEDED if not shutil.which(name)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIPPED
    if subprocess.run(["pgrep", "-x", "orca"], capture_output=True).returncode == 0:
        print("skipped: another screen reader runs on this machine")
        return SKIPPED

    def test():
        with OrcaDesktop() as desktop:
            try:
                scenarios(Tallyfern(desktop, os.path.abspath(sys.argv[1])))
            finally:
                print("everything said:", desktop.utterances())

    report(test)
    return 0


if __name__ == "__main__":
    sys.exit(main())
