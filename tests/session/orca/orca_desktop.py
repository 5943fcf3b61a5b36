"""A private desktop with a real screen reader: Xvfb, a session bus, the
accessibility bus, openbox, speech-dispatcher writing each utterance to a
file, and Orca. Everything lives in one temporary folder and ends with it."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

SYSTEM_PYTHON = "/usr/bin/python3"


class SessionError(RuntimeError):
    pass


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise SessionError("timed out waiting for " + what)


class OrcaDesktop:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tallyfern-orca-")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        for name, sub in (("HOME", "home"), ("XDG_RUNTIME_DIR", "runtime"),
                          ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                          ("XDG_CACHE_HOME", "cache")):
            path = os.path.join(self.root, sub)
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        self.spoken_file = os.path.join(self.root, "spoken.txt")
        self.orca_log = os.path.join(self.root, "orca.log")
        open(self.spoken_file, "w").close()

    # -- processes ---------------------------------------------------------

    def spawn(self, args, log_name, **kwargs):
        log = open(os.path.join(self.root, log_name), "w")
        process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
        self.end_strays()
        if os.environ.get("TALLYFERN_KEEP_SESSION"):
            print("session kept in", self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)

    def end_strays(self):
        """Ends what left the session's process groups: a speech server
        Orca spawned itself. Only processes whose command line names this
        session's folder are touched."""
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/cmdline" % entry, "rb") as f:
                    command = f.read().decode(errors="replace")
            except OSError:
                continue
            if self.root in command:
                try:
                    os.kill(int(entry), signal.SIGKILL)
                except ProcessLookupError:
                    pass

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    # -- the desktop -------------------------------------------------------

    def start(self):
        self.start_display()
        self.start_session_bus()
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1",
                    "--screen-reader=1"], "at-spi-bus.log")
        wait_until(self.accessibility_bus_ready, 20, "the accessibility bus")
        self.spawn(["openbox", "--sm-disable"], "openbox.log")
        wait_until(lambda: self.x11_output(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
                   .find("window id") >= 0, 20, "openbox")
        self.configure_speech()
        # Started here, in the foreground, it ends with the session; Orca
        # would spawn one that outlives it.
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0"], "speechd.out")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_until(lambda: os.path.exists(socket), 20, "speech-dispatcher")
        self.start_orca()

    def start_display(self):
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise SessionError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_session_bus(self):
        process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   start_new_session=True, text=True)
        self.processes.append(process)
        address = process.stdout.readline().strip()
        if not address:
            raise SessionError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def accessibility_bus_ready(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return result.returncode == 0 and "unix:" in result.stdout

    def x11_output(self, args):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        return result.stdout

    def configure_speech(self):
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(folder, "modules"))
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write('CommunicationMethod "unix_socket"\nSocketPath "default"\n'
                       'Timeout 600\nLogLevel 3\nLogDir "%s"\n'
                       'AddModule "generic" "sd_generic" "generic.conf"\n'
                       'DefaultModule generic\nDefaultLanguage "en"\n'
                       'AudioOutputMethod "libao,alsa"\n' % self.root)
        # No sound card: the audio goes nowhere, the generic module's command
        # line writes what would have been said.
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as conf:
            conf.write("default_driver=null\n")
        with open(os.path.join(self.env["HOME"], ".asoundrc"), "w") as conf:
            conf.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        with open(os.path.join(folder, "modules", "generic.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n'
                       'GenericLanguage "en" "en" "utf-8"\n'
                       'AddVoice "en" "MALE1" "default"\n' % self.spoken_file)

    def start_orca(self):
        prefs = os.path.join(self.root, "orca-prefs")
        os.makedirs(prefs)
        command = [SYSTEM_PYTHON, "/usr/bin/orca", "-u", prefs]
        # Orca's own log of every event it handled, for a kept session only:
        # writing it slows Orca down.
        if os.environ.get("TALLYFERN_KEEP_SESSION"):
            command.append("--debug-file=" + self.orca_log)
        self.spawn(command, "orca.out")
        wait_until(lambda: self.utterances(), 60, "Orca's greeting")

    # -- reading what was said ---------------------------------------------

    @staticmethod
    def read(path):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def utterances(self):
        """Everything said so far, one string per utterance."""
        return [line for line in self.read(self.spoken_file).splitlines() if line.strip()]
