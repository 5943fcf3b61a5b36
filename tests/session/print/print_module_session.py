"""The print module and the print support it brings, loaded on the first
print and not before: Tallyfern as built, finding its module from its own
place as it does where installed, runs under openbox on a headless X server.
Once its window shows, the process maps neither the module nor Qt's print
support nor CUPS; after a sum, Ctrl+P and Return in the print dialog, which
prints to a PDF file (the session has no printer: its print server's
address leads nowhere), it maps all three.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop_session import Accessibility, Failure, Session, report, wait_until  # noqa: E402
from typed_sums import MAIN, display_shows  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
MODULE = "/tallyfern/tape-printing.so"
LOADED_FOR_PRINTING = (MODULE, "/libQt6PrintSupport.so", "/libcups.so")


def mapped(pid):
    """The files the process maps, by path."""
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}


def printing_files(pid):
    """Which of the printing files the process maps."""
    files = mapped(pid)
    return {wanted for wanted in LOADED_FOR_PRINTING if any(wanted in path for path in files)}


def printed_pdfs(folder):
    return [os.path.join(place, name) for place, _, names in os.walk(folder)
            for name in names if name.endswith(".pdf")
            and os.path.getsize(os.path.join(place, name)) > 0]


def test():
    with Session("print-module") as session:
        session.env["CUPS_SERVER"] = session.path("no-print-server")
        session.start_session_bus()
        session.start_x_server()
        session.start_window_manager(["openbox"])
        program = session.start("tallyfern", [PROGRAM],
                                env=dict(session.env, QT_QPA_PLATFORM="xcb"))
        screen = Accessibility()
        try:
            screen.frame(MAIN)
        except Failure as fault:
            state = "runs still" if program.poll() is None else f"ended with {program.returncode}"
            raise Failure(f"{fault}; the program {state}, and wrote: {session.log(program)!r}")
        wait_until(lambda: screen.is_active(MAIN), "the main window active")
        at_start = printing_files(program.pid)
        assert not at_start, f"mapped at start: {sorted(at_start)}"

        session.run(["xdotool", "type", "--delay", "60", "12+3="])
        display_shows(screen, "15", "12+3= typed")
        session.run(["xdotool", "key", "ctrl+p"])
        screen.frame("Print Tape", timeout=30)
        wait_until(lambda: screen.is_active("Print Tape"), "the print dialog active")
        session.run(["xdotool", "key", "Return"])
        wait_until(lambda: printed_pdfs(session.folder), "the tape printed to a file", timeout=30)
        after = printing_files(program.pid)
        assert after == set(LOADED_FOR_PRINTING), f"mapped after printing: {sorted(after)}"
        module = [path for path in mapped(program.pid) if path.endswith(MODULE)]
        expected = os.path.join(os.path.dirname(os.path.dirname(PROGRAM)), "lib")
        assert all(path.startswith(expected) for path in module), \
            f"the module from {module}, not from the program's private folder under {expected}"
        assert program.poll() is None, f"the program ended with {program.returncode}"


if __name__ == "__main__":
    report(test)
