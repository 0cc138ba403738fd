#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test twice: a normal build with
# warnings as errors, and a clang build under AddressSanitizer and UndefinedBehaviorSanitizer
# that also runs the fuzz targets for a short, fixed time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
install_packages test
jobs=$(nproc)

echo "== Build and test (gcc, warnings as errors)"
cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEL_WERROR=ON >/dev/null
cmake --build "$root/build/test" --parallel "$jobs"
ctest --test-dir "$root/build/test" --output-on-failure --parallel "$jobs"

echo "== Build and test (clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzzing)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$root/tests/asan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DTARVEL_WERROR=ON -DTARVEL_SANITIZE=ON -DTARVEL_FUZZ=ON >/dev/null
cmake --build "$root/build/sanitize" --parallel "$jobs"
ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$jobs" -LE no-sanitize
