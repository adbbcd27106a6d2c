#!/usr/bin/python3
"""Where AT-SPI says the window's objects are, against where the X server
and the screen show them, on a screen scaled as a desktop scales it.

Starts, in a folder of its own: Xvfb, with Xft.dpi set as a desktop at that
scale sets it (or with QT_SCALE_FACTOR, as a user sets it), a private D-Bus
session with the accessibility bus switched on, and number-tool, moved to an
odd place. Through AT-SPI it types 72 and presses Square Root, then reads the
extents of every object, the field's and the result's characters. Each must
be where it is drawn, within a pixel: the window where xwininfo finds it, a
framed control's box on its frame, a label's or a character's box around its
ink. Everything it started is stopped, and nothing may be left.

Usage: PYTHONPATH=tests tests/app/qt/accessible_extents_test.py NUMBER_TOOL --scale 1|1.25|1.5|2
           --by dpi|factor [--screenshot FILE]
"""

import argparse
import os
import subprocess
import sys
import time

from support.atspi_client import AtspiClient
from support.boxes import grown, same, shrunk, within
from support.screenshot import Screenshot
from support.session import Session
from support.verdict import Verdict
from support.waiting import Failure, wait_for

# Where the window is put: odd, so that a position left unscaled, or scaled
# and rounded the wrong way, shows. Every box must be where it is drawn
# within a pixel, the boxes module's tolerance.
WINDOW_AT = (101, 67)


def read_objects(client):
    """Through AT-SPI: types 72, presses Square Root, and reads every object
    of the program: role, name, screen extents, and for text its
    characters' extents."""
    wait_for(lambda: client.ask("look"), "number-tool on the accessibility bus")
    client.ask("set", "number-tool", "72")
    client.ask("press", "number-tool", "Square root")
    wait_for(lambda: client.ask("look")["result"] == "6√2", "the answer 6√2", 5)
    # Put the caret at the start, where its character's extents are.
    client.ask("caret", "number-tool", 0)
    time.sleep(0.3)
    return client.ask("describe")


def window_geometry(session, window):
    info = session.run(["xwininfo", "-id", window])
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return [int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
            int(values["Height"])]


def check(session, described, scale, screenshot_path):
    failures = []
    lines = []
    window = session.xdotool("search", "--name", "^Number Tool$").split()[0]
    on_screen = window_geometry(session, window)
    shot = Screenshot(session, screenshot_path)
    objects = described["objects"]
    frame = next(o for o in objects if o["role"] == "frame")
    background = shot.pixel(on_screen[0] + 2, on_screen[1] + 2)

    def expect(condition, what):
        lines.append(("ok      " if condition else "WRONG   ") + what)
        if not condition:
            failures.append(what)

    expect(same(frame["box"], on_screen), f"the window: AT-SPI {frame['box']}, X {on_screen}")
    for entry in objects:
        box = entry["box"]
        name = f"{entry['role']} {entry['name'][:30]!r}"
        if entry["role"] in ("application", "frame") or box[2] <= 0 or box[3] <= 0:
            continue
        expect(within(box, on_screen), f"{name} {box} lies in the window")
        # Measured from the window, it is where it is on the screen.
        expect(same(entry["window_box"][:2], [box[0] - on_screen[0], box[1] - on_screen[1]]),
               f"{name} from the window {entry['window_box'][:2]}")
        # What the control draws, with the room between controls around it.
        ink = shot.ink(grown(box, max(2, round(2 * scale))), background)
        if entry["role"] in ("push button", "text"):
            # A frame drawn on the box's edges.
            expect(ink is not None and same(ink, box), f"{name} {box} on its frame {ink}")
        elif entry["role"] in ("label", "status bar"):
            expect(ink is not None and within(ink, box), f"{name} {box} around its ink {ink}")
        if "characters" not in entry or not entry["characters"]:
            continue
        # Each character's box holds ink, and the text's ink lies in its
        # characters' boxes together.
        interior = shrunk(box, round(3 * scale))
        text_ink = shot.ink(interior, shot.pixel(interior[0], interior[1]))
        union = None
        for offset, character in enumerate(entry["characters"]):
            ink = shot.ink(character, shot.pixel(interior[0], interior[1]))
            expect(ink is not None and within(character, interior, tolerance=round(3 * scale)),
                   f"{name}'s character {offset} {character} on its ink")
            union = character if union is None else [
                min(union[0], character[0]), min(union[1], character[1]),
                max(union[0] + union[2], character[0] + character[2]) - min(union[0], character[0]),
                max(union[1] + union[3], character[1] + character[3]) - min(union[1], character[1])]
        expect(text_ink is not None and within(text_ink, union), f"{name}'s ink {text_ink} in its characters {union}")
    expect(described["at_field_middle"] == "Number",
           f"what lies at the field's middle: {described['at_field_middle']!r}")
    return lines, failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--scale", type=float, required=True)
    parser.add_argument("--by", choices=("dpi", "factor"), required=True,
                        help="scaled as a desktop scales (Xft.dpi) or as QT_SCALE_FACTOR does")
    parser.add_argument("--screenshot", help="where to keep the screen")
    arguments = parser.parse_args()

    session = Session("extents")
    verdict = Verdict()
    how = f"Xft.dpi {round(96 * arguments.scale)}" if arguments.by == "dpi" else \
        f"QT_SCALE_FACTOR={arguments.scale:g}"
    print(f"At {arguments.scale:.0%}, {how}:")
    with verdict.watching(session, errors=(Failure, subprocess.CalledProcessError)):
        session.start_x()
        if arguments.by == "dpi":
            session.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                         f"Xft.dpi:\t{round(96 * arguments.scale)}\n"])
        else:
            session.env["QT_SCALE_FACTOR"] = f"{arguments.scale:g}"
        session.start_bus()
        session.env["QT_QPA_PLATFORM"] = "xcb"
        session.start([os.path.abspath(arguments.number_tool)], log="number-tool.log")
        session.xdotool("windowmove", "--sync", session.window(), *map(str, WINDOW_AT))
        lines, found = check(session, read_objects(AtspiClient(session)), arguments.scale, arguments.screenshot)
        print("\n".join(lines))
        for failure in found:
            verdict.fail(failure)
    return verdict.finish(session.folder)


if __name__ == "__main__":
    sys.exit(main())
