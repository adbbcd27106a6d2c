#!/usr/bin/python3
"""The window in the desktop's style, as the real XDG Settings portal tells
it: light, dark, high contrast and dark high contrast, each measured from the
pixels of a screenshot.

Each scenario starts, in a folder of its own: Xvfb, a private D-Bus session
in which the real xdg-desktop-portal and its GTK backend answer from
GSettings, kept by dconf under a private home, as on a GNOME desktop.

- A style (light, dark, high-contrast, dark-high-contrast): GNOME's settings
  written with gsettings, number-tool started, and measured from screenshots:
  that a dark window shows no light frame first, and the contrast of every
  text the window shows against its background: the captions (enabled and
  disabled), the field's text and placeholder, the reason line, the result
  and its placeholder, a tool tip, a button held down; each control's place
  comes from AT-SPI. A focused button must be marked in a colour that stands
  out from the button.
- switched-while-running: the desktop switched to dark with the program
  running; the repaint is timed, and what shows next must be dark too.
- text-size-on-x11, text-size-on-wayland: GNOME's text size reaches the
  window once.
- silent-portal, late-portal, odd-portal, impostor-portal: a fake portal in
  place of the real one, which misbehaves so; the window opens light all the
  same, and follows what comes right: from the portal, restarted too, and
  from no one else on the bus.

Usage: PYTHONPATH=tests tests/app/qt/appearance_test.py NUMBER_TOOL [--scenario NAME]... [--screenshots DIR]
                                                        [--keep]
Runs every scenario where none is named, and says of each whether it passed.
"""

import argparse
import functools
import os
import sys
import time

from support.atspi_client import AtspiClient
from support.boxes import centre, shrunk
from support.contrast import contrast, luminance, text_contrast
from support.fake_portal import MODES as PORTAL_MODES
from support.gnome_settings import PORTAL_PROGRAMS, GnomeSettings
from support.screenshot import Screenshot
from support.session import Session, tools_missing
from support.verdict import Verdict
from support.waiting import Failure, wait_for

# WCAG: text 4.5:1, 7:1 in high contrast; disabled captions 4.5:1 in every
# style; the focus indicator 3:1.
TEXT, HIGH_TEXT, DISABLED, FOCUS = 4.5, 7.0, 4.5, 3.0
# A button held down against one at rest: inverted in high contrast, as
# high-contrast themes show it, and a step apart otherwise.
PRESSED, PRESSED_HIGH = 1.3, 3.0

INTERFACE = "org.gnome.desktop.interface"
STYLES = {
    "light": {"color-scheme": "default", "high-contrast": "false"},
    "dark": {"color-scheme": "prefer-dark", "high-contrast": "false"},
    "high-contrast": {"color-scheme": "default", "high-contrast": "true"},
    "dark-high-contrast": {"color-scheme": "prefer-dark", "high-contrast": "true"},
}
BUTTONS = ("Factor", "Square root", "Prime", "As fraction")

# A point of the window's own background: there is no window manager, so
# the window stands at the top left.
WINDOW_CORNER = (2, 2)


class Check(Verdict):
    """A scenario's failures, and the table of what it measured."""

    def __init__(self, screenshots):
        super().__init__()
        self.screenshots = screenshots
        self.table = []
        self.folders = []

    def session(self, name):
        session = Session(f"appearance-{name}")
        self.folders.append(session.folder)
        return session

    def picture(self, name):
        """Where to keep a screenshot of that name, if pictures are kept."""
        return os.path.join(self.screenshots, f"{name}.png") if self.screenshots else None

    def measure(self, name, pixels, minimum, style):
        ratio, background, text = text_contrast(pixels)
        if ratio is None:
            self.fail(f"{style}: no text found in {name}")
            return
        self.table.append((style, name, ratio))
        if ratio < minimum:
            self.fail(f"{style}: {name} at {ratio:.2f}:1, below {minimum}:1 (text {text} on {background})")


def start_desktop(session, style):
    """The display, the bus and GNOME's settings in the style, the portal
    answering from them; and the AT-SPI client."""
    settings = GnomeSettings(session)
    session.start_x()
    session.start_bus()
    set_style(settings, style)
    said = settings.wait_for_portal("org.freedesktop.appearance", "color-scheme")
    print(f"The portal says color-scheme {said} for {style}")
    return settings, AtspiClient(session)


def set_style(settings, style):
    values = STYLES[style]
    settings.set(INTERFACE, "color-scheme", values["color-scheme"])
    settings.set("org.gnome.desktop.a11y.interface", "high-contrast", values["high-contrast"])


def launch(session, number_tool):
    """Starts number-tool, its output kept in the session's folder."""
    return session.start([number_tool], log="number-tool.log")


def wait_for_window(client):
    """The window's controls, once it is on the accessibility bus."""
    return wait_for(lambda: ("push button", "Factor") in (controls := client.controls()) and controls,
                    "the window on the accessibility bus")


def start_program(session, client, number_tool):
    process = launch(session, number_tool)
    wait_for_window(client)
    return process


def focus_window(session):
    """As a user's click would; there is no window manager to do it."""
    session.xdotool("windowfocus", "--sync", session.window())


def tool_tip(session, client):
    """The pixels of Factor's tool tip, shown as the pointer rests on it."""
    box, _ = client.controls()[("push button", "Factor")]
    session.xdotool("mousemove", "--sync", *centre(box))
    tip = wait_for(lambda: next((b for (role, _), (b, _) in client.controls().items() if role == "tool tip"), None),
                   "a tool tip", seconds=5)
    pixels = Screenshot(session).area(shrunk(tip, 2))
    session.xdotool("mousemove", "0", "0")
    wait_for(lambda: all(role != "tool tip" for role, _ in client.controls()), "the tool tip to go", seconds=5)
    return pixels


def field_background(session, client):
    field, _ = client.controls()[("text", "Number")]
    return text_contrast(Screenshot(session).area(shrunk(field, 3)))[1]


def first_frames(session, client, number_tool, seconds=1.5):
    """Starts number-tool and takes screenshots as fast as they come for a
    while: the colours of the window's corner in each, from before the
    window is mapped (the root window's) to its own."""
    process = launch(session, number_tool)
    corners = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        corners.append(Screenshot(session).pixel(*WINDOW_CORNER))
    wait_for_window(client)
    return process, corners


def measure_style(check, number_tool, style):
    session = check.session(style)
    with check.watching(session):
        _, client = start_desktop(session, style)
        process, corners = first_frames(session, client, number_tool)
        if "dark" in style:
            light = [corner for corner in corners if luminance(corner) > 0.2]
            if light:
                check.fail(f"{style}: the window showed light before dark: {light[0]}")
        high = "high-contrast" in style
        text = HIGH_TEXT if high else TEXT
        time.sleep(0.3)
        boxes = client.controls()
        shot = Screenshot(session, check.picture(f"{style}-empty"))
        field, _ = boxes[("text", "Number")]
        result, _ = boxes[("text", "Result")]
        check.measure("the field's placeholder", shot.area(shrunk(field, 3)), text, style)
        check.measure("the result's placeholder", shot.area(shrunk(result, 3)), text, style)
        for name in BUTTONS:
            box, enabled = boxes[("push button", name)]
            check.measure(f"{name}'s caption, disabled", shot.area(shrunk(box, 4)), DISABLED, style)

        # Through AT-SPI, with the window not yet focused: no caret blinks
        # in the field, where it would be measured as text.
        client.ask("set", "number-tool", "72")
        wait_for(lambda: client.ask("look")["buttons"]["Square root"], "Square Root on for 72", 5)
        client.ask("press", "number-tool", "Square root")
        wait_for(lambda: client.ask("look")["result"] == "6√2", "the answer 6√2", 5)
        time.sleep(0.3)
        boxes = client.controls()
        shot = Screenshot(session, check.picture(style))
        check.measure("the field's text", shot.area(shrunk(field, 3)), text, style)
        check.measure("the result", shot.area(shrunk(result, 3)), text, style)
        status, _ = next(place for (role, _), place in boxes.items() if role == "status bar")
        check.measure("the reason line", shot.area(status), text, style)
        for name in BUTTONS:
            box, enabled = boxes[("push button", name)]
            check.measure(f"{name}'s caption" + ("" if enabled else ", disabled"), shot.area(shrunk(box, 4)),
                          text if enabled else DISABLED, style)

        # A tool tip, shown as the pointer rests on a button of the active
        # window.
        focus_window(session)
        check.measure("a tool tip", tool_tip(session, client), text, style)

        # The keyboard focus on a button: a colour of its own, which stands
        # out from the button's.
        square_root, _ = boxes[("push button", "Square root")]
        before = Screenshot(session).area(square_root)
        session.xdotool("key", "alt+n", "Tab", "Tab")
        time.sleep(0.3)
        after = Screenshot(session).area(square_root)
        new = {}
        for old, now in zip(before, after):
            if old != now:
                new[now] = new.get(now, 0) + 1
        if not new:
            check.fail(f"{style}: the focused Square Root button looks as it did unfocused")
        else:
            ring = max(new, key=new.get)
            _, button, _ = text_contrast(before)
            ratio = contrast(ring, button)
            check.table.append((style, "the focus indicator", ratio))
            if ratio < FOCUS:
                check.fail(f"{style}: the focus indicator at {ratio:.2f}:1 against the button")

        # A button held down, the mouse's button pressed on it: its fill
        # stands apart from the one at rest, and its caption reads on it.
        factor, _ = boxes[("push button", "Factor")]
        _, resting, _ = text_contrast(shot.area(shrunk(factor, 4)))
        session.xdotool("mousemove", "--sync", *centre(factor), "mousedown", "1")
        try:
            time.sleep(0.3)
            held = Screenshot(session, check.picture(f"{style}-pressed")).area(shrunk(factor, 4))
        finally:
            session.xdotool("mouseup", "1", "mousemove", "0", "0")
        check.measure("Factor's caption, held down", held, text, style)
        _, pressed, _ = text_contrast(held)
        ratio = contrast(pressed, resting)
        check.table.append((style, "a button held down against one at rest", ratio))
        least = PRESSED_HIGH if high else PRESSED
        if ratio < least:
            check.fail(f"{style}: a button held down ({pressed}) stands {ratio:.2f}:1 from one at rest "
                       f"({resting}), below {least}:1")
        session.stop(process)


def switched_while_running(check, number_tool):
    """Switched to dark while it runs, the window repaints within a second,
    and what it shows next, a tool tip or its context menu, is dark too,
    although it showed them light before."""
    session = check.session("switch")
    with check.watching(session):
        settings, client = start_desktop(session, "dark")
        # The dark style's tool tip, to compare with.
        process = start_program(session, client, number_tool)
        focus_window(session)
        dark_tip = text_contrast(tool_tip(session, client))[1]
        session.stop(process)

        set_style(settings, "light")
        process = start_program(session, client, number_tool)
        focus_window(session)
        tool_tip(session, client)
        field, _ = client.controls()[("text", "Number")]
        light_background = field_background(session, client)
        started = time.monotonic()
        settings.set(INTERFACE, "color-scheme", "prefer-dark")
        try:
            wait_for(lambda: luminance(field_background(session, client)) < 0.2, "the window to turn dark", seconds=5)
            elapsed = time.monotonic() - started
            check.table.append(("switch", "light to dark, repainted in (s)", elapsed))
            if elapsed > 1.0:
                check.fail(f"switching to dark repainted after {elapsed:.2f} s")
        except Failure as failure:
            check.fail(f"{failure} (it stayed {light_background})")
        tip = text_contrast(tool_tip(session, client))[1]
        if tip != dark_tip:
            check.fail(f"after the switch a tool tip showed {tip}, not the dark style's {dark_tip}")
        # The field's context menu, where the pointer opened it.
        x, y = field[0] + 20, field[1] + field[3] // 2
        session.xdotool("mousemove", "--sync", str(x), str(y), "click", "3")
        time.sleep(0.5)
        menu = text_contrast(Screenshot(session).area((x + 4, y + 4, 160, 100)))[1]
        session.xdotool("key", "Escape")
        if luminance(menu) > 0.2:
            check.fail(f"after the switch the context menu showed {menu}, light")
        session.stop(process)


# GNOME's text size reaches the window once: on Wayland, where Qt does not
# read it, from the portal; on X11 Qt takes it from Xft/DPI, which a GNOME
# session sets, and the window must not scale it again. By platform: whether
# the reason line's heights at text sizes 1 and 2 are right, and what it
# means where they are not.
TEXT_SIZE = {
    "xcb": (lambda normal, large: large == normal,
            "on X11 the window scaled its text itself, which Qt does from Xft/DPI"),
    "wayland": (lambda normal, large: large >= 1.6 * normal,
                "on Wayland the desktop's text size did not reach the window"),
}


def text_size(check, number_tool, platform):
    session = check.session(f"text-size-{platform}")
    with check.watching(session):
        settings, client = start_desktop(session, "light")
        if platform == "wayland":
            session.start_weston()
        session.env["QT_QPA_PLATFORM"] = platform
        heights = []
        for factor in ("1.0", "2.0"):
            settings.set(INTERFACE, "text-scaling-factor", factor)
            process = start_program(session, client, number_tool)
            # The reason line: two lines of text, or more.
            box = next(box for (role, _), (box, _) in client.controls().items() if role == "status bar")
            heights.append(box[3])
            check.table.append((f"{platform}, text {factor}", "the reason line's height (px)", box[3]))
            session.stop(process)
        right, wrong = TEXT_SIZE[platform]
        if not right(*heights):
            check.fail(wrong)


def light_background(check, number_tool):
    """The light style's window background, as the real portal gives it."""
    session = check.session("light-background")
    with check.watching(session, "the light style to compare with"):
        _, client = start_desktop(session, "light")
        process = start_program(session, client, number_tool)
        time.sleep(0.3)
        corner = Screenshot(session).pixel(*WINDOW_CORNER)
        session.stop(process)
        return corner


def logged(session, name):
    """What a program the session started has written to its log so far."""
    with open(os.path.join(session.folder, name), encoding="utf-8") as log:
        return log.read()


def misbehaving_portal(check, number_tool, mode):
    """The window opens, in the light style, whatever a portal does wrong, and
    follows what it says right later."""
    light = light_background(check, number_tool)
    session = check.session(f"portal-{mode}")
    with check.watching(session, f"{mode} portal"):
        session.start_x()
        session.start_bus()
        client = AtspiClient(session)
        session.start_python("fake_portal", mode, log="fake-portal.log")
        wait_for(lambda: session.bus_has("org.freedesktop.portal.Desktop"), "the fake portal")
        started = time.monotonic()
        process = start_program(session, client, number_tool)
        opened = time.monotonic() - started
        check.table.append((f"{mode} portal", "window on the bus after (s)", opened))
        # D-Bus itself gives up on an answer after 25 s.
        if opened > 5:
            check.fail(f"the {mode} portal held the window back {opened:.1f} s")
        first = Screenshot(session).pixel(*WINDOW_CORNER)
        if first != light:
            check.fail(f"under the {mode} portal the window opened with {first}, not in the light style's {light}")
        if mode == "impostor":
            wait_for(lambda: "impostor spoke" in logged(session, "fake-portal.log"), "the impostor to say dark")
            time.sleep(0.5)
            if luminance(field_background(session, client)) < 0.2:
                check.fail("the window turned dark when a program that is not the portal said so")
        if mode != "silent":
            wait_for(lambda: luminance(field_background(session, client)) < 0.2,
                     f"the window to follow the {mode} portal's answer to dark", seconds=10)
        if process.poll() is not None:
            check.fail(f"number-tool ended under the {mode} portal")
        session.stop(process)


SCENARIOS = {
    **{style: functools.partial(measure_style, style=style) for style in STYLES},
    "switched-while-running": switched_while_running,
    **{f"text-size-on-{name}": functools.partial(text_size, platform=platform)
       for name, platform in (("x11", "xcb"), ("wayland", "wayland"))},
    **{f"{mode}-portal": functools.partial(misbehaving_portal, mode=mode) for mode in PORTAL_MODES},
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--scenario", action="append", choices=SCENARIOS,
                        help="a scenario to run, or more than one; every one when none is named")
    parser.add_argument("--screenshots", help="where to keep the screenshots and what was measured")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folders")
    arguments = parser.parse_args()
    if tools_missing("appearance_test", ("Xvfb", "dbus-daemon", "import", "xdotool", *PORTAL_PROGRAMS)):
        return 1
    if arguments.screenshots:
        os.makedirs(arguments.screenshots, exist_ok=True)

    number_tool = os.path.abspath(arguments.number_tool)
    failed = []
    for name in arguments.scenario or SCENARIOS:
        print(f"== {name}", flush=True)
        check = Check(arguments.screenshots)
        SCENARIOS[name](check, number_tool)
        lines = [f"{'style':20} {'text':36} contrast"]
        lines += [f"{style:20} {what:36} {ratio:.2f}" for style, what, ratio in check.table]
        print("\n".join(lines))
        if arguments.screenshots:
            with open(os.path.join(arguments.screenshots, f"measured-{name}.txt"), "w", encoding="utf-8") as table:
                table.write("\n".join(lines) + "\n")
        if check.finish(*check.folders, keep=arguments.keep):
            failed.append(name)
        print(f"{name}: {'FAILED' if name in failed else 'passed'}", flush=True)
    if len(arguments.scenario or SCENARIOS) > 1:
        print(f"failed: {', '.join(failed)}" if failed else "every scenario passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
