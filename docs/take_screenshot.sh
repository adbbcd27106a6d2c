#!/usr/bin/env bash
# Retakes the window's screenshots: starts the built program on a virtual X
# display, types 72, presses Square Root and captures the window. In English
# (docs/screenshot.png) unless given the locales to take it in, such as
# de_DE.UTF-8 (docs/screenshot-de.png) or ar_EG.UTF-8 (docs/screenshot-ar.png);
# with --style, in one of the desktop's styles as GNOME's settings and the
# XDG Settings portal tell it: dark, high-contrast or dark-high-contrast
# (docs/screenshot-dark.png, and so on). Needs a build in build/release;
# installs what it uses if it is missing.
#
# Usage: docs/take_screenshot.sh [--style STYLE] [LOCALE...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

style=
if [ "${1:-}" = --style ]; then
    style=$2
    shift 2
fi
case $style in
    "") ;;
    dark) scheme=prefer-dark high_contrast=false ;;
    high-contrast) scheme=default high_contrast=true ;;
    dark-high-contrast) scheme=prefer-dark high_contrast=true ;;
    *) echo "Styles: dark, high-contrast, dark-high-contrast" >&2; exit 2 ;;
esac

ensure_packages xvfb xdotool imagemagick qt6-translations-l10n dbus-daemon xdg-desktop-portal xdg-desktop-portal-gtk \
    dconf-service dconf-gsettings-backend libglib2.0-bin gsettings-desktop-schemas
scratch=$(mktemp -d)
# Set before the trap, so that an interrupt at any point stops what started.
xvfb_pid=
app_pid=
stop_all() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    stop_session_buses
    kill $xvfb_pid 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop_all EXIT
start_xvfb -screen 0 1024x768x24
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
if [ -n "$style" ]; then
    gnome_environment "$scratch"
    start_session_bus "$scratch" "<standard_session_servicedirs/>"
    export DBUS_SESSION_BUS_ADDRESS=$session_bus_address
    gnome_settings "$scheme" "$high_contrast"
fi

locales=("$@")
[[ ${#locales[@]} -gt 0 ]] || locales=(C)
for locale in "${locales[@]}"; do
    language=${locale%%[_.]*}
    [[ $locale != C ]] || language=
    picture=docs/screenshot${language:+-$language}${style:+-$style}.png
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC LANG="$locale" build/release/app/qt/number-tool &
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
