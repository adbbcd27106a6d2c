#!/usr/bin/env bash
# Counts number-tool's start-up instructions against the widgets window's
# and in other locales against its own in C (count_startup_instructions.sh);
# builds build/release first if needed.
#
# Usage: bench/startup_instructions.sh [LANG...]   e.g. de_DE.UTF-8 ar_EG.UTF-8
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${NUMBER_TOOL_PACKAGES[@]}"
configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build build/release number-tool minimal_window >/dev/null
bench/count_startup_instructions.sh build/release/app/qt/number-tool build/release/bench/minimal_window "$@"
