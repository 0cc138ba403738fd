#!/usr/bin/env bash
# Installs what the package build needs, makes a release build for /usr with Debian's hardening
# flags, then runs `cpack -G DEB`. Usage: bash packaging/build-deb.sh [build-dir]
# (default: build/deb)
# Prints the path of the .deb on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/deb}
source "$root/scripts/deps.sh"
install_packages package

# The flags Debian's own packages are built with; -ffile-prefix-map keeps the path of this
# checkout out of the binary.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$root"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DTARVEL_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
    >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
rm -f tarvel_*.deb
cpack -G DEB >/dev/null
ls "$build"/tarvel_*.deb
