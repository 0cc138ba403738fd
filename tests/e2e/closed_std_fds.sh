#!/usr/bin/env bash
# End to end under Xvfb: started with standard input, output or error closed (as some launchers
# start programs), Tarvel still asks for the name and opens the table, and the closed descriptor
# is /dev/null, so nothing the program opens, the X connection least of all, can take its place.
# Usage: closed_std_fds.sh TARVEL_BINARY PICTURE_DIR
set -euo pipefail
tarvel=$1
pictures=$2

source "$(dirname "$0")/x_test_lib.sh"
need_tools Xvfb xdotool dbus-run-session
in_x_session "$@"
start_work

failures=0
count_failure() {
    echo "FAIL: $*"
    [ -s "$work/tarvel.log" ] && sed 's/^/  tarvel: /' "$work/tarvel.log"
    failures=$((failures + 1))
}

# Without it Qt's first words are a warning, written wherever descriptor 2 leads.
unset XDG_RUNTIME_DIR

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

# Whether descriptor $1 of the program leads to /dev/null; leaves what it leads to in $target.
descriptor_is_null() {
    target=$(readlink "/proc/$tarvel_pid/fd/$1" || echo "closed")
    [ "$target" = /dev/null ]
}

for closed in 0 1 2; do
    before=$failures
    start_closed "$closed"
    if ! wait_for 150 find_window 380 "$tarvel_pid" >"$work/welcome"; then
        count_failure "descriptor $closed closed: no welcome dialog"
    else
        # Nothing stands in for a standard descriptor while the program runs: it is judged once.
        if ! descriptor_is_null "$closed"; then
            count_failure "descriptor $closed closed: in the program it is $target, not /dev/null"
        fi
        # No window manager runs, so give the dialog the keyboard directly.
        read -r welcome _ <"$work/welcome"
        xdotool windowfocus --sync "$welcome"
        xdotool type --delay 20 'Pat'
        xdotool key Return
        wait_for 150 find_window 579 "$tarvel_pid" >/dev/null ||
            count_failure "descriptor $closed closed: no table after Enter"
    fi
    [ "$failures" -eq "$before" ] &&
        echo "descriptor $closed closed: /dev/null in the program, welcome dialog, then the table"
    kill "$tarvel_pid" 2>/dev/null || true
    wait "$tarvel_pid" 2>/dev/null || true
done
[ "$failures" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
