#!/usr/bin/env bash
# Installs the Debian packages The Brunt needs to build, test and play, when any is missing.
# Runs apt as root, or through sudo; does nothing when everything is there.
# With --web: the packages of the browser build instead (scripts/web.sh), which the desktop
# build and its CI never need. With --deb: what the Debian packages' build and their test
# need (scripts/deb.sh), on top of the build's own packages.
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
  help2man man-db
)
if [ "${1:-}" = "--web" ]; then
  # emscripten and its node, dpkg-dev for apt-get source; the data made small with pngquant,
  # optipng and fontTools' subsetter (fonttools); Chromium, Firefox ESR (in a window under
  # Xvfb) and node's WebSocket for the test.
  packages=(emscripten chromium dpkg-dev python3 node-ws pngquant optipng fonttools firefox-esr xvfb xauth)
  # npm for the service worker's generator: Debian's package, unless the node installed
  # brings its own.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
elif [ "${1:-}" = "--deb" ]; then
  # debhelper and dpkg-dev build them, lintian and devscripts' hardening-check judge
  # them, appstream and desktop-file-utils check the metadata, Xvfb runs the window.
  packages+=(debhelper dpkg-dev fakeroot lintian devscripts appstream desktop-file-utils xvfb xauth)
fi

# The browser build's npm packages (the service worker's generator), exactly as
# app/web/package-lock.json pins them, into build-web/npm (BRUNT_WEB_DIR/npm).
npm_packages() {
  [ "${1:-}" = "--web" ] || return 0
  local root here lock npm_dir
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  root=$(cd "$here/.." && pwd)
  lock="$root/app/web/package-lock.json"
  npm_dir="${BRUNT_WEB_DIR:-$root/build-web}/npm"
  if [ -d "$npm_dir/node_modules" ] && cmp -s "$lock" "$npm_dir/package-lock.json"; then
    echo "install-deps: npm packages in $npm_dir as the lock file says"
    return 0
  fi
  mkdir -p "$npm_dir"
  cp "$root/app/web/package.json" "$lock" "$npm_dir/"
  echo "install-deps: npm ci in $npm_dir"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  npm_packages "${1:-}"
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
npm_packages "${1:-}"
