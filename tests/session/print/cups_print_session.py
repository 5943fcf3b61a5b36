"""Print Tape through a real print server: a CUPS server of the test's own, on
a private port with its own spool folder, whose one queue writes what it
receives to a file. Tallyfern runs under openbox on a headless X server with
the server as its printing system; after a calculation and a note typed on the
tape, Ctrl+P opens the system's print dialog, Return prints to the queue, and
the PDF that arrives reads back (pdftotext) as the tape's lines.

Skipped (77) where no such server can run: without root, whom cupsd wants
for its spool folder, or without cupsd and lpadmin.
"""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop_session import (Accessibility, Failure, Session, Skip, report,  # noqa: E402
                             wait_until)

PROGRAM = os.path.abspath(sys.argv[1])
QUEUE = "tape-pdf"
RULE = "\u00af" * 5


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# A backend that writes each job, as it comes, to the file its device URI names. (The server's
# own file: device leaves a raw queue's jobs unwritten.) Owned by root and private to it, it runs
# as root.
BACKEND = """#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct tapefile "Unknown" "A file"'; exit 0; fi
cat "${6:-/dev/stdin}" > "${DEVICE_URI#tapefile:}"
"""


class PrintServer:
    """cupsd with its configuration, spool, logs and programs in `folder`,
    and a raw queue whose device is the file `output`."""

    def __init__(self, session, folder, output):
        self.session = session
        self.folder = folder
        self.output = output
        self.address = f"127.0.0.1:{free_port()}"

    def start(self):
        for sub in ("spool", "spool/tmp", "cache", "state", "log", "ppd"):
            os.makedirs(os.path.join(self.folder, sub), exist_ok=True)
        os.chmod(os.path.join(self.folder, "spool"), 0o710)
        os.chmod(os.path.join(self.folder, "spool/tmp"), 0o1777)
        # The server's programs: the system's, and the backend above.
        programs = os.path.join(self.folder, "programs")
        os.makedirs(os.path.join(programs, "backend"))
        for sub in os.listdir("/usr/lib/cups"):
            if sub != "backend":
                os.symlink(os.path.join("/usr/lib/cups", sub), os.path.join(programs, sub))
        backend = os.path.join(programs, "backend/tapefile")
        with open(backend, "w") as script:
            script.write(BACKEND)
        os.chmod(backend, 0o700)
        with open(os.path.join(self.folder, "cupsd.conf"), "w") as conf:
            conf.write(f"Listen {self.address}\nBrowsing No\nLogLevel debug\n"
                       "WebInterface No\nDefaultAuthType None\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                       "  </Limit>\n</Policy>\n")
        with open(os.path.join(self.folder, "cups-files.conf"), "w") as conf:
            conf.write(f"ServerRoot {self.folder}\nRequestRoot {self.folder}/spool\n"
                       f"TempDir {self.folder}/spool/tmp\nCacheDir {self.folder}/cache\n"
                       f"StateDir {self.folder}/state\nErrorLog {self.folder}/log/error_log\n"
                       f"AccessLog {self.folder}/log/access_log\n"
                       f"PageLog {self.folder}/log/page_log\nServerBin {programs}\n")
        self.session.start("cupsd", ["cupsd", "-f", "-c", os.path.join(self.folder, "cupsd.conf"),
                                     "-s", os.path.join(self.folder, "cups-files.conf")])
        self.session.env["CUPS_SERVER"] = self.address
        wait_until(lambda: self.session.run(["lpstat", "-r"], check=False).startswith(
            "scheduler is running"), "the print server")
        self.session.run(["lpadmin", "-p", QUEUE, "-E", "-v", f"tapefile:{self.output}"])
        self.session.run(["lpadmin", "-d", QUEUE])

    def error_log(self):
        try:
            with open(os.path.join(self.folder, "log/error_log"), errors="replace") as log:
                return log.read()[-4000:]
        except OSError:
            return ""


def pdf_lines(path):
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True,
                          timeout=60, check=True).stdout.decode("utf-8")
    return [line for line in text.splitlines() if line.strip()]


def test():
    if os.geteuid() != 0:
        raise Skip("the print server runs as root, and this test does not")
    for tool in ("cupsd", "lpadmin", "lpstat", "pdftotext"):
        if shutil.which(tool) is None and not os.path.exists(f"/usr/sbin/{tool}"):
            raise Skip(f"{tool} is not installed")
    with Session("print") as session:
        # The server writes the queue's file as root; its folders lie outside the session's
        # private one, which only its owner may enter.
        server_folder = tempfile.mkdtemp(prefix="tallyfern-cups-")
        try:
            run_printing(session, server_folder)
        finally:
            if not os.environ.get("TALLYFERN_KEEP_SESSION"):
                shutil.rmtree(server_folder, ignore_errors=True)


def run_printing(session, server_folder):
    output = os.path.join(server_folder, "printed.pdf")
    server = PrintServer(session, server_folder, output)
    server.start()
    session.start_session_bus()
    session.start_x_server()
    session.start_window_manager(["openbox"])
    program = session.start("tallyfern", [PROGRAM], env=dict(session.env, QT_QPA_PLATFORM="xcb"))
    screen = Accessibility()

    def window_titled(title):
        """The client windows of that title, as the window manager lists them."""
        listed = (line.split(None, 3) for line in
                  session.run(["wmctrl", "-l"], check=False).splitlines())
        return [parts[0] for parts in listed if len(parts) == 4 and parts[3] == title]

    try:
        wait_until(lambda: window_titled("Tallyfern"), "the main window")
    except Failure as fault:
        state = "runs still" if program.poll() is None else f"ended with {program.returncode}"
        raise Failure(f"{fault}; the program {state}, and wrote: {session.log(program)!r}")
    for button in ("1", "2", "Plus", "3", "Equals"):
        screen.press("Tallyfern", button)
    wait_until(lambda: screen.is_active("Tallyfern"), "the main window active")
    # A note of the user's own, typed at the tape's end after a click into it.
    main = window_titled("Tallyfern")[0]
    session.run(["wmctrl", "-i", "-a", main])
    tape = screen.control("Tallyfern", "Paper tape", screen.atspi.ROLE_TEXT)
    box = tape.queryComponent().getExtents(screen.atspi.DESKTOP_COORDS)

    def click_into_tape():
        """Clicks again until the click lands, once the window manager has activated the window."""
        session.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                     str(box.y + box.height // 2), "click", "1"])
        time.sleep(0.3)
        return tape.getState().contains(screen.atspi.STATE_FOCUSED)

    wait_until(click_into_tape, "the tape's focus")
    session.run(["xdotool", "key", "ctrl+End"])
    session.run(["xdotool", "type", "--delay", "20", "invoice 7"])
    text = tape.queryText()
    wait_until(lambda: text.getText(0, -1).endswith("invoice 7"), "the note on the tape")

    session.run(["xdotool", "key", "ctrl+p"])
    dialog = wait_until(lambda: window_titled("Print Tape"), "the print dialog", timeout=30)
    session.run(["wmctrl", "-i", "-a", dialog[0]])
    session.run(["xdotool", "key", "Return"])

    def printed():
        done = session.run(["lpstat", "-W", "completed", "-o", QUEUE], check=False)
        return done.strip() and os.path.exists(output) and os.path.getsize(output) > 0

    try:
        wait_until(printed, "the print job to complete", timeout=60)
    except Failure as fault:
        raise Failure(f"{fault}; the server logged:\n{server.error_log()}\n"
                      f"the program wrote: {session.log(program)!r}") from None
    lines = pdf_lines(output)
    expected = ["12 + 3", RULE, "15", "invoice 7", "Page 1 of 1"]
    assert lines == expected, f"printed {lines!r}, not {expected!r}"
    assert program.poll() is None, f"the program ended with {program.returncode}"


if __name__ == "__main__":
    report(test)
