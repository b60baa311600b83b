#!/usr/bin/env bash
# A monkey test of the whole program on a virtual X display: starts it on the sample calibration
# file and sends it a few thousand random events (clicks, drags, right and double clicks over its
# windows, keys and shortcuts, menus opened with Alt and a letter), answering its message boxes
# and cancelling every file and print dialog, so that nothing is written outside a scratch folder.
# Meant for a build with AddressSanitizer and UndefinedBehaviorSanitizer: it fails on any
# sanitizer report, on the program ending other than by File > Exit (which restarts it), and on a
# hang, for which it saves the stacks of all the program's threads.
#   gui_monkey.sh PROGRAM X11_PING SAMPLES_DIR ARTIFACTS_DIR
# MONKEY_EVENTS sets the number of events (3000), MONKEY_SEED the random seed (a new one each run,
# printed first): the same seed sends the same events again.
set -euo pipefail
program="$(realpath "$1")"
x11_ping="$(realpath "$2")"
samples="$(realpath "$3")"
artifacts="$4"
events="${MONKEY_EVENTS:-3000}"
seed="${MONKEY_SEED:-$(($(date +%s%N) / 1000 % 32768))}"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/lib/virtual-display.sh
source "$here/../../scripts/lib/virtual-display.sh"

# Events between two checks that the program still answers, and how long it may take to answer.
check_every=50
answer_seconds=60
# Dialogs that could write or print somewhere: cancelled as soon as they are seen.
cancelled_titles='^(Open|Save As|Save settings|Load settings|Print to PDF File|Print Setup|Print|Print Document|Page Setup)$'
# Random events sent to any other dialog before it is answered.
dialog_patience=8

mkdir -p "$artifacts"
artifacts="$(realpath "$artifacts")"
rm -f "$artifacts"/sanitizer.* "$artifacts"/monkey-*
event_log="$artifacts/monkey-events.log"
work="$(mktemp -d)"

cleanup() {
    stop_program
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

step() { echo "[$(date +%T)] $*"; }

sanitizer_reports() { compgen -G "$artifacts/sanitizer.*" || true; }

fail() {
    {
        echo "FAILED after $event events (seed $seed; replay with MONKEY_SEED=$seed): $*"
        import -window root "$artifacts/monkey-failure.png" 2>/dev/null &&
            echo "Screen at the failure: $artifacts/monkey-failure.png"
        local report
        for report in $(sanitizer_reports); do
            echo "== $report"
            cat "$report"
        done
        local program_log="$artifacts/monkey-program-$starts.log"
        echo "== program output ($program_log), last lines:"
        tail -n 40 "$program_log" 2>/dev/null || true
        echo "== last events ($event_log):"
        tail -n 15 "$event_log"
    } >&2
    exit 1
}

# The program has not ended (an ended child stays a zombie until it is waited for).
program_running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$PROGRAM_PID/stat" || return 1
    [[ ! "$stat" =~ ^[0-9]+\ \(.*\)\ Z ]]
}

visible_window() {
    local found
    found="$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name "$1" 2>/dev/null | head -n1)" ||
        return 1
    [ -n "$found" ] || return 1
    echo "$found"
}

# The program sees nothing of the network or of the real user: a scratch home and working folder,
# a copy of the samples (file dialogs start beside them), no print server, and a web browser that
# only notes what it was asked to open.
prepare_scratch() {
    mkdir -p "$work/home" "$work/samples" "$work/bin"
    cp "$samples"/sample-plot.* "$work/samples/"
    local browser
    for browser in xdg-open x-www-browser sensible-browser www-browser; do
        printf '#!/bin/sh\necho "$0 $*" >>"%s/monkey-browser.log"\n' "$artifacts" >"$work/bin/$browser"
        chmod +x "$work/bin/$browser"
    done
    export PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open" CUPS_SERVER="$work/no-print-server"
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$artifacts/sanitizer"
    export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$artifacts/sanitizer"
}

main_window=
starts=0
start_monkey_program() {
    starts=$((starts + 1))
    start_program "$program" "$work/home" "$artifacts/monkey-program-$starts.log" \
        "$work/samples/sample-plot.cal"
    wait_until 120 visible_window '^Kurvex$' >/dev/null || fail "no main window within 120 s"
    main_window="$(visible_window '^Kurvex$')"
    echo "$event start $starts: pid $PROGRAM_PID, main window $main_window" >>"$event_log"
    # The file named on the command line opens from the event loop, before the ping is answered.
    check_answers "while opening the sample calibration"
}

# Saves the stacks of all the program's threads and fails.
hung() {
    local stacks="$artifacts/monkey-hang-stacks.txt"
    gdb -p "$PROGRAM_PID" -batch -ex "thread apply all bt" >"$stacks" 2>&1 || true
    echo "stacks of the hung program: $stacks" >&2
    fail "the program did not answer within $answer_seconds s: $*"
}

# The program answers a ping from its event loop; fails with its stacks when it does not.
check_answers() {
    local status=0
    "$x11_ping" "$main_window" "$answer_seconds" || status=$?
    case "$status" in
    0) ;;
    1) hung "$1" ;;
    *) if program_running; then hung "its main window is gone"; fi ;;
    esac
}

# After the program ended: fails unless it ended cleanly (File > Exit), then starts it again.
ended() {
    local status=0
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ -z "$(sanitizer_reports)" ] || fail "sanitizer report"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "$event the program ended cleanly" >>"$event_log"
    start_monkey_program
}

rand() { R=$((RANDOM % $1)); }

# The window that gets the next event: the program's active window, else its main window (which
# is then activated). Sets TARGET_NAME and the window's geometry GX GY GW GH. One xdotool call
# prints the active window's process, name and geometry: the driver spends its time on events.
choose_target() {
    local description lines key value
    description="$(xdotool getactivewindow getwindowpid getwindowname getwindowgeometry --shell \
        2>/dev/null)" || description=
    if [ "${description%%$'\n'*}" != "$PROGRAM_PID" ]; then
        xdotool windowactivate "$main_window" 2>/dev/null || true
        description="$(xdotool getwindowpid "$main_window" getwindowname "$main_window" \
            getwindowgeometry --shell "$main_window" 2>/dev/null)" || description=
    fi
    mapfile -t lines <<<"$description"
    TARGET_NAME="${lines[1]:-}"
    GX=0 GY=0 GW=1 GH=1
    while IFS='=' read -r key value; do
        case "$key" in
        X) GX="$value" ;;
        Y) GY="$value" ;;
        WIDTH) GW="$value" ;;
        HEIGHT) GH="$value" ;;
        esac
    done <<<"$description"
    [ "$GW" -gt 0 ] && [ "$GH" -gt 0 ] || GW=1 GH=1
}

# A random point inside the target window, in PX PY.
random_point() {
    rand "$GW"
    PX=$((GX + R))
    rand "$GH"
    PY=$((GY + R))
}

keys=(Tab shift+Tab Return Escape Delete shift+Delete BackSpace Up Down Left Right Home End Prior
    Next space minus ctrl+c ctrl+v ctrl+x ctrl+k ctrl+o ctrl+p ctrl+a shift+Down shift+Right ctrl+End F1)
menu_letters=(f e t h)
menu_keys=(Down Down Up Right Left Return Return Escape a c d e p x)
typed_texts=(0 1 2 5 10 1e-3 0.5 1e3 100 abc x . 7.25 99999)

# Sends one random event and writes it to the event log.
send_event() {
    local what
    choose_target
    rand 100
    if [ "$R" -lt 28 ]; then
        random_point
        what="click $PX $PY"
        xdotool mousemove "$PX" "$PY" click 1 2>/dev/null || true
    elif [ "$R" -lt 38 ]; then
        random_point
        local from_x="$PX" from_y="$PY"
        random_point
        what="drag $from_x $from_y $PX $PY"
        xdotool mousemove "$from_x" "$from_y" mousedown 1 \
            mousemove $(((from_x + PX) / 2)) $(((from_y + PY) / 2)) \
            mousemove "$PX" "$PY" mouseup 1 2>/dev/null || true
    elif [ "$R" -lt 45 ]; then
        random_point
        what="right click $PX $PY"
        xdotool mousemove "$PX" "$PY" click 3 2>/dev/null || true
    elif [ "$R" -lt 50 ]; then
        random_point
        what="double click $PX $PY"
        xdotool mousemove "$PX" "$PY" click --repeat 2 --delay 40 1 2>/dev/null || true
    elif [ "$R" -lt 78 ]; then
        rand ${#keys[@]}
        what="key ${keys[R]}"
        xdotool key "${keys[R]}" 2>/dev/null || true
    elif [ "$R" -lt 88 ]; then
        rand ${#typed_texts[@]}
        what="type '${typed_texts[R]}'"
        xdotool type --delay 8 "${typed_texts[R]}" 2>/dev/null || true
    else
        rand ${#menu_letters[@]}
        local sequence=(alt+"${menu_letters[R]}")
        rand 3
        local n="$R"
        while [ "$n" -gt 0 ]; do
            rand ${#menu_keys[@]}
            sequence+=("${menu_keys[R]}")
            n=$((n - 1))
        done
        what="menu ${sequence[*]}"
        xdotool key --delay 60 "${sequence[@]}" 2>/dev/null || true
    fi
    echo "$event [$TARGET_NAME] $what" >>"$event_log"
}

# Cancels file and print dialogs at once; answers any other dialog with Return or Escape once it
# has had its share of random events.
dialog_events=0
answer_dialogs() {
    local name answer
    name="$(xdotool getactivewindow getwindowname 2>/dev/null)" || return 0
    if [[ "$name" =~ $cancelled_titles ]]; then
        xdotool key Escape 2>/dev/null || true
        echo "$event [$name] cancelled with Escape" >>"$event_log"
        dialog_events=0
    elif [[ "$name" =~ ^(Kurvex|Kurvex Help|Zoom.*)$ ]]; then
        dialog_events=0
    else
        dialog_events=$((dialog_events + 1))
        if [ "$dialog_events" -gt "$dialog_patience" ]; then
            rand 2
            answer=Escape
            [ "$R" -eq 0 ] || answer=Return
            xdotool key "$answer" 2>/dev/null || true
            echo "$event [$name] answered with $answer" >>"$event_log"
            dialog_events=$((dialog_patience / 2))
        fi
    fi
}

# Cancels file and print dialogs that opened without becoming the active window.
cancel_hidden_dialogs() {
    local id name
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name . 2>/dev/null); do
        name="$(xdotool getwindowname "$id" 2>/dev/null)" || continue
        [[ "$name" =~ $cancelled_titles ]] || continue
        xdotool windowactivate --sync "$id" key Escape 2>/dev/null || true
        echo "$event [$name] cancelled with Escape" >>"$event_log"
    done
}

# Ends the program as a person would once the events are sent: dialogs closed, then the main
# window closed. Its clean end is part of the test: sanitizers check what it frees on the way out.
close_program() {
    local attempt
    for attempt in 1 2 3 4 5 6; do
        [ "$(xdotool getactivewindow 2>/dev/null)" != "$main_window" ] || break
        xdotool key Escape 2>/dev/null || true
        sleep 0.3
    done
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    xdotool key alt+F4 2>/dev/null || true
    # Work changed by the events is given up when the program asks whether to save it.
    local question
    if question="$(wait_until 3 xdotool search --onlyvisible --pid "$PROGRAM_PID" \
        --name '^Save Changes\?$' 2>/dev/null)"; then
        xdotool windowactivate --sync "$(echo "$question" | head -n 1)" key alt+d 2>/dev/null || true
    fi
    if ! wait_until "$answer_seconds" eval '! program_running'; then
        check_answers "while closing"
        echo "the program still runs $answer_seconds s after its window was closed: ended" >&2
        stop_program
        return
    fi
    local status=0
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || fail "the program ended with status $status when closed"
}

event=0
RANDOM="$seed"
step "monkey: $events events, seed $seed (replay with MONKEY_SEED=$seed)"
: >"$event_log"
prepare_scratch
cd "$work"
start_virtual_display "$work" 1280x1024 || fail "no virtual display"
start_monkey_program
started_at="$(date +%s)"
while [ "$event" -lt "$events" ]; do
    event=$((event + 1))
    send_event
    sleep 0.02
    program_running || ended
    answer_dialogs
    if [ $((event % check_every)) -eq 0 ]; then
        check_answers "after event $event"
        cancel_hidden_dialogs
        [ $((event % 500)) -ne 0 ] || step "$event events"
    fi
done
check_answers "after the last event"
close_program
[ -z "$(sanitizer_reports)" ] || fail "sanitizer report"
elapsed=$(($(date +%s) - started_at))
browser_calls=0
[ ! -f "$artifacts/monkey-browser.log" ] || browser_calls="$(wc -l <"$artifacts/monkey-browser.log")"
echo "PASSED: $events events in $elapsed s, $starts program starts, $(grep -c 'cancelled with' "$event_log") dialogs cancelled, $(grep -c 'answered with' "$event_log") answered, $browser_calls browser calls; no sanitizer report, no hang"
