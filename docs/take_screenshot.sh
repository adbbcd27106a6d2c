#!/usr/bin/env bash
# Retakes docs/screenshot.png: starts the built program on a virtual X
# display, types 72, presses Square Root and captures the window.
# Needs a build in build/release; installs xvfb, xdotool and imagemagick if
# they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages xvfb xdotool imagemagick
# Set before the trap, so that an interrupt at any point stops what started.
xvfb_pid=
app_pid=
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true' EXIT
start_xvfb -screen 0 1024x768x24

build/release/app/qt/number-tool &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name "Number Tool" | head -n 1)
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "72"
xdotool key --delay 50 alt+s
sleep 0.5
import -window "$window" docs/screenshot.png
echo "Wrote docs/screenshot.png"
