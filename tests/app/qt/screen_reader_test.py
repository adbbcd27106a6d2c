#!/usr/bin/python3
"""What a screen reader user hears of the window, from the real Orca.

Starts, in a folder of its own: Xvfb, a private D-Bus session with the
accessibility bus switched on, speech-dispatcher with an output module that
writes each utterance to a file instead of speaking it, Orca with private
settings and its debug log, and then number-tool. It drives the window with
keys, a paste and one mouse click, as a blind user would, and checks what
Orca said after each step, as speech-dispatcher received it. Everything it
started is stopped by process id at the end, and nothing may be left.

Usage: screen_reader_test.py NUMBER_TOOL [--transcript FILE] [--keep]
Runs with Debian's own Python, whose AT-SPI bindings (which Orca brings)
find where the button to click is.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

FACTORS_72 = "1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72"
NOT_FILLED = "All four buttons are off because the field is not filled: type a number."
INTEGER = "As Fraction is off because the number is an integer: type a decimal, such as 0.75."
NOT_INTEGER = "Factor, Square Root and Prime are off because the number is not an integer: type a whole number."
REFUSAL = "is not a number: only digits, one decimal separator and a leading minus can be entered."

# The quiet after which Orca is taken to have said all a step makes it say,
# and the longest a step may take to fall quiet.
QUIET_SECONDS = 1.5
STEP_SECONDS = 20


# "12:00:00.000000 - SPEECH OUTPUT: 'No.' {'established': False}", on one
# line: the voice after the text, with or without a space, or none.
SPEECH_OUTPUT = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*)?$", re.MULTILINE)


class Failure(Exception):
    pass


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


class Session:
    """The desktop session and the processes in it, each stopped by pid."""

    def __init__(self, folder, number_tool):
        self.folder = folder
        self.number_tool = number_tool
        self.processes = []
        self.env = dict(os.environ)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM",
                         "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "SPEECHD_ADDRESS", "LANGUAGE", "LC_ALL",
                         "LC_MESSAGES"):
            self.env.pop(variable, None)
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="C.UTF-8",
                        # Orca's own Python, not one a developer put first on PATH.
                        PATH="/usr/sbin:/usr/bin:/sbin:/bin")
        self.utterances = os.path.join(folder, "utterances.txt")
        self.orca_log = os.path.join(folder, "orca-debug.out")
        # What D-Bus starts on request (the accessibility bus and its
        # registry) runs in the session bus's process group.
        self.bus_group = None
        # The terminal end of Orca's debug log.
        self.orca_terminal = None

    def start(self, command, **options):
        options.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, **options)
        self.processes.append(process)
        return process

    def run(self, command):
        return subprocess.run(command, env=self.env, check=True, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True).stdout

    def left_behind(self):
        """The processes still running in this session: every one has its
        home in the environment, those D-Bus started on request too."""
        marker = f"HOME={self.env['HOME']}".encode()
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if marker not in environ.read().split(b"\0"):
                        continue
                with open(f"/proc/{pid}/comm") as comm:
                    found.append((int(pid), comm.read().strip()))
            except OSError:
                continue
        return found

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.orca_terminal is not None:
            os.close(self.orca_terminal)
        if self.bus_group is not None:
            try:
                os.killpg(self.bus_group, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def end(self):
        """Stops every process of the session; what is still running ten
        seconds later is killed and named in the failure returned."""
        self.stop()
        try:
            wait_for(lambda: not self.left_behind(), "every process of the session to end", seconds=10)
        except Failure as failure:
            left = self.left_behind()
            for pid, _ in left:
                os.kill(pid, signal.SIGKILL)
            return f"{failure}: left behind {left}"
        return None

    def start_x(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
                   pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def start_weston(self):
        """A headless weston with no keyboard or shell of its own; programs
        started after it find it in WAYLAND_DISPLAY."""
        help_text = subprocess.run(["weston", "--help"], capture_output=True, text=True).stdout
        # weston 10 (Debian 12) names the backend by its module, later ones by name.
        backend = "headless-backend.so" if "headless-backend.so" in help_text else "headless"
        log = open(os.path.join(self.folder, "weston.log"), "w")
        self.start(["weston", f"--backend={backend}", "--socket=wayland-number-tool", "--idle-time=0", "--no-config"],
                   stdout=log, stderr=log)
        log.close()
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "wayland-number-tool")
        wait_for(lambda: os.path.exists(socket), "weston's socket")
        self.env["WAYLAND_DISPLAY"] = "wayland-number-tool"
        # Qt 6.4's Wayland input method crashes on a compositor without a
        # keyboard, as a headless one is; nothing here types.
        self.env["QT_IM_MODULE"] = "none"

    def start_bus(self):
        log = open(os.path.join(self.folder, "dbus.log"), "w")
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                         stderr=log, text=True, start_new_session=True)
        log.close()
        self.bus_group = bus.pid
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        # As a desktop does when assistive technology is wanted; Qt reads it
        # as the program starts.
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                  "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                  "variant:boolean:true"])

    def start_speech(self):
        config = os.path.join(self.folder, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        socket = os.path.join(self.folder, "speechd.sock")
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
        self.start(["speech-dispatcher", "--run-single", "--config-dir", config, "--socket-path", socket,
                    "--timeout", "0", "--log-dir", self.folder], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")

    def start_program(self):
        self.start([self.number_tool], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: self.xdotool("search", "--name", "^Number Tool$").split(),
                               "the window")[0]

    def start_orca(self):
        prefs = os.path.join(self.folder, "orca")
        os.makedirs(prefs)
        # Orca writes its debug log through Python's buffer, which holds the
        # last lines back until more come; to a terminal it writes each line
        # as it goes. A pseudo-terminal takes the log, and a thread copies it
        # to the file.
        terminal, log_end = os.openpty()
        copier = threading.Thread(target=copy_until_closed, args=(terminal, self.orca_log), daemon=True)
        copier.start()
        # Held open here too: a terminal that nobody holds hangs up.
        self.orca_terminal = log_end
        self.start(["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(log_end)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "Screen reader on" in " ".join(self.said_so_far()), "Orca to start")

    def xdotool(self, *arguments):
        try:
            return self.run(["xdotool", *arguments])
        except subprocess.CalledProcessError:
            return ""

    def said_so_far(self):
        """What Orca has said, as speech-dispatcher received it."""
        with open(self.utterances, encoding="utf-8", errors="replace") as file:
            return file.read().splitlines()

    def logged_speech(self):
        """What Orca's debug log says it spoke: all but the review of a flat
        line, which only speech-dispatcher sees."""
        with open(self.orca_log, encoding="utf-8", errors="replace") as file:
            return {u.strip() for u in SPEECH_OUTPUT.findall(file.read())}


def wait_for(condition, what, seconds=STEP_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"waited {seconds} s for {what}")


class Listener:
    """What Orca said after each step, and the checks on it."""

    def __init__(self, session):
        self.session = session
        self.transcript = []
        self.failures = []

    def step(self, name, *actions):
        before = len(self.session.said_so_far())
        for action in actions:
            action()
        # Orca has spoken once it has said nothing more for a while.
        deadline = time.monotonic() + STEP_SECONDS
        last, quiet_since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.session.said_so_far()
            if now != last:
                last, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since >= QUIET_SECONDS:
                break
            time.sleep(0.1)
        # speech-dispatcher 0.12's generic module garbles the echo of a typed
        # character in the C locale into a few bytes that Orca never said.
        logged = self.session.logged_speech()
        said = [u if len(u) > 8 or u in logged else GARBLED_ECHO
                for u in (line.strip() for line in last[before:]) if u]
        self.transcript.append((name, said))
        return Heard(self, name, said)


def plain(utterance):
    return utterance.rstrip(".").strip()


GARBLED_ECHO = "[a typed character's echo, garbled by the speech module]"

# Orca's echo of the keys pressed, which the checks pass over.
KEY_ECHO = {"space", "tab", "return", "enter", "end", "dash", "left alt", "left shift", "left control", "insert",
            "a", "n", "p", "r", "v", "0", "2", "5", "7", "dot"}


class Heard:
    def __init__(self, listener, step, said):
        self.listener = listener
        self.step = step
        self.said = said
        self.spoken = [u for u in said if plain(u).lower() not in KEY_ECHO and u != GARBLED_ECHO]

    def fail(self, problem):
        self.listener.failures.append(f"{self.step}: {problem}; Orca said {self.said!r}")

    def count(self, text):
        return sum(1 for u in self.said if plain(text) in u)

    def once(self, text):
        if self.count(text) != 1:
            self.fail(f"{text!r} said {self.count(text)} times, not once")
        return self

    def first(self, text):
        """Said once, and before anything but the key's echo."""
        self.once(text)
        if not self.spoken or plain(text) not in self.spoken[0]:
            self.fail(f"{text!r} is not the first thing said")
        return self

    def never(self, text):
        if self.count(text):
            self.fail(f"{text!r} said, which it must not be")
        return self

    def any(self, predicate, what):
        if not any(predicate(plain(u)) for u in self.said):
            self.fail(f"nothing said is {what}")
        return self


def print_button_centre(name):
    """Prints where number-tool's button of that accessible name is on the
    screen, from AT-SPI, as "X Y"; run in the session's environment."""
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        pending = [desktop.get_child_at_index(index)]
        if pending[0] is None or pending[0].get_name() != "number-tool":
            continue
        while pending:
            found = pending.pop()
            if found.get_role() == Atspi.Role.PUSH_BUTTON and found.get_name() == name:
                box = found.get_extents(Atspi.CoordType.SCREEN)
                print(box.x + box.width // 2, box.y + box.height // 2)
                return 0
            pending.extend(found.get_child_at_index(i) for i in range(found.get_child_count()))
    return 1


def button_centre(session, name):
    try:
        return session.run([sys.executable, os.path.abspath(__file__), "--button-centre", name]).split()
    except subprocess.CalledProcessError:
        raise Failure(f"no button named {name!r} is exposed")


def converse(session, listener):
    x = session.xdotool
    key = lambda *keys: (lambda: x("key", "--delay", "150", *keys))
    typed = lambda text: (lambda: x("type", "--delay", "150", text))
    # The window comes up without a window manager to give it the focus.
    listener.step("The window gets the focus", lambda: x("windowfocus", session.window)) \
        .once(NOT_FILLED).any(lambda u: u.startswith("Number"), "the field's name") \
        .any(lambda u: u in ("Number Tool frame", "Number Tool window"), "the window's title with its role")

    listener.step("Type 72", typed("72")).once(INTEGER)

    listener.step("Tab to Factor", key("Tab")).any(lambda u: u.startswith("Factor"), "the button")
    listener.step("Space presses Factor", key("space")).first(FACTORS_72).never("Number")

    listener.step("Tab to Square Root", key("Tab"))
    listener.step("Enter presses Square Root", key("Return")).first("6√2").never("Number")

    listener.step("Alt+P presses Prime? from the button", key("alt+p")).first("No").never("Number")

    listener.step("Shift+Tab twice, back to the field", key("shift+Tab", "shift+Tab")) \
        .once("72 selected").never("7 selected").once(INTEGER)

    centre = button_centre(session, "Square root")
    listener.step("A mouse click on Square Root", lambda: x("mousemove", "--sync", *centre, "click", "1")) \
        .first("6√2").never("Number")

    listener.step("End", key("End"))
    listener.step("Type a, which is refused", typed("a")).first("“a” " + REFUSAL)
    listener.step("Type a again", typed("a")).first("“a” " + REFUSAL)

    def paste():
        # Serves the clipboard until stopped with the rest.
        clipboard = session.start(["xclip", "-selection", "clipboard", "-quiet"],
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        clipboard.stdin.write(b"12abc")
        clipboard.stdin.close()
        time.sleep(0.3)
        x("key", "ctrl+v")

    listener.step("Paste 12abc, which is refused", paste).first("“12abc” " + REFUSAL)

    listener.step("Alt+N to the field, which has it", key("alt+n"))
    # Flat review: the next line (the buttons), the next (the reason line),
    # then that line again. (Orca 51 reads a text's word as the current
    # item, and under XTest takes no Insert for its modifier.)
    listener.step("Flat review down to the reason line", key("KP_Page_Up", "KP_Page_Up")).once("“12abc” " + REFUSAL)
    listener.step("Flat review reads the line again", key("KP_Up")).once("“12abc” " + REFUSAL)
    listener.step("Leave flat review", key("KP_Subtract"))

    listener.step("Select all and type 0.75", key("ctrl+a"), typed("0.75")).once(NOT_INTEGER)
    listener.step("Alt+R presses As Fraction", key("alt+r")).first("3/4").never("Number")


def main():
    if sys.argv[1:2] == ["--button-centre"]:
        return print_button_centre(sys.argv[2])
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--transcript", help="where to write what Orca said, step by step")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder, with Orca's debug log")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "speech-dispatcher", "orca", "xdotool", "xclip"):
        if shutil.which(tool, path="/usr/sbin:/usr/bin:/sbin:/bin") is None:
            print(f"screen_reader_test: {tool} is not installed", file=sys.stderr)
            return 1

    # Stopped from outside (CTest's time-out, Ctrl+C), it still stops what
    # it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    folder = tempfile.mkdtemp(prefix="number-tool-orca-")
    session = Session(folder, os.path.abspath(arguments.number_tool))
    listener = Listener(session)
    try:
        session.start_x()
        session.start_bus()
        session.start_speech()
        # As a user would: the screen reader runs, then the program starts.
        session.start_orca()
        session.start_program()
        converse(session, listener)
    except Failure as failure:
        listener.failures.append(str(failure))
    finally:
        left = session.end()
        if left:
            listener.failures.append(left)

    lines = []
    for name, said in listener.transcript:
        lines.append(f"{name}:")
        lines.extend(f"    {u}" for u in said)
    text = "\n".join(lines) + "\n"
    if arguments.transcript:
        with open(arguments.transcript, "w", encoding="utf-8") as file:
            file.write(text)
    print(text)
    for failure in listener.failures:
        print("FAILED:", failure)
    if listener.failures:
        print(f"Orca's debug log and the utterances are in {folder}")
    elif not arguments.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if listener.failures else 0


if __name__ == "__main__":
    sys.exit(main())
