"""mutter, GNOME's compositor, headless with one virtual monitor, its
Xwayland started on demand, and real input through its remote desktop
interface on the session bus."""

import glob
import os
import re

from desktop_session import (KEY_F, KEY_F10, KEY_LEFTALT, KEY_LEFTMETA, KEY_LEFTSHIFT, Failure,
                             Skip, wait_until, x11_active_title)

SOCKET = "tallyfern-mutter"


class MutterDesktop:
    name = "mutter"

    def __init__(self, session):
        self.session = session
        self.input = None

    def start(self):
        session = self.session
        # Full screen has no key of its own unless one is set.
        session.run(["gsettings", "set", "org.gnome.desktop.wm.keybindings", "toggle-fullscreen",
                     "['<Super>f']"])
        mutter = session.start("mutter", ["mutter", "--headless", "--wayland", "--virtual-monitor",
                                           "1280x1024", "--wayland-display", SOCKET])
        socket = os.path.join(session.env["XDG_RUNTIME_DIR"], SOCKET)
        wait_until(lambda: os.path.exists(socket) or mutter.poll() is not None, "mutter", 20)
        if mutter.poll() is not None:
            log = session.log(mutter)
            if "Failed to open" in log or "No such file" in log:
                raise Skip(f"mutter cannot start here:\n{log}")
            raise Failure(f"mutter did not start:\n{log}")
        self.process = mutter
        self.input = RemoteKeyboard()

    def env(self, platform):
        env = dict(self.session.env, QT_QPA_PLATFORM=platform, XDG_CURRENT_DESKTOP="GNOME")
        if platform == "wayland":
            env.update(WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland", WAYLAND_DEBUG="client")
        else:
            # The first display free in the namespace and for abstract sockets, shared still.
            display = wait_until(lambda: re.search(r"Using public X11 display (:\d+)",
                                                   self.session.log(self.process)),
                                 "mutter's X11 display").group(1)
            env.update(DISPLAY=display, XDG_SESSION_TYPE="x11")
            cookies = wait_until(lambda: glob.glob(os.path.join(
                self.session.env["XDG_RUNTIME_DIR"], ".mutter-Xwaylandauth.*")), "mutter's X11 cookie")
            env["XAUTHORITY"] = cookies[0]
        return env

    def key(self, code, pressed):
        self.input.key(code, pressed)

    def keys(self, *codes):
        self.input.keys(*codes)

    def active_title(self, platform):
        """On X11 as the window manager records it; on Wayland mutter alone
        tells no one, and the keyboard's effect shows it."""
        return x11_active_title(self.session, self.env(platform)) if platform == "xcb" else None

    def ask_maximised_and_full_screen(self, title):
        """Through the keys, on the active window."""
        self.keys(KEY_LEFTALT, KEY_F10)
        self.keys(KEY_LEFTMETA, KEY_F)

    def normal_state(self, title):
        return True  # the size tells

    def desktop_file_of(self, title):
        return None  # mutter alone tells no one


class RemoteKeyboard:
    """A remote desktop session of mutter's: keys pressed as a keyboard would."""

    def __init__(self):
        from gi.repository import Gio, GLib
        self.glib = GLib
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        name = "org.gnome.Mutter.RemoteDesktop"
        self.path = wait_until(lambda: self._call(name, "/org/gnome/Mutter/RemoteDesktop", name,
                                                  "CreateSession", None, "(o)"),
                               "mutter's remote desktop")[0]
        self._call(name, self.path, name + ".Session", "Start", None, None)
        # The seat has a keyboard from its first key on: one before any window.
        self.keys(KEY_LEFTSHIFT)

    def _call(self, name, path, interface, method, args, reply):
        from gi.repository import GLib
        try:
            return self.bus.call_sync(name, path, interface, method, args,
                                      GLib.VariantType(reply) if reply else None, 0, 5000,
                                      None).unpack()
        except GLib.Error:
            if method == "CreateSession":
                return None
            raise

    def key(self, code, pressed):
        name = "org.gnome.Mutter.RemoteDesktop"
        self._call(name, self.path, name + ".Session", "NotifyKeyboardKeycode",
                   self.glib.Variant("(ub)", (code, pressed)), None)

    def keys(self, *codes):
        """Presses the keys in turn, then lets them go the other way round."""
        for code, pressed in [(c, True) for c in codes] + [(c, False) for c in reversed(codes)]:
            self.key(code, pressed)
