#!/usr/bin/env bash
# Builds the sample generator and writes the sample plot, its calibration file and its description
# into samples/, and the program's icon into resources/. The results are kept in the repository.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target make_sample
"$build/make_sample" "$here/samples" "$here/resources/kurvex.png"
ls -l "$here/samples" "$here/resources/kurvex.png"
