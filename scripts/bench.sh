#!/usr/bin/env bash
# Builds the program and its benchmarks in release mode and prints every figure on a line of its
# own as `name: value`: first the figures measured inside one warm process, named with the suffix
# `_inprocess`, then the figures a user meets, measured from outside on fresh processes on a
# virtual X display with a window manager (scripts/lib/bench_outside.py). A figure that could not
# be measured is printed as `n/a`. The machine's other work shows in the figures: compare ratios
# taken in the same run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=SCRIPTDIR/lib/virtual-display.sh
source "$here/scripts/lib/virtual-display.sh"
"$here/scripts/install-deps.sh" >&2
build="$here/build-release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" >&2

for bench in "$build"/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    # Opens one given file; the outside benchmarks run it.
    [ "$(basename "$bench")" != bench_freshopen ] || continue
    # Find Axes is measured on drawn plots, not on a user's process: its figures keep their names.
    if [ "$(basename "$bench")" = bench_findaxes ]; then
        QT_QPA_PLATFORM=offscreen "$bench" || echo "bench_findaxes failed" >&2
        continue
    fi
    QT_QPA_PLATFORM=offscreen "$bench" |
        sed -E '/^[A-Za-z0-9_]+_inprocess: /! s/^([A-Za-z0-9_]+): /\1_inprocess: /' ||
        echo "$(basename "$bench") failed" >&2
done

work="$(mktemp -d)"
cleanup() {
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
if start_virtual_display "$work" 1280x1024 >&2; then
    python3 "$here/scripts/lib/bench_outside.py" "$build" "$work" "$@" ||
        echo "the outside benchmarks failed" >&2
else
    echo "no virtual display: the outside benchmarks were not run" >&2
fi
exit 0
