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

Usage: accessible_entry_test.py NUMBER_TOOL --platform xcb|wayland
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader_test import Failure, Session, wait_for  # noqa: E402

REFUSAL = "“12abc” is not a number: only digits, one decimal separator and a leading minus can be entered."


def write_and_read():
    """Run in the session's environment: the AT-SPI client. Prints what it
    did and saw, a line a step; fails on the first thing not as expected."""
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def application():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == "number-tool":
                return child
        return None

    def find(root, role, name=None):
        pending = [root]
        while pending:
            found = pending.pop()
            if found.get_role() == role and (name is None or found.get_name() == name):
                return found
            pending.extend(found.get_child_at_index(i) for i in range(found.get_child_count()))
        raise Failure(f"no {role.value_nick} named {name!r} is exposed")

    def text_of(accessible):
        return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))

    def enabled(accessible):
        return accessible.get_state_set().contains(Atspi.StateType.ENABLED)

    def press(button):
        for index in range(Atspi.Action.get_n_actions(button)):
            # The binding's get_name would be the Accessible's.
            with warnings.catch_warnings(category=DeprecationWarning, action="ignore"):
                name = Atspi.Action.get_action_name(button, index)
            if name == "Press":
                Atspi.Action.do_action(button, index)
                return
        raise Failure(f"{button.get_name()} has no Press action")

    app = wait_for(application, "number-tool on the accessibility bus")
    field = find(app, Atspi.Role.TEXT, "Number")
    if "EditableText" not in field.get_interfaces():
        raise Failure(f"the field offers {field.get_interfaces()}, no EditableText")
    square_root = find(app, Atspi.Role.PUSH_BUTTON, "Square root")
    result = find(app, Atspi.Role.TEXT, "Result")
    status = find(app, Atspi.Role.STATUS_BAR)

    Atspi.EditableText.set_text_contents(field, "72")
    wait_for(lambda: text_of(field) == "72" and enabled(square_root), "the field to read 72, Square Root on", 5)
    print(f'set_text_contents("72"): the field reads {text_of(field)!r}, Square Root is on')
    press(square_root)
    wait_for(lambda: text_of(result) == "6√2", "the answer 6√2", 5)
    print(f"Square Root pressed through its action: the result area reads {text_of(result)!r}")

    Atspi.EditableText.insert_text(field, 2, "12abc", len("12abc"))
    wait_for(lambda: text_of(status) == REFUSAL, "the refusal in the status line", 5)
    if text_of(field) != "72":
        raise Failure(f"refused text changed the field to {text_of(field)!r}")
    print(f'insert_text(2, "12abc"): the field still reads {text_of(field)!r}; the status line: {text_of(status)}')

    Atspi.EditableText.set_text_contents(field, " 0,75 ")
    wait_for(lambda: text_of(field) == "0.75", "the pasted 0,75 read as 0.75", 5)
    press(find(app, Atspi.Role.PUSH_BUTTON, "As fraction"))
    wait_for(lambda: text_of(result) == "3/4", "the answer 3/4", 5)
    print(f'set_text_contents(" 0,75 "): the field reads {text_of(field)!r}; As Fraction answers {text_of(result)!r}')
    return 0


def main():
    if sys.argv[1:2] == ["--client"]:
        try:
            return write_and_read()
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--platform", choices=("xcb", "wayland"), required=True)
    arguments = parser.parse_args()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    folder = tempfile.mkdtemp(prefix="number-tool-atspi-")
    session = Session(folder, os.path.abspath(arguments.number_tool))
    failures = []
    try:
        if arguments.platform == "xcb":
            session.start_x()
        else:
            session.start_weston()
        session.env["QT_QPA_PLATFORM"] = arguments.platform
        session.start_bus()
        log = open(os.path.join(folder, "number-tool.log"), "w")
        session.start([session.number_tool], stdout=log, stderr=log)
        log.close()
        client = subprocess.run([sys.executable, os.path.abspath(__file__), "--client"], env=session.env,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
        print(f"On {arguments.platform}:")
        print(client.stdout + client.stderr, end="")
        if client.returncode != 0:
            failures.append("the AT-SPI client failed")
    except (Failure, subprocess.TimeoutExpired) as failure:
        failures.append(str(failure))
    finally:
        left = session.end()
        if left:
            failures.append(left)
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        print(f"The logs are in {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
