#!/usr/bin/env bash
# Installs what is missing and checks the code's format, then builds and runs
# every test twice, in a normal build and in one with AddressSanitizer and
# UndefinedBehaviorSanitizer (after the normal build's, reports of typing's
# latency and of start-up, side by side), and runs each libFuzzer target
# for a short, fixed time; then builds the Debian package twice and checks
# it (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${NUMBER_TOOL_PACKAGES[@]}"
# The fonts Debian's desktops install for the program's languages, which
# the layout tests measure the letters with.
mapfile -t fonts < <(desktop_task_fonts)
ensure_packages "${fonts[@]}"
# A release in the making may be without an input method for a while (Mozc
# follows its libraries late): there each is installed that can be, and the
# tests that need one that cannot say so and skip; on a released Debian a
# missing one fails the run.
if ! ensure_packages "${NUMBER_TOOL_INPUT_METHOD_PACKAGES[@]}"; then
    release_in_the_making || exit 1
    for package in "${NUMBER_TOOL_INPUT_METHOD_PACKAGES[@]}"; do
        ensure_packages "$package" ||
            echo "$(release_name): $package cannot be installed; the tests that type through it skip."
    done
fi

# run_tests BUILD_DIR: every test of the tree; CTest names a skipped test
# without its reason, so the reason each gave is printed after it.
run_tests() {
    local status=0
    ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" || status=$?
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 }
         reason { print "  " name " was skipped: " $0; reason = 0 }
         /: Skipped$/ { reason = 1 }' "$1/Testing/Temporary/LastTest.log"
    return "$status"
}

echo "== Format"
scripts/check-format.sh

echo "== Normal build"
configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build/release

echo "== Typing, side by side with the floor window (a report; the instructions are guarded above)"
for keys in mixed state; do
    PYTHONPATH=tests /usr/bin/python3 bench/typing.py build/release/app/qt/number-tool \
        build/release/bench/minimal_window build/release/bench/typing_latency --orca --keys "$keys"
done

echo "== Start-up, side by side with the widgets window (a report; the instructions are guarded above)"
bench/startup.sh

echo "== Sanitizer build"
configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DNUMBER_TOOL_SANITIZE=ON -DNUMBER_TOOL_BENCHMARKS=OFF
run_tests build/sanitize

echo "== Fuzzing (${NUMBER_TOOL_FUZZ_SECONDS:-20} s a target)"
configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMBER_TOOL_FUZZ=ON -DNUMBER_TOOL_BENCHMARKS=OFF -DNUMBER_TOOL_FUZZ_SECONDS="${NUMBER_TOOL_FUZZ_SECONDS:-20}"
run_tests build/fuzz

echo "== Debian package (built twice, compared, lintian, hardening-check)"
scripts/check-package.sh
