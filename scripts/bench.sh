#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs every one of them. Each figure is printed on a
# line of its own as `name: value`.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh" >&2
build="$here/build-release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
for bench in "$build"/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  QT_QPA_PLATFORM=offscreen "$bench"
done
for extra in "$here"/scripts/bench-*.sh; do
  [ -f "$extra" ] && bash "$extra" "$build"
done
exit 0
