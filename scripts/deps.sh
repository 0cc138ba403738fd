# Installs the Debian 12 packages Tarvel needs; sourced by play.sh, test.sh and build-deb.sh.
# Usage: install_packages build|package|test   (each takes in the ones before it)

tarvel_build_packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev zlib1g-dev
    libwayland-dev libxcb1-dev libfontconfig-dev pkg-config fonts-liberation2 fonts-dejavu-core)
# The picture decoder's system-call filter.
tarvel_build_packages+=(libseccomp-dev)
# lupdate and lrelease for the translation catalogs.
tarvel_build_packages+=(qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools)
# dpkg-buildflags and dpkg-shlibdeps, and file, which CPack runs on the program.
tarvel_package_packages=(dpkg-dev file)
tarvel_test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool openbox x11-utils dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream lintian dpkg-dev file imagemagick qt6ct
    weston qt6-wayland librsvg2-bin python3-xlib python3-pil libqt6svg6
    mutter xwayland kwin-wayland kwin-style-breeze sway)

# libjpeg's own writer, for the arithmetic-coded JPEG among the hostile picture files.
tarvel_test_packages+=(libjpeg-dev)

# What a game does in its theme folder is counted by tracing its system calls.
tarvel_test_packages+=(strace)

# Faces for names in scripts the Latin faces lack: CJK and Thai, with marks above and below.
tarvel_test_packages+=(fonts-wqy-microhei fonts-tlwg-loma-otf)
# The CJK face the package recommends, and Qt's own catalogs, which the language tests load.
tarvel_test_packages+=(fonts-noto-cjk qt6-translations-l10n)

install_packages() {
    local wanted=("${tarvel_build_packages[@]}")
    case "$1" in
        package) wanted+=("${tarvel_package_packages[@]}") ;;
        test) wanted+=("${tarvel_package_packages[@]}" "${tarvel_test_packages[@]}") ;;
    esac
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
