#!/usr/bin/env bash
# Run inside a fresh minimal Debian by scripts/test-in-debian.sh, with the
# package in /tmp: installs it with apt-get, without recommended packages, so
# that what it depends on must be enough; starts number-tool under Xvfb
# until its window is mapped; then purges it and every package it pulled in,
# as Debian's piuparts does, and fails when any file that was not there
# before is left.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

apt-get update -q >/dev/null
# What watches the window is part of the system before.
apt-get install -y -q --no-install-recommends xvfb xdotool >/dev/null

# The state to come back to: the packages, and every file outside the
# places the system changes by itself (apt's and dpkg's own records, logs,
# caches, the kernel's file systems and scratch space).
state() {
    dpkg-query -W -f '${Package} ${Version}\n' >"$1.packages"
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /var/tmp \
        -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /root \) \
        -prune -o -print | sort >"$1.files"
}
state /tmp/before

deb=$(ls /tmp/number-tool_*.deb)
apt-get install -y -q --no-install-recommends "$deb" >/tmp/install.log
echo "Installed $(basename "$deb"): $(grep -o '[0-9]* newly installed' /tmp/install.log)"

Xvfb :7 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
mkdir -m 700 -p /tmp/runtime
DISPLAY=:7 XDG_RUNTIME_DIR=/tmp/runtime number-tool &
app=$!
if DISPLAY=:7 timeout 60 xdotool search --sync --onlyvisible --pid "$app" >/dev/null; then
    echo "The installed number-tool mapped its window"
else
    echo "The installed number-tool mapped no window within 60 s" >&2
    kill "$app" "$xvfb" 2>/dev/null || true
    exit 1
fi
kill "$app" "$xvfb"
wait "$app" "$xvfb" 2>/dev/null || true

dpkg-query -W -f '${Package}\n' | sort >/tmp/installed
pulled_in=$(cut -d' ' -f1 /tmp/before.packages | sort | comm -13 - /tmp/installed)
# shellcheck disable=SC2086 # one package a word
apt-get purge -y -q $pulled_in >/dev/null
state /tmp/after
status=0
if ! diff -u /tmp/before.packages /tmp/after.packages; then
    echo "Packages differ after removing number-tool and what it pulled in" >&2
    status=1
fi
if ! diff -u /tmp/before.files /tmp/after.files; then
    echo "Files differ after removing number-tool" >&2
    status=1
fi
[ "$status" -ne 0 ] || echo "Removed: no package or file of it is left"
exit "$status"
