#!/usr/bin/env bash
# scripts/check-format.sh: fails when a C++ file of the tree is not as
# clang-format writes it with the tree's .clang-format. The tree is formatted
# with clang-format 14, Debian 12's; later versions break some lines
# differently, so with another version the check says so and leaves it to
# the Debian 12 run, which CI makes first.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
    echo "Format check: this system's clang-format is version ${version:-unknown}; the tree is checked with version 14 (Debian 12)."
    exit 0
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Format check: the files above are not as clang-format writes them; run clang-format -i on them." >&2
    exit 1
fi
echo "Format check: all ${#files[@]} C++ files are as clang-format 14 writes them."
