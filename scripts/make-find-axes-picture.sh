#!/usr/bin/env bash
# Takes the manual's picture of Find Axes: the program on a virtual X display with a window
# manager opens a drawn log-log plot, runs Tools > Find Axes, and the screen is cropped to the
# plot and the calibration dialog into resources/kurvex_help_find_axes.png.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=SCRIPTDIR/lib/virtual-display.sh
source "$here/scripts/lib/virtual-display.sh"
build="${1:-$here/build}"
cmake --build "$build" --target kurvex make_axes_plots >&2
work="$(mktemp -d)"
cleanup() {
    [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
"$build/make_axes_plots" "$work/plots" >&2
start_virtual_display "$work" 1280x900 >&2
"$build/kurvex" "$work/plots/axes-09.png" >"$work/kurvex.log" 2>&1 &
pid=$!
wait_until 20 xdotool search --name "^Kurvex" >/dev/null
sleep 2
# Tools menu: hide the zoom window, then Find Axes.
xdotool mousemove 134 27 click 1
sleep 0.7
xdotool key v
sleep 0.7
xdotool mousemove 134 27 click 1
sleep 0.7
xdotool key a
sleep 6
import -window root "$work/screen.png"
convert "$work/screen.png" -crop 800x770+260+0 +repage "$here/resources/kurvex_help_find_axes.png"
echo "written: resources/kurvex_help_find_axes.png"
