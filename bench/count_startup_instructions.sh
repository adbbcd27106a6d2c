#!/usr/bin/env bash
# Counts the instructions from launch until the event loop starts (valgrind's
# callgrind; the least of three runs), under a private Xvfb, and the event
# loops run and left before it: each one is a wait before the window is
# shown. Counts number-tool and the widgets window on two session buses, one
# where no portal is to be had and one where the real XDG Settings portal
# answers, dark, as GNOME's does once running; and number-tool in each
# locale given (German unless told) on the first. Prints each count and its
# ratio.
#
# With --check, fails when number-tool's count is more than 1.03 times the
# widgets window's on the same bus, or its count in a locale more than 1.02
# times its own in C (what loading the catalogs may cost); or when it waits
# in more event loops than the widgets window does: the portal's answer
# travels while the window is built, and a wait for it before would show
# here though no clock could be trusted to see it. On a bus number-tool
# runs 1.021 times the widgets window's instructions with Qt 6.4 and 1.007
# to 1.009 with Qt 6.8 and 6.11, either bus.
#
# Usage: count_startup_instructions.sh [--check] NUMBER_TOOL MINIMAL_WINDOW [LANG...]
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

check=false
if [ "${1:-}" = --check ]; then
    check=true
    shift
fi
number_tool=$1
minimal_window=$2
shift 2
locales=("$@")
[ ${#locales[@]} -gt 0 ] || locales=(de_DE.UTF-8)

scratch=$(mktemp -d)
xvfb_pid=
trap 'stop_session_buses; kill $xvfb_pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
start_xvfb -screen 0 1280x800x24
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime

# Sets bare_bus and portal_bus.
start_benchmark_buses "$scratch"
: "${bare_bus:?}" "${portal_bus:?}"

# event_loops_run DUMP: how many times QEventLoop::exec was called and
# returned in a callgrind dump. Names are written once and then referred to
# by number.
event_loops_run() {
    awk '/^c?fn=\(/ {
             id = substr($0, index($0, "("), index($0, ")") - index($0, "(") + 1)
             name = substr($0, index($0, ")") + 2)
             if (name != "") names[id] = name
             called = /^cfn=/ ? names[id] : ""
             next
         }
         /^calls=/ && called ~ /^QEventLoop::exec\(/ { split($0, parts, /[= ]/); total += parts[2] }
         END { print total + 0 }' "$1"
}

# instructions NAME LANG BUS COMMAND...: the count until the event loop
# starts, which callgrind writes as its first dump, and the event loops run
# before it.
instructions() {
    local name=$1 lang=$2 bus=$3 pid
    shift 3
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" DBUS_SESSION_BUS_ADDRESS="$bus" \
        valgrind --tool=callgrind --dump-before='QApplication::exec*' \
        --callgrind-out-file="$scratch/$name.%p" "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
        [ -e "$scratch/$name.$pid.1" ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(awk '/^summary:/ { print $2 }' "$scratch/$name.$pid.1") $(event_loops_run "$scratch/$name.$pid.1")"
}

# least NAME LANG BUS COMMAND...: the least count of three runs, and the
# most event loops. A run counts a few hundred thousand instructions more
# when the X server or the session answers at another moment, never fewer
# than the program's own work.
least() {
    local name=$1 lang=$2 bus=$3 run count loops least='' most=0
    shift 3
    for run in 1 2 3; do
        read -r count loops < <(instructions "$name-$run" "$lang" "$bus" "$@")
        if [ -z "$least" ] || [ "$count" -lt "$least" ]; then
            least=$count
        fi
        [ "$loops" -le "$most" ] || most=$loops
    done
    echo "$least $most"
}

status=0
# report NAME COUNT BASE BASE_NAME LIMIT
report() {
    awk -v name="$1" -v n="$2" -v base="$3" -v of="$4" -v limit="$5" 'BEGIN {
        ratio = n / base
        printf "%-36s %12d instructions, %.4f × %s (at most %s)\n", name, n, ratio, of, limit
        exit ratio > limit }' || status=1
}
# waits NAME LOOPS FLOOR_LOOPS
waits() {
    echo "$1: $2 event loops before its own, the widgets window $3"
    [ "$2" -le "$3" ] || status=1
}

read -r c c_loops < <(least c C "$bare_bus" "$number_tool")
read -r widgets widgets_loops < <(least widgets C "$bare_bus" "$minimal_window" widgets)
read -r portal portal_loops < <(least portal C "$portal_bus" "$number_tool")
read -r widgets_portal widgets_portal_loops < <(least widgets-portal C "$portal_bus" "$minimal_window" widgets)
report "number-tool, C, no portal" "$c" "$widgets" "the widgets window" 1.03
waits "number-tool, C, no portal" "$c_loops" "$widgets_loops"
report "number-tool, C, the portal answering" "$portal" "$widgets_portal" "the widgets window" 1.03
waits "number-tool, C, the portal answering" "$portal_loops" "$widgets_portal_loops"
for locale in "${locales[@]}"; do
    read -r count _ < <(least "$locale" "$locale" "$bare_bus" "$number_tool")
    report "number-tool, $locale, no portal" "$count" "$c" "number-tool in C" 1.02
done
if $check && [ "$status" -ne 0 ]; then
    echo "Start-up costs more than its bound." >&2
    exit 1
fi
