#!/usr/bin/env bash
# Installs what Tarvel needs, builds the game alone (no tests, no benchmarks) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
install_packages build
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTARVEL_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/release" --parallel "$(nproc)"
# The game reads a picture theme from the working directory; the built-in set fills any gap.
# assets/ holds every picture with its "@2x" companion beside it, so a scaled screen is sharp.
cd "$root/assets"
exec "$root/build/release/ui/app/tarvel"
