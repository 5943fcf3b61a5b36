"""What the mutter and KWin tests check alike, with Tallyfern on Wayland and
on X11 through Xwayland.

The tool windows and graphs are opened through the accessibility interface,
as a screen reader or voice control would, each taking the keyboard as it
maps; OK, Done and a graph's close are then given by real input through the
compositor, with another window of the program stacked between the one
leaving and the main window, where the compositor would hand the keyboard if
the main window's activation failed. A key typed next must reach the main
window: the key A, which adds the display to the memory list.
"""

import os
import re
import shutil
import subprocess

from desktop_session import (KEY_A, KEY_F4, KEY_LEFTALT, KEY_SPACE, KEY_TAB, Accessibility, Failure,
                             wait_until)
from typed_sums import type_through_compositor

MAIN = "Tallyfern"
MAIN_SIZE = (474, 329)

# (what leaves, the window it leaves, the window stacked under it, how to
# open each through the main window's buttons)
LEAVINGS = (
    ("OK", "Character Codes", "Factoring"),
    ("Done", "Factoring", "Character Codes"),
    ("a graph's close", "Graph", "Character Codes"),
)
OPENS = {"Character Codes": "Char", "Factoring": "Factor", "Graph": "Graph"}
HIDES = {"Character Codes": "OK", "Factoring": "Done"}


class Check:
    def __init__(self, session, desktop, program, platform, app_id):
        self.session, self.desktop, self.platform = session, desktop, platform
        self.app_id = app_id
        self.process = session.start(f"tallyfern-{platform}", [program],
                                     env=desktop.env(platform))
        self.screen = Accessibility(pid=self.process.pid)

    def has_keyboard(self, title):
        """Where the program and, if it tells, the compositor agree."""
        active = self.desktop.active_title(self.platform)
        return self.screen.is_active(title) and active in (None, title)

    def wait_for_keyboard(self, title, after):
        wait_until(lambda: self.has_keyboard(title),
                   f"the keyboard on \"{title}\" after {after} (active: "
                   f"{self.screen.active_titles()}, compositor: "
                   f"{self.desktop.active_title(self.platform)})",
                   timeout=8)

    def memory_count(self):
        return self.screen.control(MAIN, "Memory", self.screen.atspi.ROLE_LIST).childCount

    def typed_key_reaches_main(self, after):
        before = self.memory_count()
        self.desktop.keys(KEY_A)
        wait_until(lambda: self.memory_count() == before + 1,
                   f"the key A typed after {after} to reach the main window", timeout=5)

    def open(self, title):
        self.screen.press(MAIN, OPENS[title])
        self.wait_for_keyboard(title, f"{OPENS[title]} was pressed")

    def leave(self, what, title):
        if title == "Graph":
            # Alt+F4, Alt held until the window has gone, as a hand does.
            self.desktop.key(KEY_LEFTALT, True)
            self.desktop.keys(KEY_F4)
        else:
            self.screen.focus(title, HIDES[title])
            self.desktop.keys(KEY_SPACE)
        wait_until(lambda: title not in self.screen.frames(), f"\"{title}\" to go after {what}")
        if title == "Graph":
            self.desktop.key(KEY_LEFTALT, False)

    def run(self, rounds):
        self.screen.frame(MAIN)
        self.wait_for_keyboard(MAIN, "the start")
        self.screen.press(MAIN, "Add")  # an entry to draw, and the focus on the display
        type_through_compositor(self.desktop, self.screen, self.platform)
        for round_number in range(1, rounds + 1):
            for what, leaving, under in LEAVINGS:
                moment = f"{what} (round {round_number}, {self.platform})"
                self.open(under)
                self.open(leaving)
                self.leave(what, leaving)
                self.wait_for_keyboard(MAIN, moment)
                self.typed_key_reaches_main(moment)
                self.screen.press(under, HIDES[under])  # back to the main window alone
                wait_until(lambda: under not in self.screen.frames(), f"\"{under}\" to hide")
        if self.platform == "wayland":
            self.tab_asks_no_activation()
        self.keeps_its_size()
        # On X11 Qt 6.4 names no desktop file; the window's class is matched instead.
        found = self.desktop.desktop_file_of(MAIN) if self.platform == "wayland" else None
        if found not in (None, self.app_id):
            raise Failure(f"{self.desktop.name} took the desktop file \"{found}\" on {self.platform}")
        self.closing_ends_the_program()

    def closing_ends_the_program(self):
        """Alt+F4 on the main window, given the keyboard back by OK, ends the
        program with every window, two graphs among them. One press at a time:
        a button pressed through its accessible action clicks as if animated,
        and two such clicks within 100 ms are one."""
        for count in (1, 2):
            self.screen.press(MAIN, "Graph")
            wait_until(lambda: len(self.screen.frames().get("Graph", [])) == count,
                       f"{count} graph window(s)")
        after = f"OK with two graphs open ({self.platform})"
        self.open("Character Codes")
        self.leave("OK", "Character Codes")
        self.wait_for_keyboard(MAIN, after)
        self.typed_key_reaches_main(after)
        self.desktop.key(KEY_LEFTALT, True)
        self.desktop.keys(KEY_F4)
        self.desktop.key(KEY_LEFTALT, False)
        try:
            code = self.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end when its main window closed with two graphs "
                          f"open on {self.platform} (shown: {list(self.screen.frames())})") from None
        if code != 0:
            raise Failure(f"the program ended with {code} on {self.platform}")

    def tokens_taken(self):
        return len(re.findall(r"-> xdg_activation_v1[@#]\d+\.get_activation_token",
                              self.session.log(self.process)))

    def tab_asks_no_activation(self):
        """Tab moves the focus inside the active window, which asks the
        compositor for nothing (Qt 6.4 asks for an activation on every move
        of the focus, twice as the active window changes)."""
        before, focused = self.tokens_taken(), self.screen.focused(MAIN)
        self.desktop.keys(KEY_TAB)
        wait_until(lambda: self.screen.focused(MAIN) != focused, "Tab to move the focus", 5)
        taken = self.tokens_taken() - before
        if taken:
            raise Failure(f"Tab took {taken} activation tokens")

    def keeps_its_size(self):
        self.desktop.ask_maximised_and_full_screen(MAIN)
        wait_until(lambda: self.screen.size(MAIN) == MAIN_SIZE and self.desktop.normal_state(MAIN),
                   f"the main window back at {MAIN_SIZE} (now {self.screen.size(MAIN)})",
                   timeout=5)

    def finish(self):
        """Ends the program; what it wrote holds no window made a child of
        another and nothing but the protocol trace."""
        self.session.end(self.process)
        output = self.session.log(self.process)
        parents = re.findall(r"-> xdg_toplevel[@#]\d+\.set_parent\(xdg_toplevel[@#]\d+\)", output)
        if parents:
            raise Failure(f"windows made children of others: {parents}")
        if self.platform == "wayland":
            ids = set(re.findall(r"-> xdg_toplevel[@#]\d+\.set_app_id\(\"([^\"]*)\"\)", output))
            if ids != {self.app_id}:
                raise Failure(f"application ids {ids}, where the desktop file is {self.app_id}")
        unexpected = [line for line in output.splitlines()
                      if not is_trace(line) and not is_bus_race(line)]
        if unexpected:
            raise Failure("the program wrote:\n" + "\n".join(unexpected[:20]))


def is_trace(line):
    """A line of WAYLAND_DEBUG's protocol trace, which starts with its time: in
    milliseconds ("[1234567.890]") up to libwayland 1.23 (Debian 13), as the
    time of day ("[21:30:00.123456]") in 1.26 (Debian testing)."""
    return re.match(r"\[\s*(\d\d:\d\d:\d\d|\d+)\.\d+\]\s", line) is not None or not line.strip()


# What Qt 6.8 reports of races on the accessibility bus that the test's own
# client takes part in: a question about an object of a window that has just
# closed, and the accessibility bus's name changing hands as it starts.
BUS_RACES = (
    re.compile(r"qt\.accessibility\.atspi: Could not find accessible on path: "
               r"\"/org/a11y/atspi/accessible/\d+\"$"),
    re.compile(r"qt\.dbus\.integration: QDBusConnection: name 'org\.a11y\.Bus' had owner "
               r"'[^']*' but we thought it was '[^']*'$"),
)


# What Qt 6.11 reports of the bare session: no desktop portal to ask for the
# desktop's settings, and the test's own accessibility client asking for
# the accessibility bus's address (at-spi2-core 2.58 on), which the
# program's accessibility, Qt's, does not answer.
BARE_SESSION = (
    re.compile(r"qt\.qpa\.theme\.gnome: dbus reply error: \[ \"org\.freedesktop\.DBus\.Error\."
               r"ServiceUnknown\" \] \"The name org\.freedesktop\.portal\.Desktop was not provided "
               r"by any \.service files\"$"),
    re.compile(r"qt\.qpa\.services: Failed to register with host portal QDBusError\(\"org\."
               r"freedesktop\.DBus\.Error\.ServiceUnknown\", \"The name org\.freedesktop\.portal\."
               r"Desktop was not provided by any \.service files\"\)$"),
    re.compile(r"qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not implement "
               r"\"GetApplicationBusAddress\" \"/org/a11y/atspi/accessible/root\"$"),
)


def is_bus_race(line):
    return any(race.match(line) for race in BUS_RACES + BARE_SESSION)


def check(session, desktop, program, desktop_file, rounds, platforms=("wayland", "xcb")):
    """Installs the desktop file where the compositor looks for it, as the
    package does, then runs the program on each platform in turn."""
    applications = os.path.join(session.env["XDG_DATA_HOME"], "applications")
    os.makedirs(applications, exist_ok=True)
    shutil.copy(desktop_file, applications)
    app_id = os.path.basename(desktop_file)[:-len(".desktop")]
    for platform in platforms:
        program_check = Check(session, desktop, program, platform, app_id)
        program_check.run(rounds)
        program_check.finish()
