"""A screen reader in a session: speech-dispatcher with an output module
that writes each utterance to a file instead of speaking it, and the real
Orca with private settings and its debug log; what it was heard to say is
read back here, and judged by the tests.
"""

import os
import re
import threading

from support.waiting import wait_for

# "12:00:00.000000 - SPEECH OUTPUT: 'No.' {'established': False}", on one
# line: the voice after the text, with or without a space, or none.
SPEECH_OUTPUT = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*)?$", re.MULTILINE)


def copy_until_closed(source, path):
    with open(path, "wb") as copy:
        while True:
            try:
                chunk = os.read(source, 65536)
            except OSError:
                break
            if not chunk:
                break
            copy.write(chunk)
            copy.flush()
    os.close(source)


class ScreenReader:
    """speech-dispatcher and Orca, started in the session (its bus first)."""

    def __init__(self, session):
        self.session = session
        self.utterances = os.path.join(session.folder, "utterances.txt")
        self.orca_log = os.path.join(session.folder, "orca-debug.out")

    def start_speech(self):
        folder = self.session.folder
        config = os.path.join(folder, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        socket = os.path.join(folder, "speechd.sock")
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(f'CommunicationMethod "unix_socket"\nSocketPath "{socket}"\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "capture" "sd_generic" "capture.conf"\nDefaultModule capture\n'
                       'DefaultLanguage "en"\nTimeout 0\n')
        with open(os.path.join(config, "modules", "capture.conf"), "w") as conf:
            # Each utterance on a line of its own; $DATA is the module's text.
            conf.write(f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {self.utterances}\"\n"
                       # Orca names the language after the locale, "c" in
                       # the C locale; one not listed is recoded to Latin-1.
                       'GenericLanguage "en" "en" "utf-8"\nGenericLanguage "c" "en" "utf-8"\n'
                       'AddVoice "en" "MALE1" "en"\nAddVoice "c" "MALE1" "en"\n')
        open(self.utterances, "w").close()
        self.session.start(["speech-dispatcher", "--run-single", "--config-dir", config, "--socket-path", socket,
                            "--timeout", "0", "--log-dir", folder], log="speech-dispatcher.out")
        self.session.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")

    def start_orca(self):
        prefs = os.path.join(self.session.folder, "orca")
        os.makedirs(prefs)
        # Orca writes its debug log through Python's buffer, which holds the
        # last lines back until more come; to a terminal it writes each line
        # as it goes. A pseudo-terminal takes the log, and a thread copies it
        # to the file.
        terminal, log_end = os.openpty()
        copier = threading.Thread(target=copy_until_closed, args=(terminal, self.orca_log), daemon=True)
        copier.start()
        # Held open here too, until the session ends: a terminal that nobody
        # holds hangs up.
        self.session.at_end.append(lambda: os.close(log_end))
        self.session.start(["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(log_end)], log="orca.out")
        # Orca takes seconds to start, longer on a loaded machine; what it
        # then says is timed step by step.
        wait_for(lambda: "Screen reader on" in " ".join(self.said_so_far()), "Orca to start", seconds=60)

    def said_so_far(self):
        """What Orca has said, as speech-dispatcher received it."""
        with open(self.utterances, encoding="utf-8", errors="replace") as file:
            return file.read().splitlines()

    def logged_speech(self):
        """What Orca's debug log says it spoke: all but the review of a flat
        line, which only speech-dispatcher sees."""
        with open(self.orca_log, encoding="utf-8", errors="replace") as file:
            return {u.strip() for u in SPEECH_OUTPUT.findall(file.read())}
