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

Usage: accessible_extents_test.py NUMBER_TOOL --scale 1|1.25|1.5|2 --by dpi|factor [--screenshot FILE]
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader_test import Failure, Session, wait_for  # noqa: E402

# Where the window is put: odd, so that a position left unscaled, or scaled
# and rounded the wrong way, shows.
WINDOW_AT = (101, 67)
# How far a box may be from what is drawn.
TOLERANCE = 1


def read_objects():
    """Run in the session's environment: the AT-SPI client. Types 72, presses
    Square Root, and prints every object of the program as JSON: role, name,
    screen extents, and for text its characters' extents."""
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

    def everything(root):
        found, pending = [], [root]
        while pending:
            accessible = pending.pop(0)
            found.append(accessible)
            pending.extend(accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
        return found

    def box(extents):
        return [extents.x, extents.y, extents.width, extents.height]

    app = wait_for(application, "number-tool on the accessibility bus")
    objects = everything(app)
    field = next(o for o in objects if o.get_role() == Atspi.Role.TEXT and o.get_name() == "Number")
    Atspi.EditableText.set_text_contents(field, "72")
    square_root = next(o for o in objects if o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "Square root")
    for index in range(Atspi.Action.get_n_actions(square_root)):
        if Atspi.Action.get_action_name(square_root, index) == "Press":
            Atspi.Action.do_action(square_root, index)
    result = next(o for o in objects if o.get_role() == Atspi.Role.TEXT and o.get_name() == "Result")
    wait_for(lambda: Atspi.Text.get_text(result, 0, -1) == "6√2", "the answer 6√2", 5)
    # Put the caret at the start, where its character's extents are.
    Atspi.Text.set_caret_offset(field, 0)
    time.sleep(0.3)

    described = []
    for accessible in everything(app):
        entry = {"role": accessible.get_role_name(), "name": accessible.get_name(),
                 "box": box(accessible.get_extents(Atspi.CoordType.SCREEN)),
                 "window_box": box(accessible.get_extents(Atspi.CoordType.WINDOW))}
        if "Text" in accessible.get_interfaces() and accessible.get_role() == Atspi.Role.TEXT:
            count = Atspi.Text.get_character_count(accessible)
            entry["characters"] = [box(Atspi.Text.get_character_extents(accessible, offset,
                                                                          Atspi.CoordType.SCREEN))
                                   for offset in range(count)]
            entry["caret"] = Atspi.Text.get_caret_offset(accessible)
        described.append(entry)
    # What lies at the field's middle, asked in screen pixels.
    frame = next(o for o in objects if o.get_role() == Atspi.Role.FRAME)
    middle = box(field.get_extents(Atspi.CoordType.SCREEN))
    at = Atspi.Component.get_accessible_at_point(frame, middle[0] + middle[2] // 2, middle[1] + middle[3] // 2,
                                                  Atspi.CoordType.SCREEN)
    print(json.dumps({"objects": described, "at_field_middle": at.get_name() if at is not None else None}))
    return 0


class Screenshot:
    """The screen's pixels, from ImageMagick's import as a binary PPM."""

    def __init__(self, session, path=None):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=session.env, check=True,
                              capture_output=True).stdout
        header, rest = data.split(b"\n", 1)
        size, rest = rest.split(b"\n", 1)
        _, self.pixels = rest.split(b"\n", 1)
        self.width, self.height = (int(n) for n in size.split())
        if path:
            subprocess.run(["convert", "ppm:-", path], input=data, check=True)

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def ink(self, box, background):
        """The smallest box around every pixel in the box that is not the
        background, or None."""
        x, y, width, height = box
        found = None
        for j in range(max(y, 0), min(y + height, self.height)):
            for i in range(max(x, 0), min(x + width, self.width)):
                if self.pixel(i, j) != background:
                    if found is None:
                        found = [i, j, i, j]
                    else:
                        found = [min(found[0], i), min(found[1], j), max(found[2], i), max(found[3], j)]
        if found is None:
            return None
        return [found[0], found[1], found[2] - found[0] + 1, found[3] - found[1] + 1]


def grown(box, by):
    x, y, width, height = box
    return [x - by, y - by, width + 2 * by, height + 2 * by]


def shrunk(box, by):
    return grown(box, -by)


def within(inner, outer, tolerance=TOLERANCE):
    return (inner[0] >= outer[0] - tolerance and inner[1] >= outer[1] - tolerance
            and inner[0] + inner[2] <= outer[0] + outer[2] + tolerance
            and inner[1] + inner[3] <= outer[1] + outer[3] + tolerance)


def same(one, other, tolerance=TOLERANCE):
    return all(abs(a - b) <= tolerance for a, b in zip(one, other))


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
    if sys.argv[1:2] == ["--client"]:
        try:
            return read_objects()
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--scale", type=float, required=True)
    parser.add_argument("--by", choices=("dpi", "factor"), required=True,
                        help="scaled as a desktop scales (Xft.dpi) or as QT_SCALE_FACTOR does")
    parser.add_argument("--screenshot", help="where to keep the screen")
    arguments = parser.parse_args()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    folder = tempfile.mkdtemp(prefix="number-tool-extents-")
    session = Session(folder, os.path.abspath(arguments.number_tool))
    failures = []
    how = f"Xft.dpi {round(96 * arguments.scale)}" if arguments.by == "dpi" else \
        f"QT_SCALE_FACTOR={arguments.scale:g}"
    print(f"At {arguments.scale:.0%}, {how}:")
    try:
        session.start_x()
        if arguments.by == "dpi":
            session.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                         f"Xft.dpi:\t{round(96 * arguments.scale)}\n"])
        else:
            session.env["QT_SCALE_FACTOR"] = f"{arguments.scale:g}"
        session.start_bus()
        session.env["QT_QPA_PLATFORM"] = "xcb"
        log = open(os.path.join(folder, "number-tool.log"), "w")
        session.start([session.number_tool], stdout=log, stderr=log)
        log.close()
        window = wait_for(lambda: session.xdotool("search", "--name", "^Number Tool$").split(), "the window")[0]
        session.xdotool("windowmove", "--sync", window, *map(str, WINDOW_AT))
        client = subprocess.run([sys.executable, os.path.abspath(__file__), "--client"], env=session.env,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
        if client.returncode != 0:
            raise Failure(f"the AT-SPI client failed: {client.stderr.strip()}")
        lines, found = check(session, json.loads(client.stdout), arguments.scale, arguments.screenshot)
        print("\n".join(lines))
        failures.extend(found)
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as failure:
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
