#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test twice: a normal build with
# warnings as errors, and a clang build under AddressSanitizer and UndefinedBehaviorSanitizer
# that also runs the fuzz targets for a short, fixed time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
install_packages test
jobs=$(nproc)

# Every tool a test needs is installed above, so a test that reports itself skipped is a fault
# here, whatever a package build that lacks the tool may accept.
run_ctest() {
    local log
    log=$(mktemp)
    ctest "$@" | tee "$log"
    if grep -q '(Skipped)$\|(Disabled)$' "$log"; then
        rm -f "$log"
        echo "FAIL: tests were skipped, though this script installs every tool they need" \
            "(each one's reason is in Testing/Temporary/LastTest.log)"
        return 1
    fi
    rm -f "$log"
}

echo "== Build and test (gcc, warnings as errors)"
cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEL_WERROR=ON >/dev/null
cmake --build "$root/build/test" --parallel "$jobs"
run_ctest --test-dir "$root/build/test" --output-on-failure --parallel "$jobs"

echo "== Build and test (clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzzing)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$root/tests/asan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DTARVEL_WERROR=ON -DTARVEL_SANITIZE=ON -DTARVEL_FUZZ=ON >/dev/null
cmake --build "$root/build/sanitize" --parallel "$jobs"
run_ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$jobs" -LE no-sanitize
