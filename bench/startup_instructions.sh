#!/usr/bin/env bash
# Counts the instructions number-tool runs from launch until its event loop
# starts, under Xvfb, with valgrind's callgrind, which counts the same on
# every run: once in the C locale and once in each language given (German
# unless told), each as a multiple of the C locale's count; and the widgets
# window's, which number-tool is compared with. Builds build/release first
# if needed.
#
# Usage: bench/startup_instructions.sh [LANG...]   e.g. de_DE.UTF-8 ar_EG.UTF-8
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${NUMBER_TOOL_PACKAGES[@]}" valgrind
configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build build/release number-tool minimal_window >/dev/null

scratch=$(mktemp -d)
xvfb_pid=
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
start_xvfb -screen 0 1280x800x24
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime

# instructions NAME LANG COMMAND...: the count until the event loop starts.
instructions() {
    local name=$1 lang=$2
    shift 2
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        valgrind --tool=callgrind --dump-before='QApplication::exec*' \
        --callgrind-out-file="$scratch/$name.%p" "$@" >/dev/null 2>&1 &
    local pid=$!
    # The first dump is written when the event loop is reached.
    for _ in $(seq 600); do
        if compgen -G "$scratch/$name.$pid.1" >/dev/null; then
            break
        fi
        sleep 0.2
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk '/^summary:/ { print $2 }' "$scratch/$name.$pid.1"
}

languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(de_DE.UTF-8)
c=$(instructions c C build/release/app/qt/number-tool)
widgets=$(instructions widgets C build/release/bench/minimal_window widgets)
printf '%-28s %15s %10s\n' run instructions ratio
awk -v c="$c" -v w="$widgets" 'BEGIN {
    printf "%-28s %15d %10.4f (÷ widgets window)\n", "number-tool, C", c, c / w
    printf "%-28s %15d %10.4f (÷ number-tool, C)\n", "widgets window, C", w, w / c }'
for lang in "${languages[@]}"; do
    count=$(instructions "lang" "$lang" build/release/app/qt/number-tool)
    awk -v l="$lang" -v n="$count" -v c="$c" \
        'BEGIN { printf "%-28s %15d %10.4f (÷ number-tool, C)\n", "number-tool, " l, n, n / c }'
done
