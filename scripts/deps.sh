# Installs the Debian 12 packages Tarvel needs; sourced by play.sh and test.sh.
# Usage: install_packages build|test

tarvel_build_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 fonts-dejavu-core)
tarvel_test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool openbox x11-utils dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream lintian dpkg-dev file imagemagick libxcb1-dev pkg-config qt6ct
    weston qt6-wayland mutter xwayland kwin-wayland kwin-style-breeze)

install_packages() {
    local wanted=("${tarvel_build_packages[@]}")
    [ "$1" = test ] && wanted+=("${tarvel_test_packages[@]}")
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
