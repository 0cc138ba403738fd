#!/usr/bin/env bash
# Makes a full desktop's fonts ready for measure.py and count_instructions.py without installing
# them: Debian's Noto packages unpacked under DIR, with a fontconfig file that adds them to the
# system's fonts. Prints the file's path, for --desktop-fonts.
# Usage: desktop_fonts.sh DIR
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
mkdir -p "$1"
dir=$(cd "$1" && pwd)
packages=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra fonts-noto-mono
    fonts-noto-unhinted fonts-noto-cjk)

if [ ! -d "$dir/root/usr/share/fonts" ]; then
    mkdir -p "$dir/debs"
    # apt-get download writes into the working directory, as the user running it.
    (cd "$dir/debs" && apt-get download -qq "${packages[@]}")
    for deb in "$dir"/debs/*.deb; do
        dpkg-deb -x "$deb" "$dir/root"
    done
fi

cat > "$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$dir/root/usr/share/fonts</dir>
  <cachedir>$dir/cache</cachedir>
</fontconfig>
CONF
# The cache is made once here, so that no measured run pays for scanning the files.
FONTCONFIG_FILE="$dir/fonts.conf" fc-cache -f >/dev/null
echo "desktop_fonts: fontconfig lists $(FONTCONFIG_FILE="$dir/fonts.conf" fc-list | wc -l) fonts" \
    "with it, $(fc-list | wc -l) without" >&2
echo "$dir/fonts.conf"
