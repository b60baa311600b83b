#!/usr/bin/env bash
# A newcomer's first session, driven from outside on a real (virtual) X display as a person would:
# open the sample calibration file with Ctrl+O, click points of the sample curve, export them with
# File > Export Data > ASCII, click more points and kill the program, start it again and restore
# the work, quit with File > Exit saving a project, and check the exported numbers against the
# curve the sample shows and the project's points.
#   e2e_sample.sh PROGRAM SAMPLES_DIR ARTIFACTS_DIR
set -euo pipefail
program="$(realpath "$1")"
samples="$(realpath "$2")"
artifacts="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/lib/virtual-display.sh
source "$here/../../scripts/lib/virtual-display.sh"

# The sample's known mapping (samples/sample-plot.md): data (0, 0) is pixel (80, 540) of the
# picture, one x unit is 70 pixels, one y unit 50 pixels; the curve is y = 8 (1 - exp(-x / 2.5)).
origin_x=80
origin_y=540
pixels_per_x=70
pixels_per_y=50
curve_x_values="3 4.5 6 7.5 9"

mkdir -p "$artifacts"
artifacts="$(realpath "$artifacts")"
screenshot="$artifacts/e2e-screenshot.png"
failure_screenshot="$artifacts/e2e-failure.png"
rm -f "$screenshot" "$failure_screenshot"
work="$(mktemp -d)"
export_file="$work/export/sample-points.txt"
project_file="$work/export/sample-points.kurvex"
mkdir -p "$work/export"

cleanup() {
    stop_program
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

step() { echo "[$(date +%T)] $*"; }

# The visible windows that have a title (the window manager's frames have none).
list_windows() {
    local id name
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name="$(xdotool getwindowname "$id" 2>/dev/null)" || continue
        echo "  $id '$name' $(xdotool getwindowgeometry "$id" 2>/dev/null | tail -n +2 | tr -s ' \n' ' ')"
    done
}

# Reports what was on the screen and ends the test. Writes to stderr, so that it is seen also when
# called inside a command substitution.
fail() {
    {
        echo "FAILED: $*"
        echo "Visible windows:"
        list_windows || true
        echo "Focused window: $(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
        if import -window root "$failure_screenshot" 2>/dev/null; then
            echo "Screen at the failure: $failure_screenshot"
        fi
        [ ! -f "$screenshot" ] || echo "Screenshot with the points: $screenshot"
        echo "Program output:"
        cat "$work/program.log" 2>/dev/null || true
    } >&2
    exit 1
}

# The program has not ended (an ended child stays a zombie until it is waited for).
program_running() {
    [ -r "/proc/$PROGRAM_PID/stat" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$PROGRAM_PID/stat"
}

program_ended() { ! program_running; }

# The id of a visible window whose title matches `pattern`; fails when there is none.
visible_window() {
    local found
    found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)" || return 1
    [ -n "$found" ] || return 1
    echo "$found"
}

window_gone() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Waits for a window titled by `pattern` and makes it the active one; prints its id.
wait_for_window() {
    local pattern="$1" what="$2" id
    program_running || fail "the program ended before the $what appeared"
    wait_until 60 visible_window "$pattern" >/dev/null || fail "no $what within 60 s"
    id="$(visible_window "$pattern")"
    timeout 30 xdotool windowactivate --sync "$id" >/dev/null 2>&1 ||
        fail "the $what ($id) did not become active"
    echo "$id"
}

# Types a full path into the file dialog titled by `pattern` and confirms it with Return.
choose_file() {
    local pattern="$1" what="$2" path="$3"
    wait_for_window "$pattern" "$what" >/dev/null
    # The file name field has the keyboard focus when the dialog opens.
    xdotool type --delay 15 "$path"
    sleep 0.3
    xdotool key Return
    wait_until 60 window_gone "$pattern" || fail "the $what did not close after Return"
}

visible_program_windows() {
    xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l
}

more_windows_than() {
    [ "$(visible_program_windows)" -gt "$1" ]
}

# Runs a menu item with the keyboard: Alt and the menu's letter, then the letters of the items,
# each once the menu it belongs to is open (a menu is a window of its own).
menu_keys() {
    local shown key
    shown="$(visible_program_windows)"
    xdotool key alt+"$1"
    shift
    for key in "$@"; do
        wait_until 30 more_windows_than "$shown" || fail "the menu did not open"
        shown=$((shown + 1))
        xdotool key "$key"
    done
}

take_screenshot() {
    import -window root "$1" 2>/dev/null
}

plot_corner() {
    take_screenshot "$work/screen.png" || return 1
    # Dark in the blue channel: the black axes and labels, not the blue curve or the light grid.
    convert "$work/screen.png" -channel B -separate +channel -threshold 40% -compress none \
        pbm:"$work/screen.pbm" || return 1
    awk -v hlen=707 -v vlen=507 -v slack=12 -f "$here/find-axes.awk" "$work/screen.pbm" \
        >"$work/corner" 2>"$work/corner.err"
}

step "starting a virtual display"
start_virtual_display "$work" 1280x1024 || fail "no virtual display"
echo "display $DISPLAY"

step "starting $program"
start_program "$program" "$work/home" "$work/program.log"
main="$(wait_for_window '^Kurvex$' 'main window')"
echo "main window $main"

step "opening $samples/sample-plot.cal with Ctrl+O"
# A key pressed while the window is still settling can get lost; a person would press it again.
for attempt in 1 2 3; do
    xdotool key ctrl+o
    wait_until 15 visible_window '^Open$' >/dev/null && break
    echo "no Open dialog after Ctrl+O, attempt $attempt"
done
choose_file '^Open$' 'Open dialog' "$samples/sample-plot.cal"

step "moving the zoom window off the picture"
zoom="$(visible_window '^Zoom')" || fail "no zoom window"
# The picture fills the screen's left part from just right of the data table; the zoom window
# starts over it.
xdotool windowmove --sync "$zoom" 1040 780 || fail "cannot move the zoom window"

step "looking for the picture on the screen"
wait_until 60 plot_corner || {
    cat "$work/corner.err"
    fail "the sample plot's axes are not on the screen"
}
read -r corner_x corner_y <"$work/corner"
picture_x=$((corner_x - origin_x))
picture_y=$((corner_y - origin_y))
echo "the picture's top-left corner is at screen ($picture_x, $picture_y)"

step "clicking points of the curve"
timeout 30 xdotool windowactivate --sync "$main" >/dev/null 2>&1 || fail "the main window is not active"
clicks=0
for x in $curve_x_values; do
    read -r px py < <(awk -v x="$x" -v ox="$origin_x" -v oy="$origin_y" -v sx="$pixels_per_x" \
        -v sy="$pixels_per_y" 'BEGIN {
            y = 8 * (1 - exp(-x / 2.5))
            printf "%d %d\n", ox + x * sx + 0.5, oy - y * sy + 0.5
        }')
    # The program reads the point's value while the mouse moves over the picture.
    xdotool mousemove --sync $((picture_x + px - 4)) $((picture_y + py))
    sleep 0.1
    xdotool mousemove --sync $((picture_x + px)) $((picture_y + py))
    sleep 0.2
    xdotool click 1
    sleep 0.3
    clicks=$((clicks + 1))
    echo "clicked picture pixel ($px, $py) for x = $x"
done
# The pointer goes below the data table, so that the screenshot shows the markers uncovered.
xdotool mousemove --sync 5 $((picture_y + 600 + 5))
sleep 0.5
take_screenshot "$screenshot" || fail "cannot take a screenshot"
echo "screenshot with the points clicked: $screenshot"

step "exporting the table with File > Export Data > ASCII"
menu_keys f e a
choose_file '^Save As$' 'ASCII export dialog' "$export_file"
wait_until 30 test -s "$export_file" || fail "no file $export_file after the export"

step "clicking 45 more points, then killing the program"
for i in $(seq 1 45); do
    xdotool mousemove --sync $((picture_x + origin_x + 10 + 14 * i)) $((picture_y + origin_y - 40))
    xdotool click 1
done
points=$((clicks + 45))
# The work is kept for recovery a few seconds after the last change.
sleep 6
kill -9 "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
PROGRAM_PID=

step "starting again: the killed program's work is offered, Restore is the default"
start_program "$program" "$work/home" "$work/program.log"
wait_for_window '^Restore Unsaved Work$' 'offer to restore the unsaved work' >/dev/null
xdotool key Return
wait_until 30 window_gone '^Restore Unsaved Work$' || fail "the offer did not close after Return"
main="$(wait_for_window '^Kurvex$' 'main window')"

step "quitting with File > Exit, saving the work as a project when asked"
menu_keys f x
wait_for_window '^Save Changes\?$' 'question whether to save the changes' >/dev/null
xdotool key Return
choose_file '^Save As$' 'Save Project dialog' "$project_file"
wait_until 30 program_ended ||
    fail "the program still runs 30 s after File > Exit"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

step "checking the project file"
unzip -l "$project_file" | grep -q 'project.json' || fail "no project.json in $project_file"
unzip -p "$project_file" project.json | grep -q '"curves"' || fail "no curves in $project_file"
saved_points="$(unzip -p "$project_file" project.json | python3 -c '
import json, sys
print(sum(len(curve["points"]) for curve in json.load(sys.stdin)["curves"]))')"
[ "$saved_points" -eq "$points" ] ||
    fail "the project holds $saved_points points; $points were clicked before the kill"

step "checking the exported points"
cp "$export_file" "$artifacts/e2e-export.txt"
head -n $((clicks + 2)) "$export_file"
# Each point is within a pixel of where it was clicked: one pixel is 1/70 in x, and in y 1/50 plus
# the curve's steepest slope (3.2) times a pixel in x.
tr -d '\r' <"$export_file" | awk -v xs="$curve_x_values" -v clicks="$clicks" \
    -v sx="$pixels_per_x" -v sy="$pixels_per_y" '
    NR == 1 {
        if ($1 != "X" || $2 != "Y") { print "unexpected header: " $0; bad = 1 }
        next
    }
    NF >= 3 {
        n++
        split(xs, expected, " ")
        want_x = expected[n]
        fx = 8 * (1 - exp(-$2 / 2.5))
        dx = $2 - want_x; if (dx < 0) dx = -dx
        dy = $3 - fx; if (dy < 0) dy = -dy
        ok = ($1 == n) && dx <= 1.0 / sx + 1e-6 && dy <= 1.0 / sy + 3.2 / sx + 1e-6
        printf "row %s: x = %s (clicked at %s), y = %s, curve %.4f, |dy| = %.4f %s\n", $1, $2,
            want_x, $3, fx, dy, ok ? "ok" : "WRONG"
        if (!ok) bad = 1
    }
    END {
        if (n != clicks) { printf "%d points exported, %d clicked\n", n, clicks; bad = 1 }
        exit bad
    }' || fail "the exported points do not match the sample curve"

echo "PASSED: $clicks points read off the sample plot and exported"
