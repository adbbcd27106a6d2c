#!/usr/bin/env bash
# Builds the Debian package build/package/number-tool_VERSION_ARCH.deb: a
# Release build with Debian's hardening flags, installed under /usr into a
# staging tree with its manual page, changelog and copyright file, its
# dependencies found by dpkg-shlibdeps, packed by dpkg-deb.
#
# The package is reproducible: time stamps are the last commit's
# (SOURCE_DATE_EPOCH, unless set), no build path reaches the binary, and
# ownership and permissions are fixed, so two builds of one commit, in any
# folders and at any times, give the same bytes. Usage:
#   scripts/package.sh [OUTPUT_DIR]      (default build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

output=$(realpath -m "${1:-build/package}")
ensure_packages "${NUMBER_TOOL_RUN_PACKAGES[@]}" file git
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# rcc, which writes each built-in file's time into the program, and dpkg-deb
# take their times from it.
export SOURCE_DATE_EPOCH
umask 022

build_dir=build/package-tree
mapfile -t flags < <(debian_build_flags)
configure "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DNUMBER_TOOL_BENCHMARKS=OFF -DNUMBER_TOOL_DEBIAN_PACKAGE=ON "${flags[@]}" >/dev/null
build "$build_dir"

stage=$build_dir/stage
rm -rf "$stage"
DESTDIR=$PWD/$stage cmake --install "$build_dir" >/dev/null
# As Debian's own packaging strips: the symbols and the sections no program
# needs.
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$stage/usr/bin/number-tool"

# dpkg-shlibdeps reads the package's name from a control file beside it.
shlibs=$build_dir/shlibdeps
rm -rf "$shlibs" && mkdir -p "$shlibs/debian"
printf 'Source: number-tool\n\nPackage: number-tool\nArchitecture: any\n' >"$shlibs/debian/control"
depends=$(cd "$shlibs" && dpkg-shlibdeps -O "$PWD/../stage/usr/bin/number-tool" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11 and
# Wayland platforms, and Qt's translations of its own menus.
if [ -z "$depends" ]; then
    echo "dpkg-shlibdeps found no library the program needs" >&2
    exit 1
fi
depends+=", qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n"

mkdir -p "$stage/DEBIAN"
installed_kib=$(find "$stage" -path "$stage/DEBIAN" -prune -o -type f -printf '%s\n' |
    awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
{
    sed -n '1,/^Homepage:/p' "$build_dir/packaging/control"
    echo "Architecture: $(dpkg --print-architecture)"
    echo "Installed-Size: $installed_kib"
    echo "Depends: $depends"
    sed -n '/^Description:/,$p' "$build_dir/packaging/control"
} >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"

chmod -R u=rwX,go=rX "$stage"
chmod 0755 "$stage/usr/bin/number-tool"
mkdir -p "$output"
version=$(sed -n 's/^Version: //p' "$stage/DEBIAN/control")
deb=$output/number-tool_${version}_$(dpkg --print-architecture).deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "Wrote $deb"
