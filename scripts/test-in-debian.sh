#!/usr/bin/env bash
# scripts/test-in-debian.sh [SUITE]: runs the README's test command in a
# minimal Debian system of that release (default trixie, Debian 13; testing
# for the next one), made with debootstrap under build/debian-SUITE and
# reused while it is there, from the Debian archive this machine's APT
# sources name (or NUMBER_TOOL_DEBIAN_MIRROR). A clean clone of the
# committed checkout is copied into root's home there, a folder only root
# may enter, so the run sees no build tree or package that this machine has,
# and proves that the test command works from such a folder. Then the Debian
# package that run built is installed with apt-get on a fresh copy of the
# minimal system, as a user would, its window opened under Xvfb, and the
# package removed: nothing it brought may be left (as Debian's piuparts
# checks). What it mounts it always unmounts, on failure and interrupt too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

# The first address of this machine's APT sources that serves its own
# release (its code name among the suites): the sources in deb822 form,
# then the one-line ones. Nothing when none does.
machine_archive() {
    local codename
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || return 0
    local sources=(/etc/apt/sources.list.d/*.sources)
    if [ -e "${sources[0]}" ]; then
        awk -v codename="$codename" '
            BEGIN { RS = ""; FS = "\n" }
            {
                types = ""; uris = ""; suites = ""; enabled = 1
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:/) { types = " " substr($i, 7) " " }
                    if ($i ~ /^URIs:/) { uris = substr($i, 6) }
                    if ($i ~ /^Suites:/) { suites = " " substr($i, 8) " " }
                    if ($i ~ /^Enabled:[ \t]*no/) { enabled = 0 }
                }
                gsub(/[ \t]+/, " ", types); gsub(/[ \t]+/, " ", suites)
                if (enabled && types ~ / deb / && suites ~ (" " codename " ")) {
                    split(uris, first, " "); print first[1]; exit
                }
            }' "${sources[@]}" | head -n 1 | grep . && return 0
    fi
    [ -r /etc/apt/sources.list ] || return 0
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' /etc/apt/sources.list |
        awk -v codename="$codename" '$1 == "deb" && $3 == codename { print $2; exit }'
}

suite=${1:-trixie}
mirror=${NUMBER_TOOL_DEBIAN_MIRROR:-$(machine_archive)}
if [ -z "$mirror" ]; then
    echo "No Debian archive found in this machine's APT sources; name one in NUMBER_TOOL_DEBIAN_MIRROR." >&2
    exit 1
fi
root=$PWD/build/debian-$suite
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

ensure_packages debootstrap git

fresh=$PWD/build/debian-$suite-fresh
# The minimal system as debootstrap left it, for the installation test.
base=$PWD/build/debian-$suite-base.tar
mounted=()
cleanup() {
    local point
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        point=${mounted[i]}
        "${as_root[@]}" umount --lazy "$point" 2>/dev/null || true
    done
    "${as_root[@]}" rm -rf "$root/work" "$root/root/number-tool" "$fresh"
}

# mount_system ROOT: what a chroot needs of the host, and its name server.
mount_system() {
    local point
    for point in proc dev dev/pts; do
        case $point in
            proc) "${as_root[@]}" mount -t proc proc "$1/proc" ;;
            dev) "${as_root[@]}" mount --bind /dev "$1/dev" ;;
            dev/pts) "${as_root[@]}" mount -t devpts devpts "$1/dev/pts" ;;
        esac
        mounted+=("$1/$point")
    done
    "${as_root[@]}" cp /etc/resolv.conf "$1/etc/resolv.conf"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# mind_release_validity ROOT: Debian's archive may serve the Release file of
# testing (or unstable) past the date it says it is valid until, as a
# snapshot of the archive always does, and APT then refuses to update from
# it. For those suites alone APT in that system is then told not to check
# the date, and the run says so; a stable system's Release must be valid.
validity_conf=/etc/apt/apt.conf.d/99number-tool-release-validity
mind_release_validity() {
    local system=$1 output
    case $suite in
        testing | unstable | sid) ;;
        *) return 0 ;;
    esac
    "${as_root[@]}" rm -f "$system$validity_conf"
    output=$("${as_root[@]}" chroot "$system" apt-get update -q 2>&1) && return 0
    if ! grep -q 'is expired' <<<"$output"; then
        echo "$output" >&2
        echo "Debian $suite: APT cannot read the archive (above)." >&2
        return 1
    fi
    echo 'Acquire::Check-Valid-Until "false";' | "${as_root[@]}" tee "$system$validity_conf" >/dev/null
    echo "Debian $suite: the archive's Release file is past its validity date" \
        "($(grep -o 'invalid since [^)]*' <<<"$output" | head -n 1)); APT in this $suite system does not check it."
}

# A system left half made by an interrupted run is made again.
if [ ! -e "$root/.number-tool-complete" ]; then
    echo "== Making a minimal Debian $suite in $root"
    "${as_root[@]}" rm -rf "$root"
    "${as_root[@]}" debootstrap --variant=minbase "$suite" "$root" "$mirror"
    "${as_root[@]}" tar -C "$root" -cf "$base" .
    "${as_root[@]}" touch "$root/.number-tool-complete"
fi
if [ ! -e "$base" ]; then
    echo "== Making a second minimal Debian $suite, to install the package on"
    "${as_root[@]}" rm -rf "$fresh"
    "${as_root[@]}" debootstrap --variant=minbase "$suite" "$fresh" "$mirror"
    "${as_root[@]}" tar -C "$fresh" -cf "$base" .
fi

mount_system "$root"
mind_release_validity "$root"

echo "== A clean clone of $(git rev-parse --short HEAD) into Debian $suite, in /root"
"${as_root[@]}" rm -rf "$root/root/number-tool"
"${as_root[@]}" chmod 700 "$root/root"
"${as_root[@]}" git clone --quiet --no-hardlinks "$PWD" "$root/root/number-tool"

"${as_root[@]}" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    NUMBER_TOOL_FUZZ_SECONDS="${NUMBER_TOOL_FUZZ_SECONDS:-20}" \
    /bin/bash -c 'cd /root/number-tool && ./test.sh'
# What the run saw, kept: what Orca said, the window in each style, and,
# where the input methods installed, what they composed and committed.
results=build/debian-$suite-results
rm -rf "$results"
mkdir -p "$results"
"${as_root[@]}" cp -r "$root"/root/number-tool/build/release/tests/app/qt/{screen_reader_transcript.txt,appearance} \
    "$results/"
if [ -d "$root/root/number-tool/build/release/tests/app/qt/input_methods" ]; then
    "${as_root[@]}" cp -r "$root/root/number-tool/build/release/tests/app/qt/input_methods" "$results/"
fi
"${as_root[@]}" chown -R "$(id -u):$(id -g)" "$results"
echo "Kept what Orca said, the window's styles and the input methods' pictures in $results"

echo "== Installing the package on a fresh Debian $suite, opening its window, removing it"
"${as_root[@]}" rm -rf "$fresh"
"${as_root[@]}" mkdir -p "$fresh"
"${as_root[@]}" tar -C "$fresh" -xf "$base"
mount_system "$fresh"
if [ -e "$root$validity_conf" ]; then
    "${as_root[@]}" cp "$root$validity_conf" "$fresh$validity_conf"
fi
"${as_root[@]}" cp "$root"/root/number-tool/build/package/number-tool_*.deb "$fresh/tmp/"
"${as_root[@]}" cp scripts/install-check.sh "$fresh/tmp/"
"${as_root[@]}" chroot "$fresh" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    /bin/bash /tmp/install-check.sh
