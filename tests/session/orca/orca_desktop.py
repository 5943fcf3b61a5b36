"""A private desktop with a real screen reader: Xvfb, a session bus, the
accessibility bus, openbox, speech-dispatcher writing each utterance to a
file, and Orca. Everything lives in one temporary folder and ends with it."""

import os

from desktop_session import Session, wait_until

SYSTEM_PYTHON = "/usr/bin/python3"


class OrcaDesktop(Session):
    def __init__(self):
        super().__init__("orca")
        self.spoken_file = self.path("spoken.txt")
        self.orca_log = self.path("orca.log")
        open(self.spoken_file, "w").close()

    def __enter__(self):
        try:
            self.start_desktop()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start_desktop(self):
        self.start_x_server("1024x768x24")
        self.start_session_bus()
        self.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                  "--a11y=1", "--screen-reader=1"])
        wait_until(self.accessibility_bus_ready, "the accessibility bus", 20)
        self.start_window_manager(["openbox", "--sm-disable"])
        self.configure_speech()
        # Started here, in the foreground, it ends with the session; Orca
        # would spawn one that outlives it.
        self.start("speechd-output", ["speech-dispatcher", "--run-single", "--timeout", "0"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher", 20)
        self.start_orca()

    def accessibility_bus_ready(self):
        return "unix:" in self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], check=False)

    def configure_speech(self):
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(folder, "modules"))
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write('CommunicationMethod "unix_socket"\nSocketPath "default"\n'
                       'Timeout 600\nLogLevel 3\nLogDir "%s"\n'
                       'AddModule "generic" "sd_generic" "generic.conf"\n'
                       'DefaultModule generic\nDefaultLanguage "en"\n'
                       'AudioOutputMethod "libao,alsa"\n' % self.folder)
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
        prefs = self.path("orca-prefs")
        os.makedirs(prefs)
        command = [SYSTEM_PYTHON, "/usr/bin/orca", "-u", prefs]
        # Orca's own log of every event it handled, for a kept session only:
        # writing it slows Orca down.
        if os.environ.get("TALLYFERN_KEEP_SESSION"):
            command.append("--debug-file=" + self.orca_log)
        self.start("orca-output", command)
        wait_until(self.utterances, "Orca's greeting", 60)

    def utterances(self):
        """Everything said so far, one string per utterance."""
        try:
            with open(self.spoken_file, encoding="utf-8", errors="replace") as spoken:
                text = spoken.read()
        except FileNotFoundError:
            return []
        return [line for line in text.splitlines() if line.strip()]
