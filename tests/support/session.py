"""A private desktop session for the window's tests: a display (Xvfb, a
headless weston, or a weston nested in Xvfb), a D-Bus session bus with the
accessibility bus switched on, and every process started in it, stopped by
process id at its end, with anything left behind named. Run as root, it can
run everything as `nobody`. Speech, settings and what the programs are asked
are other modules'.
"""

import contextlib
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

from support.waiting import Failure, wait_for

# Debian's programs, not ones a developer put first on PATH: Orca's own
# Python, for one.
SYSTEM_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
# Debian's Python, with the AT-SPI and GLib bindings.
SYSTEM_PYTHON = "/usr/bin/python3"
SUPPORT = os.path.dirname(os.path.abspath(__file__))

# What the developer's own session sets that would reach the programs: its
# display and bus, and its input method, scaling and language choices.
OUTSIDE_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM",
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "SPEECHD_ADDRESS", "LANGUAGE", "LC_ALL",
                     "LC_MESSAGES", "QT_IM_MODULE", "XMODIFIERS", "GTK_IM_MODULE", "IBUS_ADDRESS",
                     "GSETTINGS_BACKEND", "QT_SCALE_FACTOR", "PYTHONPATH")

WAYLAND_SOCKET = "wayland-number-tool"


def tools_missing(script, tools):
    """Says which of the tools (names on Debian's PATH, or paths) are not
    installed; true if any is not."""
    missing = [tool for tool in tools if shutil.which(tool, path=SYSTEM_PATH) is None and not os.access(tool, os.X_OK)]
    for tool in missing:
        print(f"{script}: {tool} is not installed", file=sys.stderr)
    return bool(missing)


class Session:
    """The session's folder (a home and a runtime folder of its own), its
    environment, and the processes started in it."""

    def __init__(self, name, unprivileged=False):
        # Stopped from outside (CTest's time-out, Ctrl+C), a test still
        # ends what it started.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        self.folder = tempfile.mkdtemp(prefix=f"number-tool-{name}-")
        self.unprivileged = unprivileged
        # Options for subprocess that run a command as the session's user.
        self.as_user = {}
        if unprivileged and os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            self.as_user = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}
        self.env = {key: value for key, value in os.environ.items() if key not in OUTSIDE_VARIABLES}
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="C.UTF-8", PATH=SYSTEM_PATH)
        # The helper programs of this package, copied where the session's
        # user can read them: the checkout may be in a folder only root
        # may enter.
        self.python_path = os.path.join(self.folder, "python")
        shutil.copytree(SUPPORT, os.path.join(self.python_path, "support"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        self.processes = []
        # Programs that what the session runs starts apart, which outlive
        # it (Mozc's server): stopped by name at the end.
        self.outliving = set()
        # What D-Bus starts on request (the accessibility bus and its
        # registry, the portal) runs in the session bus's process group.
        self.bus_group = None
        self.at_end = []
        self.handed_over = False

    def program(self, path):
        """A program the session can run: for an unprivileged session a copy
        in its folder, under the same name, which AT-SPI knows the window by."""
        if not self.unprivileged:
            return os.path.abspath(path)
        programs = os.path.join(self.folder, "programs")
        os.makedirs(programs, exist_ok=True)
        return shutil.copy(path, os.path.join(programs, os.path.basename(path)))

    def hand_over(self):
        """Gives the folder, as made so far, to the session's user, and lets
        the user into it; done as the first process starts."""
        if self.handed_over:
            return
        self.handed_over = True
        if self.as_user:
            for root, folders, files in os.walk(self.folder):
                for name in [root] + [os.path.join(root, f) for f in folders + files]:
                    os.chown(name, self.as_user["user"], self.as_user["group"])
        if self.unprivileged:
            os.chmod(self.folder, 0o755)

    def start(self, command, log=None, env=None, **options):
        """Starts the command in the session, as its user; with a log name,
        its output is added to that file in the session's folder."""
        self.hand_over()
        options.setdefault("stdin", subprocess.DEVNULL)
        environment = dict(self.env, **(env or {}))
        with open(os.path.join(self.folder, log), "a") if log else contextlib.nullcontext() as output:
            if output:
                options.setdefault("stdout", output)
                options.setdefault("stderr", output)
            process = subprocess.Popen(command, env=environment, **options, **self.as_user)
        self.processes.append(process)
        return process

    def start_python(self, module, *arguments, **options):
        """Starts one of this package's programs, support.MODULE, with
        Debian's Python."""
        return self.start([SYSTEM_PYTHON, "-m", f"support.{module}", *arguments],
                          env={"PYTHONPATH": self.python_path}, **options)

    def stop(self, process, seconds=10):
        """Stops one process the session started, and forgets it."""
        process.terminate()
        try:
            process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise Failure(f"{process.args[0]} did not end within {seconds} s of being told to")
        finally:
            self.processes.remove(process)

    def run(self, command):
        """Runs the command to its end, as the session's user; its output."""
        return subprocess.run(command, env=self.env, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, **self.as_user).stdout

    def capture(self, command):
        """Runs the command to its end, as the session's user; its output's
        bytes."""
        return subprocess.run(command, env=self.env, check=True, capture_output=True, **self.as_user).stdout

    def xdotool(self, *arguments):
        """xdotool's answer, or nothing where it fails (a window not there
        yet)."""
        try:
            return self.run(["xdotool", *arguments])
        except subprocess.CalledProcessError:
            return ""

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

    def stop_everything(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for action in self.at_end:
            action()
        if self.bus_group is not None:
            try:
                os.killpg(self.bus_group, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for pid, name in self.left_behind():
            if name in self.outliving:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass

    def end(self):
        """Stops every process of the session; what is still running ten
        seconds later is killed and named in the failure returned."""
        self.stop_everything()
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
        self.start_wayland([f"--backend={backend}"])
        # Qt 6.4's Wayland input method crashes on a compositor without a
        # keyboard, as a headless one is; nothing here types.
        self.env["QT_IM_MODULE"] = "none"

    def start_nested_weston(self):
        """A weston in a window on Xvfb's screen, which takes its keys from X
        as XTest sends them (a headless one gets none); its kiosk shell
        fills the window with the one program. Where its programs' own
        coordinates start on the X screen."""
        self.start_wayland(["--backend=x11-backend.so", "--shell=kiosk-shell.so", "--use-pixman", "--width=1000",
                            "--height=740"])
        window = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--class", "^Weston Compositor$").split(),
                          "weston's window")[0]
        geometry = dict(line.split("=", 1) for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        # Focused before any program's window shows, weston gives each one
        # the keyboard as its shell shows it.
        self.xdotool("windowfocus", "--sync", window)
        return int(geometry["X"]), int(geometry["Y"])

    def start_wayland(self, options):
        self.start(["weston", *options, f"--socket={WAYLAND_SOCKET}", "--idle-time=0", "--no-config"],
                   log="weston.log")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], WAYLAND_SOCKET)
        wait_for(lambda: os.path.exists(socket), "weston's socket")
        self.env["WAYLAND_DISPLAY"] = WAYLAND_SOCKET

    def start_bus(self):
        """The session bus, with the accessibility bus switched on."""
        with open(os.path.join(self.folder, "dbus.log"), "w") as log:
            bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                             stderr=log, text=True, start_new_session=True)
        self.bus_group = bus.pid
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        # As a desktop does when assistive technology is wanted; Qt reads it
        # as the program starts.
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                  "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                  "variant:boolean:true"])

    def bus_has(self, name):
        """Whether the name has an owner on the session bus."""
        try:
            return "true" in self.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                       "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                       f"string:{name}"])
        except subprocess.CalledProcessError:
            return False

    def window(self, title="^Number Tool$"):
        """The X window of that title, once it shows."""
        return wait_for(lambda: self.xdotool("search", "--name", title).split(), "the window")[0]
