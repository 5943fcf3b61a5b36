"""A private desktop session for tests that run Tallyfern on a real display.

Everything lives in a temporary folder (HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME)
that is removed at the end, every service is started here in a process group
of its own and ended with it, and every wait is bounded.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


class Skip(Exception):
    """The desktop cannot run here, for a reason the message names."""


SKIPPED = 77  # ctest's SKIP_RETURN_CODE for the session tests

# Linux key codes, as compositors take them from input devices.
KEY_TAB, KEY_A, KEY_LEFTALT, KEY_SPACE, KEY_F4, KEY_F10 = 15, 30, 56, 57, 62, 68
KEY_LEFTSHIFT, KEY_LEFTMETA, KEY_F = 42, 125, 33


def private_tmp(keep=()):
    """Moves this process into a mount namespace of its own with an empty
    /tmp, where a compositor takes the first free X display and its sockets
    meet no other session's. The paths in keep stay where they are: of one
    under /tmp, its first folder there is bound into the new /tmp."""
    libc = ctypes.CDLL(None, use_errno=True)
    clone_newns, ms_bind, ms_rec, ms_private = 0x00020000, 0x1000, 0x4000, 1 << 18
    if libc.unshare(clone_newns) != 0:
        raise Skip(f"no private mount namespace here: {os.strerror(ctypes.get_errno())}")
    # Inside a chroot "/" is no mount point; there the /tmp it was given is.
    private = any(libc.mount(b"none", point, None, ms_rec | ms_private, None) == 0
                  for point in (b"/", b"/tmp"))
    old_tmp = os.open("/tmp", os.O_PATH | os.O_DIRECTORY)
    if not private or libc.mount(b"tmpfs", b"/tmp", b"tmpfs", 0, b"mode=1777") != 0:
        raise Skip(f"cannot mount a private /tmp: {os.strerror(ctypes.get_errno())}")
    os.mkdir("/tmp/.X11-unix", 0o1777)
    os.chmod("/tmp/.X11-unix", 0o1777)
    for name in kept_under_tmp(keep):
        old = f"/proc/self/fd/{old_tmp}/{name}"
        if os.path.isdir(old):
            os.mkdir(f"/tmp/{name}")
        else:
            open(f"/tmp/{name}", "w").close()
        if libc.mount(old.encode(), f"/tmp/{name}".encode(), None, ms_bind | ms_rec, None) != 0:
            raise Failure(f"cannot keep /tmp/{name}: {os.strerror(ctypes.get_errno())}")
    os.close(old_tmp)
    tempfile.tempdir = None


def kept_under_tmp(paths):
    """The first folders (or files) in /tmp that the paths lie in."""
    names = set()
    for path in paths:
        parts = os.path.realpath(path).split(os.sep)
        if len(parts) > 2 and parts[1] == "tmp":
            names.add(parts[2])
    return sorted(names)


def wait_until(check, what, timeout=15.0, interval=0.1):
    """Polls check() until it returns something true, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Session:
    """A temporary home with its own session bus, accessibility on, and the
    processes started in it; a context manager that ends them all."""

    def __init__(self, name):
        self.folder = tempfile.mkdtemp(prefix=f"tallyfern-{name}-")
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                   "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                   "XDG_CURRENT_DESKTOP", "WAYLAND_DEBUG", "QT_PLUGIN_PATH",
                                   "SPEECHD_ADDRESS", "FORCE_COLOR")}
        for variable, sub in (("HOME", "home"), ("XDG_RUNTIME_DIR", "runtime"),
                              ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                              ("XDG_DATA_HOME", "data")):
            path = os.path.join(self.folder, sub)
            os.makedirs(path, mode=0o700)
            self.env[variable] = path
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.processes = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            self.end(process)
        self.end_strays()
        if os.environ.get("TALLYFERN_KEEP_SESSION"):
            print("session kept in", self.folder)
            return False
        # A service the bus started may still save its settings as it ends.
        deadline = time.monotonic() + 5
        while os.path.exists(self.folder) and time.monotonic() < deadline:
            shutil.rmtree(self.folder, ignore_errors=True)
            time.sleep(0.2)
        return False

    def path(self, name):
        return os.path.join(self.folder, name)

    def start(self, name, command, env=None, stdin=subprocess.DEVNULL, **options):
        """Starts a command in a process group of its own, its output in name.log."""
        log = open(self.path(f"{name}.log"), "wb")
        process = subprocess.Popen(command, env=env or self.env, stdin=stdin, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True,
                                   cwd=self.folder, **options)
        process.log_path = log.name
        log.close()
        self.processes.append(process)
        return process

    @staticmethod
    def end(process, timeout=5.0):
        """Ends a started process and whatever it started in its group."""
        for sent in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sent)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout)
                return
            except subprocess.TimeoutExpired:
                continue

    def end_strays(self):
        """Ends what left the session's process groups, such as a server a
        service spawned itself. Only processes whose command line names this
        session's folder are touched."""
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    command = cmdline.read().decode(errors="replace")
            except OSError:
                continue
            if self.folder in command:
                try:
                    os.kill(int(entry), signal.SIGKILL)
                except ProcessLookupError:
                    pass

    def log(self, process):
        with open(process.log_path, "rb") as log:
            return log.read().decode("utf-8", "replace")

    def run(self, command, timeout=15.0, check=True):
        """Runs a short command in the session and returns its output."""
        result = subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=timeout, cwd=self.folder)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout.decode("utf-8", "replace")

    def start_session_bus(self):
        """A private session bus; the accessibility bus is started on it when
        the program asks for it, and ends with it."""
        socket = self.path("runtime/bus")
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--address=unix:path={socket}"])
        wait_until(lambda: os.path.exists(socket), "the session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={socket}"
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["XDG_RUNTIME_DIR"] = self.env["XDG_RUNTIME_DIR"]

    def start_x_server(self, screen="1280x1024x24", timeout=20.0):
        """A headless X server on a free display, which it reports itself."""
        read_end, write_end = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + timeout
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    break
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        finally:
            os.close(read_end)
        if not number.strip():
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = f":{number.decode().strip()}"
        self.env["XDG_SESSION_TYPE"] = "x11"

    def start_window_manager(self, command, timeout=20.0):
        """An X11 window manager, waited for until it announces itself."""
        self.start("window-manager", command)
        wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                   self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False),
                   os.path.basename(command[0]), timeout)


def x11_active_title(session, env):
    """The title of the window an X11 window manager records as active."""
    def read(*command):
        return subprocess.run(command, env=env, capture_output=True, timeout=10,
                              text=True).stdout
    active = re.findall(r"0x[0-9a-f]+", read("xprop", "-root", "_NET_ACTIVE_WINDOW"))
    if not active or int(active[0], 16) == 0:
        return ""
    title = re.search(r'"(.*)"', read("xprop", "-id", active[0], "_NET_WM_NAME"))
    return title.group(1) if title else ""


class Accessibility:
    """The program's windows and buttons, as the accessibility bus shows them."""

    def __init__(self, application="Tallyfern", pid=None):
        """The application by name, or by process where one ran before it."""
        import pyatspi  # only once the session bus is there
        self.atspi = pyatspi
        self.application = application
        self.pid = pid

    def _app(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if (app is not None and app.name.lower() == self.application.lower()
                    and self.pid in (None, app.get_process_id())):
                return app
        return None

    def frames(self):
        """The shown windows by title."""
        app = self._app()
        if app is None:
            return {}
        found = {}
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.getState().contains(self.atspi.STATE_SHOWING):
                found.setdefault(child.name, []).append(child)
        return found

    def frame(self, title, timeout=15.0):
        return wait_until(lambda: (self.frames().get(title) or [None])[-1],
                          f"the window \"{title}\"", timeout)

    def is_active(self, title):
        frames = self.frames().get(title, [])
        return any(f.getState().contains(self.atspi.STATE_ACTIVE) for f in frames)

    def active_titles(self):
        return sorted(title for title, frames in self.frames().items()
                      if any(f.getState().contains(self.atspi.STATE_ACTIVE) for f in frames))

    def control(self, window_title, name, role=None):
        """A control of a window by its accessible name (a button's caption)."""
        role = role if role is not None else self.atspi.ROLE_PUSH_BUTTON
        frame = self.frame(window_title)

        def named(node):
            return node is not None and node.name == name and node.getRole() == role

        found = wait_until(lambda: self.atspi.findDescendant(frame, named),
                           f"\"{name}\" in \"{window_title}\"")
        return found

    def focus(self, window_title, name):
        """Gives a control the window's focus, as Tab would, without input."""
        control = self.control(window_title, name)
        control.queryComponent().grabFocus()
        wait_until(lambda: control.getState().contains(self.atspi.STATE_FOCUSED)
                   or not self.is_active(window_title), f"\"{name}\" to take the focus")

    def focused(self, window_title):
        """The name of the control that has the window's focus."""
        found = self.atspi.findDescendant(
            self.frame(window_title),
            lambda node: node is not None and node.getState().contains(self.atspi.STATE_FOCUSED))
        return found.name if found is not None else None

    def size(self, title):
        extents = self.frame(title).queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return extents.width, extents.height

    def press(self, window_title, name):
        action = self.control(window_title, name).queryAction()
        for index in range(action.nActions):
            if action.getName(index) in ("Press", "press", "click"):
                action.doAction(index)
                return
        raise Failure(f"\"{name}\" cannot be pressed")


def report(test):
    """Runs test() and turns a failure into a message and exit code 1, a
    desktop that cannot run here into exit code 77."""
    try:
        test()
    except Skip as reason:
        print(f"SKIP: {reason}", file=sys.stderr)
        sys.exit(SKIPPED)
    except (Failure, subprocess.TimeoutExpired, AssertionError) as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
