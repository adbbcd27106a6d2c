#!/usr/bin/python3
"""What a typist feels: the time from a key to the window showing it, for
number-tool and for the floor, a window with the same widgets and a plain
line edit that does nothing with what is typed, side by side in one Xvfb.

Each program is started in turn, in a rotating order, for every round; a
key goes in through the X server (typing_latency, XTest), and the window's
first and last damage after it are timed. It runs in a plain desktop
session, and with --orca in one where the real Orca listens (speech going
to a file), as a blind user's desktop has it. Prints the medians and 95th
percentiles and their ratios to the floor's.

With --instructions it counts instead, under valgrind, the instructions a
key costs each program, the least of two runs, and with --check fails
where number-tool's are more than the given ratio to the floor's. A run
counts the same as the next, except now and then one that counts some
hundred thousand more a key for number-tool: work that came while the keys
were typed but was not theirs (seen once in ten runs on Debian 13, the
first after a build); the least is the keys' own.

Usage: PYTHONPATH=tests bench/typing.py NUMBER_TOOL MINIMAL_WINDOW TYPING_LATENCY [--orca]
                 [--keys mixed|state] [--rounds N] [--lang LOCALE]
                 [--instructions [--check RATIO] [--profiles FOLDER]]
"""

import argparse
import os
import statistics
import subprocess
import sys

from support.session import Session
from support.speech import ScreenReader
from support.verdict import Verdict
from support.waiting import Failure, wait_for

# Forty keys a round, in one of two kinds. "mixed": a number typed and
# erased, four times, each key on a field that already holds a number, as
# when one is typed. "state": a digit into the empty field and BackSpace,
# twenty times, so that every key turns buttons on or off and changes their
# tool tips, the field's description and the reason line: what telling the
# user costs.
KEY_KINDS = {
    "mixed": (["1", "2", "3", "4", "5"] + ["BackSpace"] * 5) * 4,
    "state": ["1", "BackSpace"] * 20,
}


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def in_locale(lang, command):
    """The command run in the locale, which Orca and speech-dispatcher, run
    in the session's own, do not share."""
    return ["env", f"LANG={lang}", *command]


def type_into(session, command, latency, lang, keys):
    """Starts the program, types the keys into it, stops it; the first and
    last damage of each key, in milliseconds."""
    process = session.start(in_locale(lang, command), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for(lambda: session.xdotool("search", "--onlyvisible", "--pid", str(process.pid)).split(),
                          "the window")[0]
        session.xdotool("windowfocus", "--sync", window)
        # A first key for the window's own first-time work, not timed.
        session.run([latency, window, "0", "BackSpace"])
        lines = session.run([latency, window, *keys]).splitlines()
        times = [tuple(float(n) for n in line.split()) for line in lines if "none" not in line]
        if len(times) != len(keys):
            raise Failure(f"{len(keys) - len(times)} keys went unanswered by {command[0]}")
        return times
    finally:
        session.stop(process)


def instructions_per_key(session, command, latency, lang, keys, profile=None):
    """The instructions the program runs for the keys, counted by valgrind
    from the first key to the last repaint (callgrind counts the same on
    every run), divided by the number of keys. With a profile path, the
    callgrind profile is kept there, for callgrind_annotate."""
    output = profile or os.path.join(session.folder, "callgrind.out")
    process = session.start(in_locale(lang, ["valgrind", "--tool=callgrind", "--instr-atstart=no",
                                             f"--callgrind-out-file={output}", *command]),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for(lambda: session.xdotool("search", "--onlyvisible", "--pid", str(process.pid)).split(),
                          "the window", seconds=60)[0]
        session.xdotool("windowfocus", "--sync", window)
        session.run([latency, window, "0", "BackSpace"])
        session.run(["callgrind_control", "--instr=on", str(process.pid)])
        session.run([latency, window, *keys])
        session.run(["callgrind_control", "--instr=off", str(process.pid)])
    finally:
        session.stop(process, seconds=60)
    with open(output) as counts:
        totals = [int(line.split()[1]) for line in counts if line.startswith("totals:")]
    if not totals or totals[-1] == 0:
        raise Failure(f"callgrind counted nothing for {command[0]}")
    return totals[-1] / len(keys)


def profile_path(folder, name, with_orca):
    if folder is None:
        return None
    os.makedirs(folder, exist_ok=True)
    suffix = "-orca" if with_orca else ""
    return os.path.abspath(os.path.join(folder, f"callgrind.{name.replace(' ', '-')}{suffix}"))


def measure(session, programs, rounds, latency, lang, keys):
    times = {name: [] for name in programs}
    names = list(programs)
    for round_number in range(rounds):
        for offset in range(len(names)):
            name = names[(round_number + offset) % len(names)]
            times[name] += type_into(session, programs[name], latency, lang, keys)
    return times


def report(title, times, floor):
    print(title)
    print(f"{'program':24} {'first damage':>20} {'last damage':>20} {'÷ floor (median)':>18}")
    floor_first = statistics.median(t[0] for t in times[floor])
    floor_last = statistics.median(t[1] for t in times[floor])
    for name, samples in times.items():
        first = [t[0] for t in samples]
        last = [t[1] for t in samples]
        print(f"{name:24} {statistics.median(first):7.2f} ms p95 {percentile(first, 0.95):5.2f} "
              f"{statistics.median(last):7.2f} ms p95 {percentile(last, 0.95):5.2f} "
              f"{statistics.median(first) / floor_first:8.2f} {statistics.median(last) / floor_last:6.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("number_tool")
    parser.add_argument("minimal_window")
    parser.add_argument("typing_latency")
    parser.add_argument("--orca", action="store_true", help="also with the real Orca listening")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--before", metavar="NUMBER_TOOL", help="another build of number-tool to compare, such as "
                                                               "one of an earlier commit")
    parser.add_argument("--lang", default="C.UTF-8")
    parser.add_argument("--keys", choices=KEY_KINDS, default="mixed",
                        help="the keys typed: a number typed and erased, or only keys that change the buttons")
    parser.add_argument("--instructions", action="store_true",
                        help="count the instructions a key costs instead, under valgrind")
    parser.add_argument("--check", type=float, metavar="RATIO",
                        help="with --instructions, fail where number-tool's count is more than RATIO times the floor's")
    parser.add_argument("--profiles", metavar="FOLDER",
                        help="with --instructions, keep each program's callgrind profile in FOLDER")
    arguments = parser.parse_args()
    keys = KEY_KINDS[arguments.keys]
    programs = {"floor window": [os.path.abspath(arguments.minimal_window), "widgets"],
                "number-tool": [os.path.abspath(arguments.number_tool)]}
    if arguments.before:
        programs["number-tool before"] = [os.path.abspath(arguments.before)]
    latency = os.path.abspath(arguments.typing_latency)
    verdict = Verdict()
    folders = []
    for with_orca in (False, True) if arguments.orca else (False,):
        session = Session("typing")
        folders.append(session.folder)
        with verdict.watching(session):
            session.start_x()
            if with_orca:
                session.start_bus()
                reader = ScreenReader(session)
                reader.start_speech()
                reader.start_orca()
            if arguments.instructions:
                counts = {name: min(instructions_per_key(session, command, latency, arguments.lang, keys,
                                                         profile_path(arguments.profiles, f"{name} {run}", with_orca))
                                    for run in (1, 2))
                          for name, command in programs.items()}
                for name, count in counts.items():
                    print(f"{name:24} {count:12.0f} instructions a key, {count / counts['floor window']:.3f} × the floor"
                          f", {arguments.keys} keys, {arguments.lang}{', Orca listening' if with_orca else ''}")
                ratio = counts["number-tool"] / counts["floor window"]
                if arguments.check is not None and ratio > arguments.check:
                    verdict.fail(f"a key costs number-tool {ratio:.3f} times the floor's instructions, more than "
                                    f"{arguments.check}")
                continue
            times = measure(session, programs, arguments.rounds, latency, arguments.lang, keys)
            report(f"Typing, {len(keys)} {arguments.keys} keys × {arguments.rounds} rounds, {arguments.lang}"
                   f"{', Orca listening' if with_orca else ''}:", times, "floor window")
    return verdict.finish(*folders)


if __name__ == "__main__":
    sys.exit(main())
