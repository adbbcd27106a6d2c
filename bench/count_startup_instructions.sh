#!/usr/bin/env bash
# Counts the instructions from launch until the event loop starts (valgrind's
# callgrind; the least of three runs), under a private Xvfb: for
# number-tool and the widgets window in the C locale, and for number-tool in
# each locale given (German unless told). Prints each count and its ratio.
# With --check, fails when number-tool's count in C is more than 1.03 times
# the widgets window's, or its count in a locale more than 1.02 times its own
# in C: what loading the catalogs may cost.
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
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
start_xvfb -screen 0 1280x800x24
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime

# instructions NAME LANG COMMAND...: the count until the event loop starts,
# which callgrind writes as its first dump.
instructions() {
    local name=$1 lang=$2 pid
    shift 2
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        valgrind --tool=callgrind --dump-before='QApplication::exec*' \
        --callgrind-out-file="$scratch/$name.%p" "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
        [ -e "$scratch/$name.$pid.1" ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk '/^summary:/ { print $2 }' "$scratch/$name.$pid.1"
}

# least NAME LANG COMMAND...: the least count of three runs. A run counts a
# few hundred thousand instructions more when the X server or the session
# answers at another moment, never fewer than the program's own work.
least() {
    local name=$1 lang=$2 run count least=
    shift 2
    for run in 1 2 3; do
        count=$(instructions "$name-$run" "$lang" "$@")
        if [ -z "$least" ] || [ "$count" -lt "$least" ]; then
            least=$count
        fi
    done
    echo "$least"
}

c=$(least c C "$number_tool")
widgets=$(least widgets C "$minimal_window" widgets)
status=0
# report NAME COUNT BASE BASE_NAME LIMIT
report() {
    awk -v name="$1" -v n="$2" -v base="$3" -v of="$4" -v limit="$5" 'BEGIN {
        ratio = n / base
        printf "%-30s %12d instructions, %.4f × %s (at most %s)\n", name, n, ratio, of, limit
        exit ratio > limit }' || status=1
}
report "number-tool, C" "$c" "$widgets" "the widgets window" 1.03
for locale in "${locales[@]}"; do
    report "number-tool, $locale" "$(least "$locale" "$locale" "$number_tool")" "$c" "number-tool in C" 1.02
done
if $check && [ "$status" -ne 0 ]; then
    echo "Start-up costs more than its bound." >&2
    exit 1
fi
