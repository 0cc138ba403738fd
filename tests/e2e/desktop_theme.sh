#!/usr/bin/env bash
# End to end under Xvfb: a desktop's font and colour scheme, set through the qt6ct platform
# theme (DejaVu Sans 10 pt, italic, underlined and spaced out to 150 %, the darker scheme), leave
# the welcome dialog's text exactly as on a plain desktop. The text's ink is measured on the
# screen in both runs and compared. Family and size alone would prove little: Tarvel sets both
# itself, and only the properties it leaves unset reach its fonts when the mask that marks every
# property as its own is dropped.
# Usage: desktop_theme.sh TARVEL_BINARY
set -euo pipefail
tarvel=$(realpath "$1")

source "$(dirname "$0")/x_test_lib.sh"
need_tools Xvfb xdotool dbus-run-session import convert
plugin_dir=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null ||
    echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
scheme=/usr/share/qt6ct/colors/darker.conf
if [ ! -e "$plugin_dir/platformthemes/libqt6ct.so" ] || [ ! -e "$scheme" ]; then
    echo "SKIP: qt6ct is not installed"
    exit 77
fi
in_x_session "$@"
start_work

unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_FONT_DPI

mkdir -p "$work/plain" "$work/themed/qt6ct"
cat >"$work/themed/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=true
color_scheme_path=$scheme
style=Fusion
[Fonts]
general="DejaVu Sans,10,-1,5,400,1,1,0,0,0,0,0,150,0,0,1"
fixed="DejaVu Sans Mono,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF

# Two screenshots in a row that agree: the theme's settings have arrived and been painted.
settled() {
    import -window root "$work/shot.png" &&
        [ -f "$work/last.png" ] && cmp -s <(convert "$work/shot.png" rgb:-) <(convert "$work/last.png" rgb:-)
    local same=$?
    cp "$work/shot.png" "$work/last.png"
    return $same
}

# The ink of a label's box WxH+X+Y (client coordinates): the bounding box of the pixels that
# differ from the dialog's background, read beside the labels, by more than 40%.
ink() {
    local bg
    bg=$(convert "$work/shot.png" -format "%[pixel:p{$((wx + 4)),$((wy + 40))}]" info:)
    convert "$work/shot.png" -crop "$1+$((wx + $2))+$((wy + $3))" +repage \
        \( +clone -fill "$bg" -colorize 100 \) -compose difference -composite \
        -colorspace gray -threshold 40% -bordercolor black -border 1 -format '%@' info:
}

settled_with_text() {
    settled && [ "$(ink 177x17 16 16)" != "0x0+0+0" ]
}

# Runs the program under the given settings folder; prints the background and both labels' ink.
measure() {
    rm -f "$work/last.png"
    (cd "$work" && exec env XDG_CONFIG_HOME="$work/$1" ${2:+QT_QPA_PLATFORMTHEME=$2} "$tarvel") \
        >"$work/tarvel.out" 2>"$work/tarvel.err" &
    local pid=$!
    pids+=("$pid")
    wait_for 200 find_window 380 >"$work/place" || fail "no welcome dialog ($1)"
    read -r _ wx wy _ _ <"$work/place"
    # Two equal screenshots of a window not painted yet would say nothing: the greeting shows.
    wait_for 100 settled_with_text || fail "the welcome dialog never settled with its text ($1)"
    local bg
    bg=$(convert "$work/shot.png" -format "%[pixel:p{$((wx + 4)),$((wy + 40))}]" info:)
    echo "$bg $(ink 177x17 16 16) $(ink 97x17 16 48)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

measure plain "" >"$work/plain.txt"
measure themed qt6ct >"$work/themed.txt"
read -r plain_bg plain_welcome plain_prompt <"$work/plain.txt"
read -r themed_bg themed_welcome themed_prompt <"$work/themed.txt"
echo "plain desktop: background $plain_bg, text ink $plain_welcome and $plain_prompt"
echo "qt6ct, DejaVu Sans 10 italic, underlined, spaced 150 %, darker scheme: background $themed_bg, text ink $themed_welcome and $themed_prompt"

# The theme did take effect: its dark window colour is behind the text.
[ "$themed_bg" != "$plain_bg" ] || fail "the qt6ct scheme was not applied ($themed_bg)"
dark=$(convert xc:"$themed_bg" -colorspace gray -format '%[fx:mean]' info:)
awk -v d="$dark" 'BEGIN { exit !(d < 0.3) }' || fail "the qt6ct scheme is not dark ($themed_bg)"
[ "$plain_welcome" != "0x0+0+0" ] && [ "$plain_prompt" != "0x0+0+0" ] || fail "no text seen"
[ "$themed_welcome" = "$plain_welcome" ] ||
    fail "the greeting's ink is $themed_welcome under qt6ct, $plain_welcome without it"
[ "$themed_prompt" = "$plain_prompt" ] ||
    fail "the prompt's ink is $themed_prompt under qt6ct, $plain_prompt without it"
echo "1 passed, 0 failed"
