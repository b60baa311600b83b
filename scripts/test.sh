#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the normal build, then
# the Debian package, installed, started and removed again, then the core library and its tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, then the whole program under both,
# sent random events by the GUI monkey.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
jobs="$(nproc)"

echo "== Build and test"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$jobs"
(cd "$here/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== Debian package: built, checked, installed, started with the sample and removed"
"$here/scripts/package.sh" "$here/build-package"
bash "$here/tests/package/check-package.sh" "$(ls "$here"/build-package/kurvex_*.deb)"

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVEX_SANITIZE=ON \
  -DKURVEX_CORE_ONLY=ON >/dev/null
cmake --build "$here/build-asan" -j "$jobs"
(cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== GUI monkey on the program under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$here/build-asan-app" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVEX_SANITIZE=ON \
  >/dev/null
cmake --build "$here/build-asan-app" -j "$jobs" --target kurvex x11_ping
# A fixed seed keeps the run the same from one CI run to the next; set MONKEY_SEED to vary it.
(cd "$here/build-asan-app" && MONKEY_SEED="${MONKEY_SEED:-6645}" ctest --output-on-failure -L monkey)
