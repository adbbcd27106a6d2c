#!/usr/bin/env bash
# Retakes the window's screenshots: starts the built program on a virtual X
# display, types 72, presses Square Root and captures the window. In English
# (docs/screenshot.png) unless given the locales to take it in, such as
# de_DE.UTF-8 (docs/screenshot-de.png) or ar_EG.UTF-8 (docs/screenshot-ar.png).
# Needs a build in build/release; installs xvfb, xdotool, imagemagick and
# the Qt translations if they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages xvfb xdotool imagemagick qt6-translations-l10n
# Set before the trap, so that an interrupt at any point stops what started.
xvfb_pid=
app_pid=
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true' EXIT
start_xvfb -screen 0 1024x768x24

locales=("$@")
[[ ${#locales[@]} -gt 0 ]] || locales=(C)
for locale in "${locales[@]}"; do
    language=${locale%%[_.]*}
    picture=docs/screenshot${language:+-$language}.png
    [[ $locale != C ]] || picture=docs/screenshot.png
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" build/release/app/qt/number-tool &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
    xdotool windowfocus --sync "$window"
    # The captions and their accelerators differ by language; the tab order
    # does not: the entry field, Factor, Square Root.
    xdotool type --delay 50 "72"
    xdotool key --delay 50 Tab Tab space
    sleep 0.5
    import -window "$window" "$picture"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    echo "Wrote $picture"
done
