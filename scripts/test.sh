#!/usr/bin/env bash
# One command from a fresh Debian machine to the whole test suite: installs what is
# missing, builds with warnings as errors and runs every test, then builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRUNT_BUILD_DIR:-"$root/build"}
jobs=${BRUNT_JOBS:-$(nproc)}

bash "$root/scripts/install-deps.sh"

echo "== build with warnings as errors"
cmake -S "$root" -B "$build/werror" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRUNT_WERROR=ON
cmake --build "$build/werror" -j"$jobs"
echo "== tests"
ctest --test-dir "$build/werror" --output-on-failure -j"$jobs" --timeout 600

echo "== build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRUNT_WERROR=ON -DBRUNT_SANITIZE=ON \
  -DBRUNT_BENCHMARKS=OFF
cmake --build "$build/sanitize" -j"$jobs"
echo "== tests under the sanitizers"
ctest --test-dir "$build/sanitize" --output-on-failure -j"$jobs" --timeout 900

echo "== fuzz targets, a few seconds each"
BRUNT_FUZZ_SECONDS=${BRUNT_FUZZ_SECONDS:-10} BRUNT_BUILD_DIR="$build" bash "$root/scripts/fuzz.sh"
