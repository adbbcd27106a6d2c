#!/usr/bin/env bash
# Checks the Debian package of the committed HEAD as Debian's own tools do:
# builds it twice, from two clones in different folders, one after the
# other, and fails unless the two .deb files are byte for byte the same;
# then lintian must report no error and no warning, and hardening-check no
# missing protection. Leaves the package in build/package. (Uncommitted
# changes are not in it: it is built from clones.)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${NUMBER_TOOL_RUN_PACKAGES[@]}" file git lintian devscripts
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "Note: the package is built from the last commit; uncommitted changes are left out."
fi

scratch=$(mktemp -d)
readable=
trap 'rm -rf "$scratch" ${readable:+"$readable"}' EXIT
for copy in first second; do
    git clone --quiet --no-hardlinks . "$scratch/$copy-checkout"
    echo "== Package build, $copy, in $scratch/$copy-checkout"
    "$scratch/$copy-checkout/scripts/package.sh" "$scratch/$copy" >/dev/null
done
first=$(ls "$scratch"/first/*.deb)
second=$scratch/second/$(basename "$first")
if ! cmp "$first" "$second"; then
    echo "The two builds of one commit differ:" >&2
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
    exit 1
fi
echo "Reproducible: both builds are $(sha256sum <"$first" | cut -c1-16)…, $(stat -c %s "$first") bytes"
mkdir -p build/package
cp "$first" build/package/

# lintian advises against running as root; as root it reads the package as
# nobody, from a folder of its own that nobody can reach: the checkout may
# lie where only root may enter (/root, a mktemp -d folder).
lintian_run=(lintian --fail-on error,warning --display-info)
deb=$(realpath "build/package/$(basename "$first")")
if [ "$(id -u)" -eq 0 ]; then
    readable=$(mktemp -d -p /tmp)
    chmod 755 "$readable"
    install -m 644 "$deb" "$readable/"
    (cd /tmp && runuser -u nobody -- env HOME=/tmp "${lintian_run[@]}" "$readable/$(basename "$deb")")
else
    "${lintian_run[@]}" "$deb"
fi
echo "lintian: no error, no warning"

unpacked=$scratch/unpacked
dpkg-deb -x "$deb" "$unpacked"
# Each architecture has its own control-flow protection (x86's CET, Arm's
# branch protection); Debian 13's hardening-check asks for both, so the
# other architecture's is not asked for.
other_architecture=()
case $(dpkg --print-architecture) in
    amd64 | i386) other_architecture=(--nobranchprotection) ;;
    arm64) other_architecture=(--nocfprotection) ;;
esac
# Debian 12's knows no Arm check, and no option to skip it. (Its help ends
# with a failing status.)
options=$(hardening-check --help 2>&1 || true)
if ! grep -q -- "${other_architecture[0]:-^}" <<<"$options"; then
    other_architecture=()
fi
hardening-check "${other_architecture[@]}" "$unpacked/usr/bin/number-tool"

# hardening-check finds stack clash protection only by its probes, which the
# compiler puts only in functions with frames of a page or more, and the
# program has none ("unknown"). The compiler's record of each unit's
# options, in the unstripped build, shows it on for every unit of ours.
units=$(readelf --debug-dump=info "$scratch/first-checkout/build/package-tree/app/qt/number-tool" |
    grep 'DW_AT_producer.*GNU C++')
if grep -v -- -fstack-clash-protection <<<"$units"; then
    echo "Units built without -fstack-clash-protection (above)." >&2
    exit 1
fi
echo "Stack clash protection: on in all $(wc -l <<<"$units") units the program was compiled from"
