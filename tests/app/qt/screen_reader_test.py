#!/usr/bin/python3
"""What a screen reader user hears of the window, from the real Orca.

Starts, in a folder of its own: Xvfb, a private D-Bus session with the
accessibility bus switched on, speech-dispatcher with an output module that
writes each utterance to a file instead of speaking it, Orca with private
settings and its debug log, and then number-tool. It drives the window with
keys, a paste and one mouse click, as a blind user would, and checks what
Orca said after each step, as speech-dispatcher received it. Everything it
started is stopped by process id at the end, and nothing may be left.

Usage: PYTHONPATH=tests tests/app/qt/screen_reader_test.py NUMBER_TOOL [--transcript FILE] [--keep]
Runs with Debian's own Python, whose AT-SPI bindings (which Orca brings)
find where the button to click is.
"""

import argparse
import os
import subprocess
import sys
import time

from support.atspi_client import AtspiClient
from support.boxes import centre
from support.session import Session, tools_missing
from support.speech import ScreenReader
from support.verdict import Verdict
from support.waiting import Failure

FACTORS_72 = "1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72"
NOT_FILLED = "All four buttons are off because the field is not filled: type a number."
INTEGER = "As Fraction is off because the number is an integer: type a decimal, such as 0.75."
NOT_INTEGER = "Factor, Square Root and Prime are off because the number is not an integer: type a whole number."
REFUSAL = "is not a number: only digits, one decimal separator and a leading minus can be entered."

# The quiet after which Orca is taken to have said all a step makes it say,
# and the longest a step may take to fall quiet.
QUIET_SECONDS = 1.5
STEP_SECONDS = 20



class Listener:
    """What Orca said after each step, and the checks on it."""

    def __init__(self, reader, verdict):
        self.reader = reader
        self.verdict = verdict
        self.transcript = []

    def step(self, name, *actions):
        before = len(self.reader.said_so_far())
        for action in actions:
            action()
        # Orca has spoken once it has said nothing more for a while.
        deadline = time.monotonic() + STEP_SECONDS
        last, quiet_since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.reader.said_so_far()
            if now != last:
                last, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since >= QUIET_SECONDS:
                break
            time.sleep(0.1)
        # speech-dispatcher 0.12's generic module garbles the echo of a typed
        # character in the C locale into a few bytes that Orca never said.
        logged = self.reader.logged_speech()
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
        self.listener.verdict.fail(f"{self.step}: {problem}; Orca said {self.said!r}")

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


def exposed_controls(session):
    """Each of number-tool's objects by (role, name), from AT-SPI."""
    client = AtspiClient(session)
    try:
        return client.controls()
    finally:
        client.close()


def button_centre(session, name):
    """Where number-tool's button of that accessible name is on the screen,
    from AT-SPI, as xdotool takes it."""
    box, _ = exposed_controls(session).get(("push button", name), (None, None))
    if box is None:
        raise Failure(f"no button named {name!r} is exposed")
    return centre(box)


def converse(session, listener, window):
    x = session.xdotool
    key = lambda *keys: (lambda: x("key", "--delay", "150", *keys))
    typed = lambda text: (lambda: x("type", "--delay", "150", text))
    # The window comes up without a window manager to give it the focus.
    # The window is a frame named by its title, which Orca says as the
    # window gets the focus: with its role up to Orca 48, alone from Orca 51.
    heard = listener.step("The window gets the focus", lambda: x("windowfocus", window)) \
        .once(NOT_FILLED).any(lambda u: u.startswith("Number"), "the field's name") \
        .any(lambda u: u in ("Number Tool", "Number Tool frame", "Number Tool window"), "the window's title")
    if ("frame", "Number Tool") not in exposed_controls(session):
        heard.fail("the window is no frame named Number Tool to AT-SPI")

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
        clipboard = session.start(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                                  log="xclip.out")
        clipboard.stdin.write(b"12abc")
        clipboard.stdin.close()
        time.sleep(0.3)
        x("key", "ctrl+v")

    listener.step("Paste 12abc, which is refused", paste).first("“12abc” " + REFUSAL)

    listener.step("Alt+N to the field, which has it", key("alt+n"))
    # Flat review: the next line (the buttons), the next (the reason line),
    # then that line again. (Orca 51 reads a text's word as the current
    # item, and under XTest takes no Insert for its modifier.)
    # One key a step: Orca 51 takes a while to gather the lines at the
    # first, and a second key pressed meanwhile would find its review begun
    # anew, from the field.
    listener.step("Flat review down to the buttons", key("KP_Page_Up"))
    listener.step("Flat review down to the reason line", key("KP_Page_Up")).once("“12abc” " + REFUSAL)
    listener.step("Flat review reads the line again", key("KP_Up")).once("“12abc” " + REFUSAL)
    listener.step("Leave flat review", key("KP_Subtract"))

    listener.step("Select all and type 0.75", key("ctrl+a"), typed("0.75")).once(NOT_INTEGER)
    listener.step("Alt+R presses As Fraction", key("alt+r")).first("3/4").never("Number")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--transcript", help="where to write what Orca said, step by step")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder, with Orca's debug log")
    arguments = parser.parse_args()
    if tools_missing("screen_reader_test", ("Xvfb", "dbus-daemon", "dbus-send", "speech-dispatcher", "orca",
                                            "xdotool", "xclip")):
        return 1

    session = Session("orca")
    reader = ScreenReader(session)
    verdict = Verdict()
    listener = Listener(reader, verdict)
    with verdict.watching(session):
        session.start_x()
        session.start_bus()
        reader.start_speech()
        # As a user would: the screen reader runs, then the program starts.
        reader.start_orca()
        session.start([os.path.abspath(arguments.number_tool)], log="number-tool.log")
        converse(session, listener, session.window())

    lines = []
    for name, said in listener.transcript:
        lines.append(f"{name}:")
        lines.extend(f"    {u}" for u in said)
    text = "\n".join(lines) + "\n"
    if arguments.transcript:
        with open(arguments.transcript, "w", encoding="utf-8") as file:
            file.write(text)
    print(text)
    return verdict.finish(session.folder, keep=arguments.keep)


if __name__ == "__main__":
    sys.exit(main())
