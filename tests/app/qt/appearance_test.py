#!/usr/bin/python3
"""The window in the desktop's style, as the real XDG Settings portal tells
it: light, dark, high contrast and dark high contrast, each measured from the
pixels of a screenshot.

Starts, in a folder of its own: Xvfb, a private D-Bus session in which the
real xdg-desktop-portal and its GTK backend answer from GSettings, kept by
dconf under a private home, as on a GNOME desktop. For each style it writes
GNOME's settings with gsettings, starts number-tool, and measures, from a
screenshot, the contrast of every text the window shows against its
background: the captions (enabled and disabled), the field's text and
placeholder, the reason line, the result and its placeholder, and a tool tip;
each control's place comes from AT-SPI. A focused button must be marked in a
colour that stands out from the button. Then, with the program running, it
switches the desktop to dark and times the repaint.

Usage: appearance_test.py NUMBER_TOOL [--screenshots DIR] [--keep]
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader_test import Failure, Session, wait_for  # noqa: E402

# WCAG: text 4.5:1, 7:1 in high contrast; disabled captions 4.5:1 in every
# style; the focus indicator 3:1.
TEXT, HIGH_TEXT, DISABLED, FOCUS = 4.5, 7.0, 4.5, 3.0
# A button held down against one at rest: inverted in high contrast, as
# high-contrast themes show it, and a step apart otherwise.
PRESSED, PRESSED_HIGH = 1.3, 3.0

STYLES = {
    "light": {"color-scheme": "default", "high-contrast": "false"},
    "dark": {"color-scheme": "prefer-dark", "high-contrast": "false"},
    "high-contrast": {"color-scheme": "default", "high-contrast": "true"},
    "dark-high-contrast": {"color-scheme": "prefer-dark", "high-contrast": "true"},
}


def luminance(pixel):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    red, green, blue = pixel
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Screenshot:
    """The screen's pixels, from ImageMagick's import as a binary PPM."""

    def __init__(self, session, path=None):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=session.env, check=True,
                              capture_output=True).stdout
        # P6\n<width> <height>\n255\n<pixels>, with no comments.
        header, rest = data.split(b"\n", 1)
        size, rest = rest.split(b"\n", 1)
        _, pixels = rest.split(b"\n", 1)
        self.width, self.height = (int(n) for n in size.split())
        self.pixels = pixels
        if path:
            subprocess.run(["convert", "ppm:-", path], input=data, check=True)

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def area(self, box):
        x, y, width, height = box
        return [self.pixel(i, j) for j in range(max(y, 0), min(y + height, self.height))
                for i in range(max(x, 0), min(x + width, self.width))]


def text_contrast(pixels):
    """The background is the area's commonest colour; the text's colour, the
    pixel that stands out from it most (anti-aliased edges stand out less).
    None where nothing but the background is there."""
    counts = {}
    for pixel in pixels:
        counts[pixel] = counts.get(pixel, 0) + 1
    background = max(counts, key=counts.get)
    strongest = max(counts, key=lambda pixel: contrast(pixel, background))
    if strongest == background:
        return None, background, strongest
    return contrast(strongest, background), background, strongest


def inside(box, margin):
    x, y, width, height = box
    return (x + margin, y + margin, width - 2 * margin, height - 2 * margin)


def atspi_client(command):
    """Run in the session's environment: answers one command about the
    window through AT-SPI, on standard output."""
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    desktop = Atspi.get_desktop(0)
    app = None
    for index in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(index)
        if child is not None and child.get_name() == "number-tool":
            app = child
    if app is None:
        return 1

    def everything(root):
        pending, found = [root], []
        while pending:
            node = pending.pop()
            found.append(node)
            pending.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        return found

    if command == "boxes":
        # Each control with a role worth measuring: "role|name|x y w h|enabled".
        # The roles by their values: their names change with AT-SPI's
        # versions ("push button" became "button").
        roles = {Atspi.Role.PUSH_BUTTON: "push button", Atspi.Role.TEXT: "text", Atspi.Role.STATUS_BAR: "status bar",
                 Atspi.Role.TOOL_TIP: "tool tip", Atspi.Role.LABEL: "label"}
        for node in everything(app):
            role = roles.get(node.get_role())
            if role is None:
                continue
            box = node.get_extents(Atspi.CoordType.SCREEN)
            enabled = node.get_state_set().contains(Atspi.StateType.ENABLED)
            print(f"{role}|{node.get_name()}|{box.x} {box.y} {box.width} {box.height}|{int(enabled)}")
        return 0
    if command.startswith("set:"):
        for node in everything(app):
            if node.get_role() == Atspi.Role.TEXT and node.get_name() == "Number":
                Atspi.EditableText.set_text_contents(node, command[4:])
                return 0
        return 1
    if command.startswith("press:"):
        for node in everything(app):
            if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == command[6:]:
                Atspi.Action.do_action(node, 0)
                return 0
        return 1
    return 1


class Controls:
    def __init__(self, session):
        self.session = session

    def ask(self, command):
        """The answer; nothing while the window is not on the bus yet."""
        try:
            return self.session.run(["/usr/bin/python3", os.path.abspath(__file__), "--atspi", command])
        except subprocess.CalledProcessError:
            return ""

    def boxes(self):
        boxes = {}
        for line in self.ask("boxes").splitlines():
            role, name, box, enabled = line.split("|")
            boxes[(role, name)] = (tuple(int(n) for n in box.split()), enabled == "1")
        return boxes


class AppearanceCheck:
    def __init__(self, screenshots):
        self.screenshots = screenshots
        # Each style's window background, and its tool tips', by its name.
        self.backgrounds = {}
        self.tool_tips = {}
        self.failures = []
        self.table = []

    def measure(self, name, pixels, minimum, style):
        ratio, background, text = text_contrast(pixels)
        if ratio is None:
            self.failures.append(f"{style}: no text found in {name}")
            return
        self.table.append((style, name, ratio))
        if ratio < minimum:
            self.failures.append(f"{style}: {name} at {ratio:.2f}:1, below {minimum}:1 "
                                 f"(text {text} on {background})")


def start_desktop(session):
    session.env["XDG_CURRENT_DESKTOP"] = "GNOME"
    session.env["GSETTINGS_BACKEND"] = "dconf"
    # Which backend answers the portal's Settings: GTK's, as on GNOME.
    config = os.path.join(session.env["XDG_CONFIG_HOME"], "xdg-desktop-portal")
    os.makedirs(config)
    with open(os.path.join(config, "portals.conf"), "w") as conf:
        conf.write("[preferred]\ndefault=gtk\n")
    session.start_x()
    session.start_bus()


def set_style(session, style):
    values = STYLES[style]
    session.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", values["color-scheme"]])
    session.run(["gsettings", "set", "org.gnome.desktop.a11y.interface", "high-contrast", values["high-contrast"]])


def portal_says(session, namespace, key):
    try:
        return session.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop",
                            "--object-path", "/org/freedesktop/portal/desktop", "--method",
                            "org.freedesktop.portal.Settings.Read", namespace, key]).strip()
    except subprocess.CalledProcessError:
        return ""


def launch(session):
    """Starts number-tool, its output kept in the session's folder."""
    log = open(os.path.join(session.folder, "number-tool.log"), "a")
    process = session.start([session.number_tool], stdout=log, stderr=log)
    log.close()
    return process


def window_controls(session):
    """The window's controls, once it is on the accessibility bus."""
    controls = Controls(session)
    wait_for(lambda: ("push button", "Factor") in controls.boxes(), "the window on the accessibility bus")
    return controls


def start_program(session):
    process = launch(session)
    return process, window_controls(session)


def focus_window(session):
    """As a user's click would; there is no window manager to do it."""
    window = session.xdotool("search", "--name", "^Number Tool$").split()[0]
    session.xdotool("windowfocus", "--sync", window)


def stop_program(session, process):
    process.terminate()
    process.wait(timeout=10)
    session.processes.remove(process)


def tool_tip(session, controls):
    """The pixels of Factor's tool tip, shown as the pointer rests on it."""
    box, _ = controls.boxes()[("push button", "Factor")]
    session.xdotool("mousemove", "--sync", str(box[0] + box[2] // 2), str(box[1] + box[3] // 2))
    tip = wait_for(lambda: next((b for (role, _), (b, _) in controls.boxes().items() if role == "tool tip"), None),
                   "a tool tip", seconds=5)
    pixels = Screenshot(session).area(inside(tip, 2))
    session.xdotool("mousemove", "0", "0")
    wait_for(lambda: all(role != "tool tip" for role, _ in controls.boxes()), "the tool tip to go", seconds=5)
    return pixels


def first_frames(session, seconds=1.5):
    """Starts number-tool and takes screenshots as fast as they come for a
    while: the colours of the window's corner in each, from before the
    window is mapped (the root window's) to its own."""
    process = launch(session)
    corners = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        corners.append(Screenshot(session).pixel(*WINDOW_CORNER))
    return process, window_controls(session), corners


def measure_style(check, session, style):
    set_style(session, style)
    process, controls, corners = first_frames(session)
    if "dark" in style:
        light = [corner for corner in corners if luminance(corner) > 0.2]
        if light:
            check.failures.append(f"{style}: the window showed light before dark: {light[0]}")
    high = "high-contrast" in style
    text = HIGH_TEXT if high else TEXT
    try:
        time.sleep(0.3)
        boxes = controls.boxes()
        shot = Screenshot(session, os.path.join(check.screenshots, f"{style}-empty.png") if check.screenshots else None)
        check.backgrounds[style] = shot.pixel(*WINDOW_CORNER)
        field, _ = boxes[("text", "Number")]
        result, _ = boxes[("text", "Result")]
        check.measure("the field's placeholder", shot.area(inside(field, 3)), text, style)
        check.measure("the result's placeholder", shot.area(inside(result, 3)), text, style)
        for name in ("Factor", "Square root", "Prime", "As fraction"):
            box, enabled = boxes[("push button", name)]
            check.measure(f"{name}'s caption, disabled", shot.area(inside(box, 4)), DISABLED, style)

        # Through AT-SPI, with the window not yet focused: no caret blinks
        # in the field, where it would be measured as text.
        controls.ask("set:72")
        controls.ask("press:Square root")
        time.sleep(0.3)
        boxes = controls.boxes()
        shot = Screenshot(session, os.path.join(check.screenshots, f"{style}.png") if check.screenshots else None)
        check.measure("the field's text", shot.area(inside(field, 3)), text, style)
        check.measure("the result", shot.area(inside(result, 3)), text, style)
        status, _ = boxes[("status bar", next(name for role, name in boxes if role == "status bar"))]
        check.measure("the reason line", shot.area(status), text, style)
        for name in ("Factor", "Square root", "Prime", "As fraction"):
            box, enabled = boxes[("push button", name)]
            check.measure(f"{name}'s caption" + ("" if enabled else ", disabled"), shot.area(inside(box, 4)),
                          text if enabled else DISABLED, style)

        # A tool tip, shown as the pointer rests on a button of the active
        # window.
        focus_window(session)
        tip = tool_tip(session, controls)
        check.measure("a tool tip", tip, text, style)
        check.tool_tips[style] = text_contrast(tip)[1]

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
            check.failures.append(f"{style}: the focused Square Root button looks as it did unfocused")
        else:
            ring = max(new, key=new.get)
            _, button, _ = text_contrast(before)
            ratio = contrast(ring, button)
            check.table.append((style, "the focus indicator", ratio))
            if ratio < FOCUS:
                check.failures.append(f"{style}: the focus indicator at {ratio:.2f}:1 against the button")

        # A button held down, the mouse's button pressed on it: its fill
        # stands apart from the one at rest, and its caption reads on it.
        factor, _ = boxes[("push button", "Factor")]
        _, resting, _ = text_contrast(shot.area(inside(factor, 4)))
        session.xdotool("mousemove", "--sync", str(factor[0] + factor[2] // 2), str(factor[1] + factor[3] // 2),
                        "mousedown", "1")
        try:
            time.sleep(0.3)
            held = Screenshot(session, os.path.join(check.screenshots, f"{style}-pressed.png")
                              if check.screenshots else None).area(inside(factor, 4))
        finally:
            session.xdotool("mouseup", "1", "mousemove", "0", "0")
        check.measure("Factor's caption, held down", held, text, style)
        _, pressed, _ = text_contrast(held)
        ratio = contrast(pressed, resting)
        check.table.append((style, "a button held down against one at rest", ratio))
        least = PRESSED_HIGH if high else PRESSED
        if ratio < least:
            check.failures.append(f"{style}: a button held down ({pressed}) stands {ratio:.2f}:1 from one at rest "
                                  f"({resting}), below {least}:1")
    finally:
        stop_program(session, process)


def repaint_when_switched(check, session):
    """Switched to dark while it runs, the window repaints within a second,
    and what it shows next, a tool tip or its context menu, is dark too,
    although it showed them light before."""
    set_style(session, "light")
    process, controls = start_program(session)
    try:
        focus_window(session)
        tool_tip(session, controls)
        field, _ = controls.boxes()[("text", "Number")]
        _, light_background, _ = text_contrast(Screenshot(session).area(inside(field, 3)))
        started = time.monotonic()
        session.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", "prefer-dark"])
        try:
            wait_for(lambda: luminance(text_contrast(Screenshot(session).area(inside(field, 3)))[1]) < 0.2,
                     "the window to turn dark", seconds=5)
            elapsed = time.monotonic() - started
            check.table.append(("switch", "light to dark, repainted in (s)", elapsed))
            if elapsed > 1.0:
                check.failures.append(f"switching to dark repainted after {elapsed:.2f} s")
        except Failure as failure:
            check.failures.append(f"{failure} (it stayed {light_background})")
        tip = text_contrast(tool_tip(session, controls))[1]
        if tip != check.tool_tips.get("dark"):
            check.failures.append(f"after the switch a tool tip showed {tip}, not the dark style's "
                                  f"{check.tool_tips.get('dark')}")
        # The field's context menu, where the pointer opened it.
        x, y = field[0] + 20, field[1] + field[3] // 2
        session.xdotool("mousemove", "--sync", str(x), str(y), "click", "3")
        time.sleep(0.5)
        menu = text_contrast(Screenshot(session).area((x + 4, y + 4, 160, 100)))[1]
        session.xdotool("key", "Escape")
        if luminance(menu) > 0.2:
            check.failures.append(f"after the switch the context menu showed {menu}, light")
    finally:
        stop_program(session, process)


PORTAL_INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  <property name="version" type="u" access="read"/>
</interface></node>"""


def fake_portal(mode):
    """Run in the session's environment: a Settings portal that misbehaves as
    the mode says. "silent" never answers; "late" answers dark after two
    seconds; "odd" answers at once with every value of a type or value that
    does not fit, then says the same through SettingChanged, and at last
    changes to dark properly."""
    from gi.repository import Gio, GLib

    loop = GLib.MainLoop()
    held = []
    odd = {
        "org.freedesktop.appearance": {"color-scheme": GLib.Variant("s", "dark"),
                                       "contrast": GLib.Variant("i", 1)},
        "org.gnome.desktop.a11y.interface": {"high-contrast": GLib.Variant("s", "true")},
        "org.gnome.desktop.interface": {"text-scaling-factor": GLib.Variant("s", "2")},
    }
    dark = {"org.freedesktop.appearance": {"color-scheme": GLib.Variant("u", 1)}}

    def call(connection, sender, path, interface, method, parameters, invocation):
        if method != "ReadAll" or mode == "silent":
            held.append(invocation)
            return
        if mode == "late":
            GLib.timeout_add(2000, lambda: invocation.return_value(GLib.Variant("(a{sa{sv}})", (dark,))) and False)
            return
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (odd,)))

    def emit(connection, group, key, value):
        connection.emit_signal(None, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                               "SettingChanged", GLib.Variant("(ssv)", (group, key, value)))

    def acquired(connection, name):
        if mode != "odd":
            return
        def signals():
            for group, values in odd.items():
                for key, value in values.items():
                    emit(connection, group, key, value)
            emit(connection, "org.freedesktop.appearance", "color-scheme", GLib.Variant("u", 7))
            emit(connection, "org.gnome.desktop.interface", "text-scaling-factor", GLib.Variant("d", float("nan")))
            GLib.timeout_add(1000, lambda: emit(connection, "org.freedesktop.appearance", "color-scheme",
                                                GLib.Variant("u", 1)) and False)
            return False
        GLib.timeout_add(2000, signals)

    def bus_acquired(connection, name):
        info = Gio.DBusNodeInfo.new_for_xml(PORTAL_INTERFACE).interfaces[0]
        connection.register_object("/org/freedesktop/portal/desktop", info, call,
                                   lambda *_: GLib.Variant("u", 1), None)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                     bus_acquired, acquired, lambda *_: loop.quit())
    loop.run()
    return 0


# A point of the window's own background: there is no window manager, so
# the window stands at the top left.
WINDOW_CORNER = (2, 2)


def window_background(session, controls):
    field, _ = controls.boxes()[("text", "Number")]
    return text_contrast(Screenshot(session).area(inside(field, 3)))[1]


def large_text(check, session):
    """GNOME's text size reaches the window once: on Wayland, where Qt does
    not read it, from the portal; on X11 Qt takes it from Xft/DPI, which a
    GNOME session sets, and the window must not scale it again."""
    heights = {}
    for platform, factor in (("xcb", "1.0"), ("xcb", "2.0"), ("wayland", "1.0"), ("wayland", "2.0")):
        session.run(["gsettings", "set", "org.gnome.desktop.interface", "text-scaling-factor", factor])
        session.env["QT_QPA_PLATFORM"] = platform
        process, controls = start_program(session)
        try:
            # The reason line: two lines of text, or more.
            box = next(box for (role, _), (box, _) in controls.boxes().items() if role == "status bar")
            heights[(platform, factor)] = box[3]
            check.table.append((f"{platform}, text {factor}", "the reason line's height (px)", box[3]))
        finally:
            stop_program(session, process)
    session.env.pop("QT_QPA_PLATFORM")
    session.run(["gsettings", "reset", "org.gnome.desktop.interface", "text-scaling-factor"])
    if heights[("xcb", "2.0")] != heights[("xcb", "1.0")]:
        check.failures.append("on X11 the window scaled its text itself, which Qt does from Xft/DPI")
    if heights[("wayland", "2.0")] < 1.6 * heights[("wayland", "1.0")]:
        check.failures.append("on Wayland the desktop's text size did not reach the window")


def misbehaving_portals(check, number_tool):
    """The window opens, in the light style, whatever a portal does wrong, and
    follows what it says right later."""
    for mode in ("silent", "late", "odd"):
        folder = tempfile.mkdtemp(prefix=f"number-tool-portal-{mode}-")
        session = Session(folder, number_tool)
        try:
            session.start_x()
            session.start_bus()
            session.start([sys.executable, os.path.abspath(__file__), "--fake-portal", mode])
            wait_for(lambda: "org.freedesktop.portal.Desktop" in session.run(
                ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                 "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"]), "the fake portal")
            started = time.monotonic()
            process, controls = start_program(session)
            opened = time.monotonic() - started
            check.table.append((f"{mode} portal", "window on the bus after (s)", opened))
            # D-Bus itself gives up on an answer after 25 s.
            if opened > 5:
                check.failures.append(f"the {mode} portal held the window back {opened:.1f} s")
            first = Screenshot(session).pixel(*WINDOW_CORNER)
            if first != check.backgrounds.get("light"):
                check.failures.append(f"under the {mode} portal the window opened with {first}, not in the light style's "
                                      f"{check.backgrounds.get('light')}")
            if mode != "silent":
                wait_for(lambda: luminance(window_background(session, controls)) < 0.2,
                         f"the window to follow the {mode} portal's answer to dark", seconds=10)
            if process.poll() is not None:
                check.failures.append(f"number-tool ended under the {mode} portal")
            stop_program(session, process)
        except Failure as failure:
            check.failures.append(f"{mode} portal: {failure}")
        finally:
            left = session.end()
            if left:
                check.failures.append(left)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if sys.argv[1:2] == ["--atspi"]:
        return atspi_client(sys.argv[2])
    if sys.argv[1:2] == ["--fake-portal"]:
        return fake_portal(sys.argv[2])
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("--screenshots", help="where to keep a screenshot of each style")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "dbus-daemon", "gsettings", "gdbus", "import", "xdotool", "/usr/libexec/xdg-desktop-portal",
                 "/usr/libexec/xdg-desktop-portal-gtk"):
        if shutil.which(tool, path="/usr/sbin:/usr/bin:/sbin:/bin") is None and not os.access(tool, os.X_OK):
            print(f"appearance_test: {tool} is not installed", file=sys.stderr)
            return 1
    if arguments.screenshots:
        os.makedirs(arguments.screenshots, exist_ok=True)

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    folder = tempfile.mkdtemp(prefix="number-tool-appearance-")
    check = AppearanceCheck(arguments.screenshots)
    session = Session(folder, os.path.abspath(arguments.number_tool))
    try:
        start_desktop(session)
        set_style(session, "dark")
        said = wait_for(lambda: portal_says(session, "org.freedesktop.appearance", "color-scheme"),
                        "the portal to answer")
        print(f"The portal says color-scheme {said} for dark")
        for style in STYLES:
            measure_style(check, session, style)
        repaint_when_switched(check, session)
        session.start_weston()
        large_text(check, session)
    except Failure as failure:
        check.failures.append(str(failure))
    finally:
        left = session.end()
        if left:
            check.failures.append(left)
    misbehaving_portals(check, os.path.abspath(arguments.number_tool))

    lines = [f"{'style':20} {'text':36} contrast"]
    lines += [f"{style:20} {name:36} {ratio:.2f}" for style, name, ratio in check.table]
    print("\n".join(lines))
    if arguments.screenshots:
        with open(os.path.join(arguments.screenshots, "measured.txt"), "w", encoding="utf-8") as table:
            table.write("\n".join(lines) + "\n")
    for failure in check.failures:
        print("FAILED:", failure)
    if check.failures or arguments.keep:
        print(f"The scratch folder is {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
