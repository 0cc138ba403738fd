#!/usr/bin/env bash
# End to end under Xvfb: the real program asks for a name, and after Enter the table opens with
# the cards dealt, named for a screen reader; a second run checks that Quit ends the program
# before any table appears.
# Usage: table_opens.sh TARVEL_BINARY PICTURE_DIR
set -euo pipefail
tarvel=$1
pictures=$2

source "$(dirname "$0")/x_test_lib.sh"
need_tools Xvfb xdotool dbus-run-session import convert
in_x_session "$@"
start_work


# The accessibility bus, when the machine has it, so the table's names can be read back.
a11y=""
launcher=/usr/libexec/at-spi-bus-launcher
if [ -x "$launcher" ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    "$launcher" --launch-immediately 2>"$work/a11y.err" &
    pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    a11y=yes
fi

start_tarvel() {
    (cd "$pictures" && exec "$tarvel") >"$work/tarvel.out" 2>"$work/tarvel.err" &
    tarvel_pid=$!
    pids+=("$tarvel_pid")
    wait_for 200 find_window 380 >"$work/welcome" || fail "no welcome dialog"
    read -r welcome wx wy _ _ <"$work/welcome"
    # No window manager runs, so give the dialog the keyboard directly.
    xdotool windowfocus --sync "$welcome"
}

pixel() {
    convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:
}

# --- Name and Enter: the table opens with the cards dealt.
start_tarvel
xdotool type --delay 20 'Pat'
xdotool key Return
wait_for 200 find_window 579 >"$work/table" || fail "no table window after Enter"
read -r _ tx ty _ theight <"$work/table"
# The client area below the menu bar: 579 x 418 pixels.
left=$tx
top=$((ty + theight - 418))
# The window paints in one go: once the felt shows green, the cards are drawn too. Should it
# never show, the checks below say what the last screenshot lacks.
table_drawn() {
    import -window root "$work/shot.png" &&
        [ "$(pixel $((left + 300)) $((top + 40)))" = "srgb(0,128,0)" ]
}
wait_for 100 table_drawn || true

[ "$(pixel $((left + 300)) $((top + 40)))" = "srgb(0,128,0)" ] ||
    fail "no green table at (300, 40): $(pixel $((left + 300)) $((top + 40)))"
[ "$(pixel $((left + 578)) $((top + 417)))" = "srgb(0,128,0)" ] ||
    fail "no green table at the bottom right corner"
# The player's first card, Picture5 at (192, 304), is a face: every face is at least a third
# white, a back or the blank far less.
white=$(convert "$work/shot.png" -crop "73x97+$((left + 192))+$((top + 304))" +repage \
    -fill black +opaque white -format '%[fx:mean]' info:)
awk -v w="$white" 'BEGIN { exit !(w > 0.3) }' || fail "no card face in the player's first slot ($white white)"
# The computer's hand shows at least one back in Picture4, at (368, 32): not table green.
[ "$(pixel $((left + 368 + 36)) $((top + 32 + 48)))" != "srgb(0,128,0)" ] ||
    fail "no card back in the computer's hand"
# The name is on the table, in the PlayerName label at (0, 368, 177, 33): counted in whole
# pixels that are not table green, "Pat" inks about 220 of them and an empty label none (its
# mean comes back as 1e-16, not 0); 60 is about one letter of the name.
ink=$(convert "$work/shot.png" -crop "177x33+$left+$((top + 368))" +repage \
    -fill white -opaque 'srgb(0,128,0)' -fill black +opaque white \
    -format '%[fx:round(w*h*(1-mean))]' info:)
[ "$ink" -ge 60 ] || fail "the player's name is not shown ($ink pixels of ink in its label)"
echo "table opened: green at (300, 40), $white of the first card white, name ink $ink pixels"
if [ -n "$a11y" ]; then
    timeout 30 /usr/bin/python3 "$(dirname "$0")/accessible_names.py" || fail "accessible names"
else
    echo "accessible names not checked: no AT-SPI bus launcher or pyatspi"
fi

kill "$tarvel_pid"
wait "$tarvel_pid" 2>/dev/null || true

# --- Quit: the program ends at once and no table is ever shown.
start_tarvel
xdotool mousemove --sync $((wx + 272 + 52)) $((wy + 56 + 16)) click 1
ended() { ! kill -0 "$tarvel_pid" 2>/dev/null; }
wait_for 100 ended || fail "Quit did not end the program"
status=0
wait "$tarvel_pid" || status=$?
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status"
echo "Quit ended the program with status 0"
echo "1 passed, 0 failed"
