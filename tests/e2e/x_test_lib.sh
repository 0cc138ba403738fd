# Shared pieces of the end-to-end scripts that run Tarvel under Xvfb: the tool check, the private
# X session, and a scratch folder whose processes end with the script.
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

# Runs the calling script again inside a private X session (tests/packaging/x_session.py, the
# one place the tests start Xvfb and a private session bus): DISPLAY names an Xvfb of its own
# (1024x768, no window manager), QT_QPA_PLATFORM is xcb and WAYLAND_DISPLAY is unset, and
# nothing the program starts through the bus outlives the test. Call with the script's
# arguments.
in_x_session() {
    if [ -z "${TARVEL_E2E_IN_SESSION:-}" ]; then
        export TARVEL_E2E_IN_SESSION=1
        exec /usr/bin/python3 "$(dirname "$0")/../packaging/x_session.py" run -- \
            bash "$0" "$@"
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
