#!/usr/bin/env bash
# Measures how long the program takes from being started to showing its main window on an X
# display (Xvfb with openbox), as the median of several starts. Prints `startup_ms: <median>`.
#   bench-startup.sh BUILD_DIR [STARTS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/lib/virtual-display.sh
source "$here/lib/virtual-display.sh"
program="$1/kurvex"
starts="${2:-7}"

work="$(mktemp -d)"
cleanup() {
    stop_program
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

main_window_shown() {
    xdotool search --onlyvisible --name '^Kurvex$' >/dev/null 2>&1
}

start_virtual_display "$work" 1280x1024 >&2
times=()
for ((i = 0; i < starts; i++)); do
    begin=$(date +%s%N)
    # Each start is a first start: a new home, no settings left by the one before.
    start_program "$program" "$work/home$i" "$work/program$i.log"
    until main_window_shown; do
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null || [ $(($(date +%s%N) - begin)) -gt 60000000000 ]; then
            echo "the main window did not appear:" >&2
            cat "$work/program$i.log" >&2
            exit 1
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    times+=($(((end - begin) / 1000000)))
    stop_program
    # The next start begins with no window of this one left.
    wait_until 10 bash -c '! xdotool search --name "^Kurvex$" >/dev/null 2>&1' || true
done
median="$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')"
echo "startup_ms: $median"
