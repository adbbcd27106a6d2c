#!/usr/bin/python3
"""Numbers and words typed through real input methods into the real window.

Starts, in a folder of its own: a display (Xvfb, or for Wayland a weston
nested in it), a private D-Bus session with the accessibility bus switched
on, an input method daemon with settings of its own, and the windows, all as
an unprivileged user when this runs as root, since Mozc's server will not
run as root. Keys go in through XTest to the focused window, as a keyboard's
would, and reach the window through the input method; the field, the status
line, the buttons and the result are read through AT-SPI.

Each key sequence is first typed into the floor window, whose plain
QLineEdit shows what the input method committed, raw; then into number-tool,
which must read it as the number it is, or refuse it with the sentence and
keep its text. While a word is being composed nothing is refused yet and the
buttons stay as they were; after a refusal the field draws its own text and
nothing else, which a screenshot shows. Everything started is stopped by
process id, and nothing may be left.

Usage: PYTHONPATH=tests tests/app/qt/input_method_test.py NUMBER_TOOL MINIMAL_WINDOW
           --method fcitx5-mozc|ibus-mozc|fcitx5-pinyin|fcitx5-hangul
           --platform xcb|wayland [--screenshots DIR] [--keep]
Exits with 77 when the input method is not installed.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import time

from support.atspi_client import AtspiClient
from support.boxes import shrunk
from support.screenshot import Screenshot
from support.session import SYSTEM_PATH, Session, tools_missing
from support.verdict import Verdict
from support.waiting import Failure, wait_for

SKIP = 77
SENTENCE = "is not a number: only digits, one decimal separator and a leading minus can be entered."
QT_PLUGINS = "/usr/lib/*/qt6/plugins/platforminputcontexts/"

# A composition draws at least a character: more columns than a caret.
COMPOSITION_COLUMNS = 5


class Case:
    """Keys typed into a field holding `start`: `composing` builds a word
    the input method shows uncommitted, `committing` ends it (or, with no
    composing keys, goes straight in). `number` is what the field must then
    read; with none, what was committed is refused and the field keeps
    `start`."""

    def __init__(self, name, start, composing, committing, number=None, button=None, answer=None, reason=None):
        self.name, self.start, self.composing, self.committing = name, start, composing, committing
        self.number, self.button, self.answer, self.reason = number, button, answer, reason

    def keys(self):
        return " ".join(self.composing + self.committing)

    def file_name(self):
        return self.name.replace("-", "minus")


def mozc_cases():
    # Mozc composes digits and signs too, and commits them on Return.
    return [
        Case("72", "", ["7", "2"], ["Return"], number="72", button="Square root", answer="6√2"),
        Case("0.75", "", ["0", "period", "7", "5"], ["Return"], number="0.75", button="As fraction", answer="3/4"),
        Case("-72", "", ["minus", "7", "2"], ["Return"], number="-72", reason="because the number is negative"),
        Case("kazu", "72", ["k", "a", "z", "u"], ["Return"]),
    ]


def passed_on_cases(word):
    # Digits, a point and a minus go in as they come, with no composition;
    # a point with no digit before it Pinyin types as "。".
    return [
        Case("0.75", "", [], ["0", "period", "7", "5"], number="0.75", button="As fraction", answer="3/4"),
        Case(".75", "", [], ["period", "7", "5"], number=".75", button="As fraction", answer="3/4"),
        Case("-72", "", [], ["minus", "7", "2"], number="-72", reason="because the number is negative"),
        word,
    ]


def not_installed(paths, plugin, plugin_name):
    """What of an input method is not installed: the paths that are not
    there, and Qt's plugin for it, by the name given."""
    missing = [path for path in paths if not os.path.exists(path)]
    if not glob.glob(QT_PLUGINS + plugin):
        missing.append(plugin_name)
    return missing


class Fcitx5:
    """Fcitx 5 with one input method after the keyboard, switched on in every
    new field, as by a user who writes in that language all day, and nothing
    shared between windows."""

    qt_module = "fcitx"

    def __init__(self, input_method):
        self.input_method = input_method

    def missing(self):
        needed = ["/usr/bin/fcitx5", f"/usr/share/fcitx5/inputmethod/{self.input_method}.conf"]
        if self.input_method == "mozc":
            needed.append("/usr/lib/mozc/mozc_server")
        return not_installed(needed, "libfcitx5platforminputcontextplugin.so", "Qt 6's Fcitx 5 plugin")

    def configure(self, config):
        folder = os.path.join(config, "fcitx5")
        os.makedirs(folder)
        with open(os.path.join(folder, "profile"), "w") as profile:
            profile.write(f"[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM={self.input_method}\n\n"
                          "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                          f"[Groups/0/Items/1]\nName={self.input_method}\nLayout=\n\n"
                          "[GroupOrder]\n0=Default\n")
        # No popup naming the input method as a field takes the focus: it
        # would draw over the window in the screenshots.
        with open(os.path.join(folder, "config"), "w") as behaviour:
            behaviour.write("[Behavior]\nActiveByDefault=True\nShareInputState=No\n"
                            "ShowInputMethodInformation=False\nshowInputMethodInformationWhenFocusIn=False\n")

    def start(self, session):
        # The Qt plugin talks to it over D-Bus, on X11 and on Wayland alike;
        # its Wayland front ends would look for a protocol weston lacks.
        session.start(["fcitx5", "--disable=wayland,waylandim,notificationitem,kimpanel"], log="fcitx5.log")
        wait_for(lambda: session.bus_has("org.fcitx.Fcitx5"), "Fcitx 5 on the session bus")

    def wait_until_ready(self, session, program):
        """Until the program has its input context: keys that come sooner go
        into the field as they are. Qt's plugin may not tell Fcitx of the
        field's focus when the window starts; the first key does."""
        contexts = ""

        def created():
            nonlocal contexts
            try:
                contexts = session.run(["dbus-send", "--session", "--print-reply", "--dest=org.fcitx.Fcitx5",
                                        "/controller", "org.fcitx.Fcitx.Controller1.DebugInfo"])
            except subprocess.CalledProcessError:
                return False
            # Each input context on a line: "IC [...] program:NAME frontend:dbus ...".
            return f"program:{program} " in contexts

        try:
            wait_for(created, f"{program}'s input context")
        except Failure as failure:
            raise Failure(f"{failure}; Fcitx 5 has these: {contexts!r}")


class IBus:
    """ibus-daemon with no panel and settings in memory, Mozc its engine,
    which starts in hiragana."""

    qt_module = "ibus"

    def __init__(self):
        self.contexts_seen = set()

    def missing(self):
        return not_installed(["/usr/bin/ibus-daemon", "/usr/bin/ibus", "/usr/lib/ibus-mozc/ibus-engine-mozc",
                              "/usr/lib/mozc/mozc_server"], "libibusplatforminputcontextplugin.so", "Qt 6's IBus plugin")

    def configure(self, config):
        folder = os.path.join(config, "mozc")
        os.makedirs(folder)
        with open(os.path.join(folder, "ibus_config.textproto"), "w") as settings:
            settings.write('engines {\n  name : "mozc-jp"\n  longname : "Mozc"\n  layout : "default"\n'
                           '  layout_variant : ""\n  layout_option : ""\n  rank : 80\n}\n'
                           "active_on_launch: True\n")

    def start(self, session):
        session.env["GSETTINGS_BACKEND"] = "memory"
        session.start(["ibus-daemon", "--panel=disable", "--emoji-extension=disable", "--config=disable",
                       "--cache=refresh"], log="ibus.log")

        def engine_chosen():
            # "ibus engine NAME" then sets the engine's keyboard layout with
            # setxkbmap, and fails if it cannot; the engine is chosen anyway.
            try:
                session.run(["ibus", "engine", "mozc-jp"])
            except subprocess.CalledProcessError:
                pass
            try:
                return session.run(["ibus", "engine"]).strip() == "mozc-jp"
            except subprocess.CalledProcessError:
                return False

        wait_for(engine_chosen, "ibus-daemon to take Mozc for its engine")

    def wait_until_ready(self, session, program):
        """Until the program's field has the focus and its input context:
        one not focused before."""
        def new_context():
            files = glob.glob(os.path.join(session.env["XDG_CONFIG_HOME"], "ibus", "bus", "*"))
            with open(files[0]) as file:
                address = next(line.split("=", 1)[1].strip() for line in file if line.startswith("IBUS_ADDRESS="))
            try:
                reply = session.run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.IBus",
                                     "/org/freedesktop/IBus", "org.freedesktop.DBus.Properties.Get",
                                     "string:org.freedesktop.IBus", "string:CurrentInputContext"])
            except subprocess.CalledProcessError:
                return None
            context = reply.split()[-1]
            if "InputContext_" not in context or context in self.contexts_seen:
                return None
            self.contexts_seen.add(context)
            return context

        wait_for(new_context, "the focused field's input context")


METHODS = {
    "fcitx5-mozc": (lambda: Fcitx5("mozc"), mozc_cases),
    "ibus-mozc": (IBus, mozc_cases),
    # Space commits the first of the characters read "shu".
    "fcitx5-pinyin": (lambda: Fcitx5("pinyin"),
                      lambda: passed_on_cases(Case("shu", "72", ["s", "h", "u"], ["space"]))),
    # ㅎ ㅏ ㄴ on the 2-set keyboard make one syllable.
    "fcitx5-hangul": (lambda: Fcitx5("hangul"),
                      lambda: passed_on_cases(Case("gks", "72", ["g", "k", "s"], ["Return"]))),
}

# Mozc's server and candidate window, which Mozc starts apart from the input
# method that asks for them and which outlive it.
HELPERS = {"mozc_server", "mozc_renderer"}


class Eyes:
    """What the windows show, through the AT-SPI client, in the X screen's
    coordinates."""

    def __init__(self, session, origin):
        self.client = AtspiClient(session)
        self.origin = origin

    def ask(self, *question):
        return self.client.ask(*question)

    def find(self, app):
        """What the window shows, or None while it is not on the bus."""
        seen = self.ask("look", app)
        if seen:
            x, y = self.origin
            seen["field_box"][:2] = [seen["field_box"][0] + x, seen["field_box"][1] + y]
            if seen["caret_x"] is not None:
                seen["caret_x"] += x
        return seen

    def look(self, app):
        seen = self.find(app)
        if seen is None:
            raise Failure(f"{app} is gone from the accessibility bus")
        return seen


class InputMethodTest:
    """The input method's cases typed into the floor window, then into
    number-tool, in a session whose display, bus and input method run."""

    def __init__(self, session, verdict, input_method, name, cases, screenshots, platform, origin):
        self.session = session
        self.verdict = verdict
        self.input_method = input_method
        self.name = name
        self.cases = cases
        self.screenshots = screenshots
        self.platform = platform
        self.eyes = Eyes(session, origin)
        # What the floor window showed committed, by case.
        self.committed = {}

    def say(self, line):
        print(f"{self.name}: {line}", flush=True)

    def fail(self, problem):
        self.verdict.fail(f"{self.name}: {problem}")

    def screenshot(self, name=None):
        """The screen, kept when asked for pictures and given a name."""
        path = None
        if self.screenshots and name:
            path = os.path.join(self.screenshots, f"{self.name}-{self.platform}-{name}.png")
        return Screenshot(self.session, path)

    def focus(self, process):
        """Gives the keyboard's focus to a program's window on X11, where
        there is no window manager to give it; on Wayland weston's shell
        gives it."""
        if self.platform == "xcb":
            window = wait_for(lambda: self.session.xdotool("search", "--onlyvisible", "--pid",
                                                           str(process.pid)).split(), "the program's window")[0]
            self.session.xdotool("windowfocus", "--sync", window)

    def keys(self, keys):
        if keys:
            self.session.xdotool("key", "--delay", "60", *keys)

    def open(self, command, app):
        process = self.session.start(command, log=f"{app}.log")
        wait_for(lambda: self.eyes.find(app), f"{app} on the accessibility bus")
        self.focus(process)
        wait_for(lambda: self.eyes.look(app)["focused"], f"{app}'s field to have the focus", 10)
        self.input_method.wait_until_ready(self.session, app)
        return process

    def set_field(self, app, text):
        self.eyes.ask("set", app, text)
        return wait_for(lambda: (seen := self.eyes.look(app))["field"] == text and seen,
                        f"{app}'s field to read {text!r}", 5)

    def compose(self, app, case, picture=None):
        """Puts the case's start in the field and types the keys that build
        its word. Returns what was seen and the screen before them, and what
        is seen once the word shows in the field, uncommitted."""
        before = self.set_field(app, case.start)
        clean = self.screenshot(picture)
        if not case.composing:
            return before, clean, None
        self.keys(case.composing)
        box = shrunk(before["field_box"], 3)
        shots = []

        def composed():
            seen = self.eyes.look(app)
            if seen["field"] != case.start:
                raise Failure(f"keys {' '.join(case.composing)} went straight into the field, which reads "
                              f"{seen['field']!r}: the input method composed nothing")
            # Nothing is committed yet: nothing is read or refused.
            if (seen["status"], seen["buttons"]) != (before["status"], before["buttons"]):
                raise Failure(f"keys {' '.join(case.composing)}: while composing, the status line and the buttons "
                              f"went from {before['status']!r} {before['buttons']} to {seen['status']!r} "
                              f"{seen['buttons']}")
            # Drawn, and the same in two screenshots in a row: every key of
            # the word has been taken.
            shots.append(Screenshot(self.session))
            return (len(shots) > 1 and not shots[-1].columns_unlike(shots[-2], box)
                    and len(shots[-1].columns_unlike(clean, box, [before["caret_x"]])) >= COMPOSITION_COLUMNS
                    and seen)

        return before, clean, wait_for(composed, "the composition to show in the field")

    def type_into_floor(self, floor):
        app = "minimal_window"
        process = self.open([floor, "widgets"], app)
        for case in self.cases:
            try:
                self.compose(app, Case(case.name, "", case.composing, case.committing))
                self.keys(case.committing)
                # A number, once as long as it is read; a word, at once.
                length = len(case.number) if case.number else 1
                text = wait_for(lambda: len(seen := self.eyes.look(app)["field"]) >= length and seen,
                                "the field to show what was committed", 10)
            except Failure as failure:
                self.fail(f"keys {case.keys()} in the floor window: {failure}")
                continue
            self.committed[case.name] = text
            self.say(f"keys {case.keys()} in the floor window commit {text!r} "
                     f"({' '.join(f'U+{ord(c):04X}' for c in text)})")
        self.session.stop(process)

    def type_into_number_tool(self, number_tool):
        process = self.open([number_tool], "number-tool")
        for case in self.cases:
            try:
                self.type_case(case)
            except Failure as failure:
                self.fail(f"{case.name}: {failure}")
        self.session.stop(process)

    def type_case(self, case):
        look = lambda: self.eyes.look("number-tool")
        refused = case.number is None
        before, clean, during = self.compose("number-tool", case, f"{case.file_name()}-before" if refused else None)
        if during is not None:
            self.screenshot(f"{case.file_name()}-composing")
            self.say(f"keys {' '.join(case.composing)} compose a word: the field still reads {during['field']!r}, "
                     "the status line and the buttons are as before")
        self.keys(case.committing)
        raw = self.committed.get(case.name)
        if not refused:
            seen = wait_for(lambda: (s := look())["field"] == case.number and s,
                            f"the field to read {case.number!r}", 10)
            self.say(f"{case.name} committed as {raw}, read as {seen['field']}")
            if case.button:
                if not seen["buttons"].get(case.button):
                    raise Failure(f"{case.button} is off with {seen['field']!r}: {seen['status']!r}")
                self.eyes.ask("press", "number-tool", case.button)
                seen = wait_for(lambda: (s := look())["result"] == case.answer and s,
                                f"the answer {case.answer!r}", 10)
                self.screenshot(f"{case.file_name()}-answer")
                self.say(f"{case.button} pressed through AT-SPI: the result reads {seen['result']!r}")
            if case.reason:
                if case.reason not in seen["status"] or seen["buttons"].get("Square root"):
                    raise Failure(f"Square Root is {'on' if seen['buttons'].get('Square root') else 'off'} and the "
                                  f"status line says {seen['status']!r}, not {case.reason!r}")
                self.say(f"Square Root is off; the status line says {seen['status']!r}")
            return
        if raw is None:
            raise Failure("the floor window showed no commit to expect the refusal of")
        refusal = f"“{raw}” {SENTENCE}"
        try:
            seen = wait_for(lambda: (s := look())["status"] == refusal and s, f"the refusal {refusal!r}", 10)
        except Failure:
            seen = look()
            raise Failure(f"keys {case.keys()}: the status line says {seen['status']!r}, not {refusal!r}; "
                          f"the field reads {seen['field']!r}")
        if seen["field"] != case.start:
            raise Failure(f"the refused {raw!r} changed the field to {seen['field']!r}")
        self.say(f"keys {case.keys()} commit {raw!r}, refused: the field still reads {seen['field']!r}; "
                 f"the status line says {seen['status']!r}")
        self.check_drawn_text(case, before, clean)

    def check_drawn_text(self, case, before, clean):
        """After the refusal the field draws what it held before and no
        composition: it looks as in the screenshot taken before the keys,
        but where the caret blinks."""
        box = shrunk(before["field_box"], 3)
        last = {}

        def as_before():
            last["shot"] = Screenshot(self.session)
            last["seen"] = self.eyes.look("number-tool")
            last["columns"] = last["shot"].columns_unlike(clean, box, [before["caret_x"], last["seen"]["caret_x"]])
            return not last["columns"]

        try:
            wait_for(as_before, "the field to draw its text and nothing else", 3)
        except Failure:
            columns = last["columns"]
            if self.screenshots:
                last["shot"].save(os.path.join(self.screenshots, f"{self.name}-{self.platform}-"
                                               f"{case.file_name()}-after.png"))
            self.fail(f"{case.name}: after the refusal the field, reading {last['seen']['field']!r}, draws more: "
                      f"{len(columns)} columns from x={columns[0]} to x={columns[-1]} are unlike the field holding "
                      f"the same text before the composition (the caret at x={before['caret_x']} left out); "
                      "the composition was left drawn")
            return
        self.screenshot(f"{case.file_name()}-after")
        self.say(f"after the refusal the field draws {before['field']!r} as before the composition, and nothing else")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("minimal_window")
    parser.add_argument("--method", choices=sorted(METHODS), required=True)
    parser.add_argument("--platform", choices=("xcb", "wayland"), required=True)
    parser.add_argument("--screenshots", help="a folder to keep pictures of the compositions and the answers in")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder, with the logs")
    arguments = parser.parse_args()

    make_method, make_cases = METHODS[arguments.method]
    input_method = make_method()
    missing = input_method.missing()
    if arguments.platform == "wayland" and shutil.which("weston", path=SYSTEM_PATH) is None:
        missing.append("weston")
    if missing:
        print(f"input_method_test: skipped: {arguments.method} on {arguments.platform} needs {', '.join(missing)}")
        return SKIP
    if tools_missing("input_method_test", ("Xvfb", "dbus-daemon", "dbus-send", "xdotool", "import", "convert")):
        return 1
    if arguments.screenshots:
        os.makedirs(arguments.screenshots, exist_ok=True)

    started = time.monotonic()
    # Mozc's server will not run as root: run as root, the whole session
    # runs as nobody, with copies of the programs.
    session = Session("im", unprivileged=True)
    session.outliving.update(HELPERS)
    number_tool = session.program(arguments.number_tool)
    floor = session.program(arguments.minimal_window)
    input_method.configure(session.env["XDG_CONFIG_HOME"])
    verdict = Verdict(as_they_come=True)
    with verdict.watching(session, arguments.method,
                          errors=(Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired)):
        session.start_x()
        origin = (0, 0)
        if arguments.platform == "wayland":
            origin = session.start_nested_weston()
        session.env["QT_QPA_PLATFORM"] = arguments.platform
        session.start_bus()
        input_method.start(session)
        session.env["QT_IM_MODULE"] = input_method.qt_module
        test = InputMethodTest(session, verdict, input_method, arguments.method, make_cases(), arguments.screenshots,
                               arguments.platform, origin)
        test.type_into_floor(floor)
        test.type_into_number_tool(number_tool)
    print(f"{arguments.method} on {arguments.platform}: {time.monotonic() - started:.0f} s")
    return verdict.finish(session.folder, keep=arguments.keep)


if __name__ == "__main__":
    sys.exit(main())
