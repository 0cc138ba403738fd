#!/usr/bin/env bash
# End to end under Xvfb: started with standard input, output or error closed (as some launchers
# start programs), Tarvel still asks for the name and opens the table, and the closed descriptor
# is /dev/null, so nothing the program opens, the X connection least of all, can take its place.
# Usage: closed_std_fds.sh TARVEL_BINARY PICTURE_DIR
set -euo pipefail
tarvel=$1
pictures=$2

for tool in Xvfb xdotool dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
# A private session bus, so nothing the program starts through it outlives the test.
if [ -z "${TARVEL_E2E_IN_SESSION:-}" ]; then
    export TARVEL_E2E_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    [ -s "$work/tarvel.log" ] && sed 's/^/  tarvel: /' "$work/tarvel.log"
    failures=$((failures + 1))
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    local i
    for ((i = 0; i < tenths; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
pids+=($!)
wait_for 100 test -s "$work/display" || {
    echo "FAIL: Xvfb did not start"
    exit 1
}
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# Without it Qt's first words are a warning, written wherever descriptor 2 leads.
unset XDG_RUNTIME_DIR

# A visible window of process $1 called Tarvel whose width is $2.
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" --name '^Tarvel$' 2>/dev/null); do
        if [ "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')" = "$2" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Starts Tarvel with descriptor $1 closed; the other two of 0, 1 and 2 lead to the log.
start_closed() {
    : >"$work/tarvel.log"
    case $1 in
    0) (cd "$pictures" && exec "$tarvel" <&- >>"$work/tarvel.log" 2>&1) & ;;
    1) (cd "$pictures" && exec "$tarvel" </dev/null >&- 2>>"$work/tarvel.log") & ;;
    2) (cd "$pictures" && exec "$tarvel" </dev/null >>"$work/tarvel.log" 2>&-) & ;;
    esac
    tarvel_pid=$!
    pids+=("$tarvel_pid")
}

for closed in 0 1 2; do
    before=$failures
    start_closed "$closed"
    if ! wait_for 150 find_window "$tarvel_pid" 380 >"$work/welcome"; then
        fail "descriptor $closed closed: no welcome dialog"
    else
        target=$(readlink "/proc/$tarvel_pid/fd/$closed" || echo "closed")
        [ "$target" = /dev/null ] ||
            fail "descriptor $closed closed: in the program it is $target, not /dev/null"
        # No window manager runs, so give the dialog the keyboard directly.
        xdotool windowfocus --sync "$(cat "$work/welcome")"
        xdotool type --delay 20 'Pat'
        xdotool key Return
        wait_for 150 find_window "$tarvel_pid" 579 >/dev/null ||
            fail "descriptor $closed closed: no table after Enter"
    fi
    [ "$failures" -eq "$before" ] &&
        echo "descriptor $closed closed: /dev/null in the program, welcome dialog, then the table"
    kill "$tarvel_pid" 2>/dev/null || true
    wait "$tarvel_pid" 2>/dev/null || true
done
[ "$failures" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
