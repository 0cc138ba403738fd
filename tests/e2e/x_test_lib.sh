# Shared pieces of the end-to-end scripts that run Tarvel under Xvfb: the tool check, a private
# session bus, a scratch folder whose processes end with the script, and the X server.
# Sourced by those scripts; functions only, nothing runs on sourcing.

# Skips the test (CTest's code 77) when any of the named tools is missing.
need_tools() {
    local tool
    for tool; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the calling script again under a private session bus, so nothing the program starts
# through it outlives the test. Call with the script's arguments.
in_private_bus() {
    if [ -z "${TARVEL_E2E_IN_SESSION:-}" ]; then
        export TARVEL_E2E_IN_SESSION=1
        exec dbus-run-session -- bash "$0" "$@"
    fi
}

# Makes the scratch folder $work; every pid added to the array pids is ended with the script.
start_work() {
    work=$(mktemp -d)
    pids=()
    trap cleanup EXIT
}
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Ends the test as failed, with what the program said on its standard error ($work/tarvel.err).
fail() {
    echo "FAIL: $*"
    [ -s "$work/tarvel.err" ] && sed 's/^/  tarvel: /' "$work/tarvel.err"
    exit 1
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

# Starts Xvfb (1024x768) and points the program at it, on X11. Another user's Xvfb starting at
# the same moment can be handed the same display, and then one of the two gives up: start
# again rather than talk to somebody else's server. Says what Xvfb said when it cannot start.
# -noreset: by default the server resets when its last client leaves, and drops any connection
# that arrives meanwhile; the accessibility bus launcher's brief visit made the program's own
# connection fail now and then.
start_xvfb() {
    local attempt xvfb_pid
    for attempt in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
            2>"$work/xvfb.err" &
        xvfb_pid=$!
        pids+=("$xvfb_pid")
        if wait_for 100 test -s "$work/display" && sleep 0.5 && kill -0 "$xvfb_pid" 2>/dev/null
        then
            export DISPLAY=":$(head -n1 "$work/display")"
            export QT_QPA_PLATFORM=xcb
            unset WAYLAND_DISPLAY
            return 0
        fi
    done
    sed 's/^/  Xvfb: /' "$work/xvfb.err"
    return 1
}

# Prints "id x y width height" of a visible window called Tarvel that is $1 pixels wide, of
# process $2 if given.
find_window() {
    local id
    for id in $(xdotool search --onlyvisible ${2:+--pid "$2"} --name '^Tarvel$' 2>/dev/null); do
        local WINDOW X Y WIDTH HEIGHT SCREEN
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" = "$1" ]; then
            echo "$id $X $Y $WIDTH $HEIGHT"
            return 0
        fi
    done
    return 1
}
