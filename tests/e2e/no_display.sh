#!/usr/bin/env bash
# Started with no display to connect to, the program says so in one line and exits with a
# failure status instead of aborting.
# Usage: no_display.sh TARVEL_BINARY
set -uo pipefail
tarvel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {
    local what=$1
    shift
    local status=0
    timeout 30 env "$@" "$tarvel" >"$work/out" 2>"$work/err" </dev/null || status=$?
    local lines
    lines=$(grep -vc 'XDG_RUNTIME_DIR' "$work/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'cannot connect to a display' "$work/err"; then
        echo "FAIL: $what: status $status, $lines lines on standard error:"
        sed 's/^/  /' "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $what: $(grep -v XDG_RUNTIME_DIR "$work/err")"
    fi
}

# No display named at all.
check "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "X11 asked for, DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
# A display that names no server: Qt itself finds out, and the program turns its abort into
# the same one line.
unused=""
for n in $(seq 4217 4299); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        unused=$n
        break
    fi
done
check "DISPLAY names no server" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$unused"
# Wayland asked for, and no compositor behind the name; and a GNOME session on Wayland where
# neither display answers (X11 is tried first there, then Wayland).
check "Wayland asked for, no compositor" -u DISPLAY QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=tarvel-nothing-here XDG_RUNTIME_DIR="$work"
check "GNOME on Wayland, no server answers" -u QT_QPA_PLATFORM DISPLAY=":$unused" \
    WAYLAND_DISPLAY=tarvel-nothing-here XDG_RUNTIME_DIR="$work" XDG_SESSION_TYPE=wayland \
    XDG_CURRENT_DESKTOP=GNOME

passed=$((5 - failures))
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
