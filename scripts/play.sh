#!/usr/bin/env bash
# One command from a fresh Debian machine to the game: installs what is missing, builds
# (the build also generates the art and sound), then starts The Brunt. Arguments go to
# the game, e.g. scripts/play.sh --fullscreen.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRUNT_BUILD_DIR:-"$root/build"}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRUNT_BENCHMARKS=OFF
cmake --build "$build" -j"${BRUNT_JOBS:-$(nproc)}" --target the-brunt
exec "$build/app/the-brunt" "$@"
