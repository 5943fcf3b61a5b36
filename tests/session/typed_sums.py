"""Sums typed into the main window with real key events, each read back from
the display as the accessibility bus shows it: by the character typed on an
X server (xdotool, on a US and a French layout), by key on the numeric keypad
of an X server with Num Lock on, and by key under a Wayland compositor,
whatever Tallyfern runs on there."""

import time

from Xlib import X
from Xlib.display import Display
from Xlib.ext import xtest

from desktop_session import Failure, wait_until

MAIN = "Tallyfern"

# Linux input key codes, as a compositor takes them.
KEY_ESC, KEY_1, KEY_2, KEY_3, KEY_6, KEY_7, KEY_8 = 1, 2, 3, 4, 7, 8, 9
KEY_ENTER, KEY_LEFTSHIFT, KEY_KPPLUS, KEY_KPENTER = 28, 42, 78, 96
KEY_NUMLOCK, KEY_KP5, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KPDOT = 69, 76, 79, 80, 81, 83
# An X server's key codes (evdev's keymap, the X server's default) are these plus 8.
X_KEY_CODE_OFFSET = 8


def display_shows(screen, text, what):
    """Waits until the display reads text."""
    frame = screen.frame(MAIN)

    def display():
        return screen.atspi.findDescendant(
            frame, lambda node: node is not None and node.description == "Display")

    try:
        wait_until(lambda: display().name == text, f"the display to read {text}", timeout=8)
    except Failure as failure:
        raise Failure(f"{failure} after {what} (it reads {display().name})") from None
    print(f"ok - {what}: {text}")


def type_on_x_server(session, screen):
    """Starts with the key "1" holding the focus, as at start."""
    def xdotool(*args):
        session.run(["xdotool", *args])

    for layout in ("us", "fr"):
        session.run(["setxkbmap", layout])
        xdotool("key", "Escape")
        xdotool("type", "--delay", "60", "12+3")
        xdotool("key", "Return")
        display_shows(screen, "15", f"12+3 Enter typed on the {layout} layout")
        xdotool("key", "Escape")  # a digit typed after a result would continue it
        xdotool("type", "--delay", "60", "7*6=")
        display_shows(screen, "42", f"7*6= typed on the {layout} layout")
        # Fast as a tool types, with a key held down: nothing merged or lost.
        xdotool("key", "Escape")
        xdotool("type", "--delay", "0", "1111+2222=")
        display_shows(screen, "3333", f"a burst typed on the {layout} layout")
    session.run(["setxkbmap", "us"])
    xdotool("key", "Escape")
    # The keypad's keys by their place, as a keyboard sends them: a tool typing by
    # key symbol picks the key and the modifiers itself, and some versions of
    # xdotool hold Alt for the keypad's + or toggle Num Lock around its point.
    press_on_x_server(session, KEY_NUMLOCK)  # an X server starts with Num Lock off
    press_on_x_server(session, KEY_KP1, KEY_KP2, KEY_KPPLUS, KEY_KP3, KEY_KPDOT, KEY_KP5,
                      KEY_KPENTER)
    display_shows(screen, "15.5", "12+3.5 typed on the numeric keypad")
    press_on_x_server(session, KEY_NUMLOCK)


def press_on_x_server(session, *keys):
    """Presses and releases each key, given by its Linux key code, through the X
    server's XTest extension."""
    connection = Display(session.env["DISPLAY"])
    try:
        for key in keys:
            for event in (X.KeyPress, X.KeyRelease):
                xtest.fake_input(connection, event, key + X_KEY_CODE_OFFSET)
                connection.sync()
            time.sleep(0.06)
    finally:
        connection.close()


def type_through_compositor(desktop, screen, platform):
    """Keys through the compositor, on its US layout, with the focus on the
    focus sink."""
    desktop.keys(KEY_ESC)
    for key in (KEY_1, KEY_2, KEY_KPPLUS, KEY_3, KEY_KPENTER):
        desktop.keys(key)
    display_shows(screen, "15", f"12+3 Enter typed on {platform}")
    desktop.keys(KEY_ESC)  # a digit typed after a result would continue it
    desktop.keys(KEY_7)
    desktop.keys(KEY_LEFTSHIFT, KEY_8)
    desktop.keys(KEY_6)
    desktop.keys(KEY_ENTER)
    display_shows(screen, "42", f"7*6 Enter typed on {platform}")
