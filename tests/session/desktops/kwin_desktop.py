"""KWin, KDE Plasma's compositor, headless on a virtual output with
Xwayland: real input through its fake input protocol, and what it knows of
the windows through scripts it runs."""

import glob
import os
import re
import shutil

from desktop_session import Failure, Skip, wait_until
from wayland_wire import FakeInput

SOCKET = "tallyfern-kwin"

# The names KWin 6 gave the active window and the window list.
KWIN_5_AND_6 = """
function activeWindow() { return workspace.activeWindow || workspace.activeClient; }
function windows() { return workspace.windowList ? workspace.windowList() : workspace.clientList(); }
"""


class KWinDesktop:
    name = "KWin"

    def __init__(self, session):
        self.session = session
        self.input = None
        self.scripts = 0

    def start(self):
        session = self.session
        program = shutil.which("kwin_wayland")
        if not program:
            raise Failure("kwin_wayland is not installed")
        # The packaged binary carries a file capability that a session
        # without it may not execute; a plain copy runs, told not to check.
        copy = session.path("kwin_wayland")
        shutil.copyfile(program, copy)
        os.chmod(copy, 0o755)
        env = dict(session.env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                   QT_LOGGING_RULES=os.environ.get("TALLYFERN_KWIN_LOG", "kwin_scripting.debug=true"), QT_QPA_PLATFORM="")
        self.process = session.start("kwin", [copy, "--virtual", "--width", "1280", "--height",
                                              "1024", "--socket", SOCKET, "--xwayland"], env=env)
        socket = os.path.join(session.env["XDG_RUNTIME_DIR"], SOCKET)
        wait_until(lambda: os.path.exists(socket) or self.process.poll() is not None, "KWin", 20)
        if self.process.poll() is not None:
            log = session.log(self.process)
            if "Operation not permitted" in log:
                raise Skip(f"KWin may not run here:\n{log}")
            raise Failure(f"KWin did not start:\n{log}")
        self.input = wait_until(self._fake_input, "KWin's fake input")
        self.display = wait_until(self._x_display, "KWin's Xwayland", 20)

    def _fake_input(self):
        try:
            return FakeInput(self.session.env["XDG_RUNTIME_DIR"], SOCKET)
        except (ConnectionError, OSError):
            return None

    @staticmethod
    def _x_display():
        sockets = sorted(glob.glob("/tmp/.X11-unix/X*"))
        return f":{sockets[0][len('/tmp/.X11-unix/X'):]}" if sockets else None

    def env(self, platform):
        env = dict(self.session.env, QT_QPA_PLATFORM=platform, XDG_CURRENT_DESKTOP="KDE")
        if platform == "wayland":
            env.update(WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland", WAYLAND_DEBUG="client")
        else:
            env.update(DISPLAY=self.display, XDG_SESSION_TYPE="x11")
        return env

    def key(self, code, pressed):
        self.input.key(code, pressed)

    def keys(self, *codes):
        """Presses the keys in turn, then lets them go the other way round."""
        for code, pressed in [(c, True) for c in codes] + [(c, False) for c in reversed(codes)]:
            self.key(code, pressed)

    def script(self, body):
        """Runs a script in KWin and returns the lines it printed."""
        from gi.repository import Gio, GLib
        self.scripts += 1
        mark = f"tallyfern-{self.scripts}"
        path = self.session.path(f"{mark}.js")
        with open(path, "w") as script:
            script.write(f"function say(text) {{ print('{mark} ' + text); }}\n{KWIN_5_AND_6}"
                         f"{body}\nsay('end');\n")
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)

        def call(path_, interface, method, args, reply=None):
            return bus.call_sync("org.kde.KWin", path_, interface, method, args,
                                 GLib.VariantType(reply) if reply else None, 0, 5000,
                                 None).unpack()
        number = call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                      GLib.Variant("(ss)", (path, mark)), "(i)")[0]
        try:
            call(f"/Scripting/Script{number}", "org.kde.kwin.Script", "run", None)  # KWin 6
        except GLib.Error:
            call(f"/{number}", "org.kde.kwin.Script", "run", None)
        pattern = re.compile(rf"{mark} (.*)")
        lines = wait_until(lambda: [m.group(1) for m in pattern.finditer(
            self.session.log(self.process))] if f"{mark} end" in self.session.log(self.process)
            else None, "a KWin script", 5, 0.05)
        call("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
             GLib.Variant("(s)", (mark,)), "(b)")
        return lines[:-1]

    def active_title(self, platform):
        lines = self.script("say(activeWindow() ? activeWindow().caption : '');")
        return lines[0] if lines else None

    def _each_named(self, title, body):
        return self.script(f"windows().forEach(function (c) {{"
                           f" if (c.caption == '{title}') {{ {body} }} }});")

    def ask_maximised_and_full_screen(self, title):
        self._each_named(title, "c.setMaximize(true, true); c.fullScreen = true;")

    def desktop_file_of(self, title):
        """The desktop file KWin took the window's icon and group from."""
        names = self._each_named(title, "say(c.desktopFileName);")
        return names[0] if names else ""

    def normal_state(self, title):
        states = self._each_named(title, "say(c.fullScreen);")
        return states and all(state.startswith("false") for state in states)
