#!/usr/bin/env bash
# Measures start-up under Xvfb: milliseconds from launch until the window is
# mapped, and peak resident memory. Compares number-tool with three minimal
# Qt 6 Widgets windows built the same way: one holding the same kinds of
# widget built in code (entry field, four buttons, plain text area), one
# showing a label (the floor for a window with any text), and an empty one.
# The programs run side by side in one run: RUNS rounds (10 unless set),
# each starting every program once in a rotating order, after one warm-up
# each; the figures are medians, and the last columns divide them by the
# widgets window's. Builds build/release first if needed.
#
# Each program runs on a private session bus, as in a desktop session, and
# number-tool and the widgets window on two: one where no portal is to be
# had, which knows only the accessibility bus, and one as GNOME has it,
# where the real XDG Settings portal answers from dconf, set to the dark
# style, as it does when already running. Each is divided by the widgets
# window on its own bus. BEFORE=PROGRAM adds another build of number-tool,
# such as one of an earlier commit, on both buses.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

runs=${RUNS:-10}
ensure_packages "${NUMBER_TOOL_PACKAGES[@]}" xvfb
configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build build/release number-tool minimal_window startup_probe >/dev/null

scratch=$(mktemp -d)
xvfb_pid=
stop_all() {
    stop_session_buses
    kill $xvfb_pid 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop_all EXIT
start_xvfb -screen 0 1280x800x24
# The X server and the programs share one core, so that no figure depends
# on where the scheduler put a run, nor on how long an idle virtual core
# takes to wake for each request the program sends.
taskset -pc 0 "$xvfb_pid" >/dev/null
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime

# Sets bare_bus and portal_bus.
start_benchmark_buses "$scratch"
: "${bare_bus:?}" "${portal_bus:?}"

probe=(taskset -c 0 build/release/bench/startup_probe)
on_bare_bus="env DBUS_SESSION_BUS_ADDRESS=$bare_bus"
on_portal_bus="env DBUS_SESSION_BUS_ADDRESS=$portal_bus"
names=(number-tool widgets-window label-window empty-window number-tool+portal widgets-window+portal)
commands=("$on_bare_bus build/release/app/qt/number-tool"
          "$on_bare_bus build/release/bench/minimal_window widgets"
          "$on_bare_bus build/release/bench/minimal_window label"
          "$on_bare_bus build/release/bench/minimal_window"
          "$on_portal_bus build/release/app/qt/number-tool"
          "$on_portal_bus build/release/bench/minimal_window widgets")
if [ -n "${BEFORE:-}" ]; then
    names+=(before before+portal)
    commands+=("$on_bare_bus $(realpath "$BEFORE")" "$on_portal_bus $(realpath "$BEFORE")")
fi

for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # a command and its argument
    "${probe[@]}" $command >/dev/null
done
for round in $(seq "$runs"); do
    for offset in "${!commands[@]}"; do
        program=$(((round + offset) % ${#commands[@]}))
        # shellcheck disable=SC2086
        "${probe[@]}" ${commands[$program]} >>"$scratch/${names[$program]}"
    done
done

# median FILE COLUMN
median() {
    sort -n -k "$2" "$1" | awk -v column="$2" '{ values[NR] = $column }
        END { print (NR % 2) ? values[(NR + 1) / 2] : (values[NR / 2] + values[NR / 2 + 1]) / 2 }'
}

echo "Start-up on $(nproc) cores, $(uname -m), Xvfb, median of $runs side by side:"
printf '%-22s %9s %11s %17s\n' program start-up memory "÷ widgets window"
for name in "${names[@]}"; do
    # Each is divided by the widgets window on the same bus.
    [[ $name == *+portal ]] && floor=widgets-window+portal || floor=widgets-window
    ms=$(median "$scratch/$name" 1)
    kib=$(median "$scratch/$name" 2)
    awk -v name="$name" -v ms="$ms" -v kib="$kib" -v wms="$(median "$scratch/$floor" 1)" \
        -v wkib="$(median "$scratch/$floor" 2)" \
        'BEGIN { printf "%-22s %6.1f ms %7d KiB %8.3f %7.3f\n", name, ms, kib, ms / wms, kib / wkib }'
done
echo "(+portal: on a bus where the real portal answers, dark; else on one with no portal)"
