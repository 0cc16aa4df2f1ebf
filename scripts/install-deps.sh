#!/usr/bin/env bash
# Installs the Debian packages The Brunt needs to build, test and play, when any is missing.
# Runs apt as root, or through sudo; does nothing when everything is there.
# With --web: the packages of the browser build instead (scripts/web.sh), which the desktop
# build and its CI never need.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libcli11-dev libcairo2-dev libfontconfig-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth strace
  clang libclang-rt-14-dev
  fonts-bebas-neue fonts-dejavu-extra fonts-dotgothic16
  sox
)
if [ "${1:-}" = "--web" ]; then
  # emscripten and its node, dpkg-dev for apt-get source, Chromium and node's WebSocket for the test.
  packages=(emscripten chromium dpkg-dev python3 node-ws)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and I am neither root nor able to use sudo:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
