#!/bin/sh
# unreachable_display_test.sh NUMBER_TOOL: with a display server named that
# nothing answers at, or a platform that cannot start, or no display named
# at all, the program says so in one line of its own, naming what it tried,
# and ends with status 1.
set -u
program=$1
failures=0

# expect TEXT [VARIABLE=VALUE...]: the one line the program prints in that
# environment contains TEXT.
expect() {
    expected=$1
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$said" | wc -l)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$said" | grep -qF -- "$expected"; then
        echo "With ${*:-nothing set}: status $status, $lines lines:"
        echo "$said"
        failures=$((failures + 1))
    fi
}

expect 'no display server answered at DISPLAY=:7731.' DISPLAY=:7731
expect 'no display server answered at WAYLAND_DISPLAY=nowhere-7731 through the platform wayland.' \
    WAYLAND_DISPLAY=nowhere-7731 QT_QPA_PLATFORM=wayland
expect 'no display server answered at WAYLAND_DISPLAY=nowhere-7731 or DISPLAY=:7731.' \
    WAYLAND_DISPLAY=nowhere-7731 DISPLAY=:7731
expect 'the platform no-such-platform could not be started.' QT_QPA_PLATFORM=no-such-platform
expect 'neither DISPLAY nor WAYLAND_DISPLAY is set.'
[ "$failures" -eq 0 ]
