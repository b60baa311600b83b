# shellcheck shell=bash
# Shell functions that start and stop a virtual X display with a window manager, for driving the
# program from outside (the end-to-end test, the start-up benchmark). Source this file.

# Runs "$@" every 0.05 s until it succeeds or `seconds` have passed. Returns 1 on timeout.
wait_until() {
    local seconds="$1"
    shift
    local deadline=$(($(date +%s%N) + seconds * 1000000000))
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts Xvfb on a free display number (the server picks it) with a screen of WIDTHxHEIGHT, then
# openbox on it, and exports DISPLAY. Writes its logs into `workdir`. Sets VD_XVFB_PID and
# VD_WM_PID for stop_virtual_display.
start_virtual_display() {
    local workdir="$1" geometry="${2:-1280x1024}"
    local tool
    for tool in Xvfb openbox xdotool xprop xwininfo import; do
        command -v "$tool" >/dev/null || {
            echo "needs $tool: run scripts/install-deps.sh" >&2
            return 1
        }
    done
    : >"$workdir/display"
    Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp -noreset \
        3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
    VD_XVFB_PID=$!
    if ! wait_until 30 test -s "$workdir/display"; then
        echo "Xvfb did not start:" >&2
        cat "$workdir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$workdir/display")"
    export DISPLAY
    openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
    VD_WM_PID=$!
    if ! wait_until 30 window_manager_running; then
        echo "openbox did not start on $DISPLAY:" >&2
        cat "$workdir/openbox.log" >&2
        return 1
    fi
}

stop_virtual_display() {
    local pid
    for pid in ${VD_WM_PID:-} ${VD_XVFB_PID:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    VD_WM_PID=
    VD_XVFB_PID=
}

# Starts `program` on the virtual display in the environment of a new user: a fresh home, no
# offscreen platform, numbers written with a decimal point. Its output goes to `log`; arguments
# after `log` are passed to it. Sets PROGRAM_PID.
start_program() {
    local program="$1" home="$2" log="$3"
    shift 3
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
        LC_ALL=C.UTF-8 "$program" "$@" >"$log" 2>&1 &
    PROGRAM_PID=$!
}

# Ends the program started last, if it still runs, and waits for it.
stop_program() {
    if [ -n "${PROGRAM_PID:-}" ]; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
        PROGRAM_PID=
    fi
}
