#!/usr/bin/python3
"""Text written into the window through AT-SPI, as a client other than a
screen reader writes it: dictation, an on-screen keyboard, switch access,
UI automation. On Wayland, where no client can send keys to another's
window, it is the only way in besides the keyboard.

Starts, in a folder of its own: a display server (Xvfb, or a headless
weston for Wayland), a private D-Bus session with the accessibility bus
switched on, and number-tool on it. Through AT-SPI alone it sets the entry
field's contents, presses a button through its action and reads the answer
from the result area; then writes text that is not a number and reads the
refusal from the status line. Everything it started is stopped, and nothing
may be left.

Usage: PYTHONPATH=tests tests/app/qt/accessible_entry_test.py NUMBER_TOOL --platform xcb|wayland
"""

import argparse
import os
import sys

from support.atspi_client import AtspiClient
from support.session import Session
from support.verdict import Verdict
from support.waiting import Failure, wait_for

REFUSAL = "“12abc” is not a number: only digits, one decimal separator and a leading minus can be entered."


def write_and_read(client):
    """Through AT-SPI alone: prints what it did and saw, a line a step;
    fails on the first thing not as expected."""
    look = lambda: client.ask("look")

    def press(name):
        if not client.ask("press", "number-tool", name):
            raise Failure(f"{name} has no Press action")

    seen = wait_for(look, "number-tool on the accessibility bus")
    if "EditableText" not in seen["field_interfaces"]:
        raise Failure(f"the field offers {seen['field_interfaces']}, no EditableText")
    for what, there in (("push button named 'Square root'", "Square root" in seen["buttons"]),
                        ("text named 'Result'", seen["result"] is not None),
                        ("status bar", seen["status"] is not None)):
        if not there:
            raise Failure(f"no {what} is exposed")

    client.ask("set", "number-tool", "72")
    seen = wait_for(lambda: (s := look())["field"] == "72" and s["buttons"]["Square root"] and s,
                    "the field to read 72, Square Root on", 5)
    print(f'set_text_contents("72"): the field reads {seen["field"]!r}, Square Root is on')
    press("Square root")
    seen = wait_for(lambda: (s := look())["result"] == "6√2" and s, "the answer 6√2", 5)
    print(f"Square Root pressed through its action: the result area reads {seen['result']!r}")

    client.ask("insert", "number-tool", 2, "12abc")
    seen = wait_for(lambda: (s := look())["status"] == REFUSAL and s, "the refusal in the status line", 5)
    if seen["field"] != "72":
        raise Failure(f"refused text changed the field to {seen['field']!r}")
    print(f'insert_text(2, "12abc"): the field still reads {seen["field"]!r}; the status line: {seen["status"]}')

    client.ask("set", "number-tool", " 0,75 ")
    wait_for(lambda: look()["field"] == "0.75", "the pasted 0,75 read as 0.75", 5)
    press("As fraction")
    seen = wait_for(lambda: (s := look())["result"] == "3/4" and s, "the answer 3/4", 5)
    print(f'set_text_contents(" 0,75 "): the field reads {seen["field"]!r}; As Fraction answers {seen["result"]!r}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--platform", choices=("xcb", "wayland"), required=True)
    arguments = parser.parse_args()

    session = Session("atspi")
    verdict = Verdict()
    print(f"On {arguments.platform}:")
    with verdict.watching(session):
        if arguments.platform == "xcb":
            session.start_x()
        else:
            session.start_weston()
        session.env["QT_QPA_PLATFORM"] = arguments.platform
        session.start_bus()
        session.start([os.path.abspath(arguments.number_tool)], log="number-tool.log")
        write_and_read(AtspiClient(session))
    return verdict.finish(session.folder)


if __name__ == "__main__":
    sys.exit(main())
