#!/usr/bin/env bash
# The Brunt in a web browser.
#
#   scripts/web.sh           builds the page into build-web/site (nothing is served)
#   scripts/web.sh --serve   builds, then serves build-web/site on http://127.0.0.1:8018/
#   scripts/web.sh --test    builds, then checks in headless Chromium that a few scenes give
#                            the native build's traces byte for byte (tests/web/run.sh)
#
# Installs what is missing with apt (scripts/install-deps.sh, and its web list). The SDL2
# family, FreeType and Box2D come from Debian's source packages, fetched with apt-get source
# through a scratch apt configuration inside build-web/ (the machine's own is never touched),
# built static with emscripten once and kept in build-web/deps. The art and sound come from
# the native build (BRUNT_BUILD_DIR, default build/), which the native traces of the test
# also come from.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
web=${BRUNT_WEB_DIR:-"$root/build-web"}
native=${BRUNT_BUILD_DIR:-"$root/build"}
jobs=${BRUNT_JOBS:-$(nproc)}
port=${BRUNT_WEB_PORT:-8018}

mode=build
case "${1:-}" in
  "") ;;
  --serve) mode=serve ;;
  --test) mode=test ;;
  -h | --help)
    sed -n '2,15p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *)
    echo "web.sh: unknown option '$1' (expected --serve, --test or nothing)" >&2
    exit 2
    ;;
esac

bash "$root/scripts/install-deps.sh"
BRUNT_WEB_DIR="$web" bash "$root/scripts/install-deps.sh" --web

# Debian's emscripten has its system libraries prebuilt in a frozen cache; its optimiser
# needs Debian's node modules (acorn).
export EM_CACHE=/usr/share/emscripten/cache
export NODE_PATH=/usr/share/nodejs

deps="$web/deps"
prefix="$deps/prefix"
# The recipe of the libraries: a change to it rebuilds them.
recipe_id=$(sed -n '/^# --- libraries ---$/,/^# --- end of libraries ---$/p' "${BASH_SOURCE[0]}" | sha256sum | cut -c1-16)

# --- libraries ---
source_packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d nlohmann-json3 cli11)

# A scratch apt that knows only the source lists of the machine's own Debian mirror, main
# suite (the security suite's sources may be missing there).
fetch_sources() {
  local apt="$deps/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$deps/src"
  local mirror suite keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  mirror=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v security | head -1 || true)
  [ -n "$mirror" ] || mirror=$(grep -hs '^deb ' /etc/apt/sources.list | grep -v security | awk '{print $2}' | head -1 || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src [signed-by=$keyring] $mirror $suite main" >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  echo "web: source lists of $mirror $suite"
  apt-get "${opts[@]}" update >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }
  (cd "$deps/src" && apt-get "${opts[@]}" source "${source_packages[@]}" >"$apt/source.log" 2>&1) ||
    { cat "$apt/source.log" >&2; exit 1; }
}

source_dir() { find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -1; }

# Configures, builds and installs one CMake project of the sources into the prefix.
build_library() {
  local name=$1 src
  shift
  src=$(source_dir "$name")
  [ -n "$src" ] || { echo "web: no source of $name in $deps/src" >&2; exit 1; }
  echo "web: building $(basename "$src")"
  emcmake cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/build/$name.log" 2>&1 ||
    { tail -40 "$deps/build/$name.log" >&2; exit 1; }
  cmake --build "$deps/build/$name" -j"$jobs" >>"$deps/build/$name.log" 2>&1 &&
    cmake --install "$deps/build/$name" >>"$deps/build/$name.log" 2>&1 ||
    { tail -40 "$deps/build/$name.log" >&2; exit 1; }
}

build_libraries() {
  rm -rf "$deps/build" "$prefix"
  mkdir -p "$deps/build"
  build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # Pictures through the built-in stb_image (PNG only: the game has no other kind).
  build_library libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  # Sound as WAV, and Ogg through stb_vorbis (an override may be Ogg): no codec library needed.
  build_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_WAVE=ON
  build_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  build_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  build_library nlohmann-json3 -DJSON_BuildTests=OFF
  # Header only: the files are all there is to install.
  local cli11
  cli11=$(source_dir cli11)
  mkdir -p "$prefix/include"
  cp -r "$cli11/include/CLI" "$prefix/include/"
}
# --- end of libraries ---

if [ "$(cat "$prefix/.recipe" 2>/dev/null || true)" != "$recipe_id" ]; then
  [ -d "$deps/src" ] && [ -n "$(source_dir cli11)" ] || fetch_sources
  build_libraries
  echo "$recipe_id" >"$prefix/.recipe"
else
  echo "web: libraries from $prefix"
fi

echo "== native build (art, sound and the reference traces)"
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRUNT_BENCHMARKS=OFF >/dev/null
cmake --build "$native" -j"$jobs" --target the-brunt

echo "== web build"
# Earlier builds packed everything into one index.data: a site folder they wrote keeps it.
rm -f "$web/site/index.data" "$web/site/index.data.gz"
emcmake cmake -S "$root" -B "$web/cmake" -DCMAKE_BUILD_TYPE=Release -DBRUNT_WERROR=ON \
  -DBRUNT_WEB_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBRUNT_ASSET_DIR="$native/assets" \
  -DBRUNT_WEB_SITE="$web/site" -DBRUNT_WEB_NODE_MODULES="$web/npm/node_modules" \
  -DBRUNT_WEB_DATA_JOBS="$jobs" >/dev/null
cmake --build "$web/cmake" -j"$jobs"
echo "web: the page is $web/site/index.html"

case $mode in
  serve)
    echo "web: serving $web/site on http://127.0.0.1:$port/ (Ctrl+C stops)"
    cd "$web/site" && exec python3 -m http.server "$port" --bind 127.0.0.1
    ;;
  test)
    exec bash "$root/tests/web/run.sh" "$web/site" "$native/app/the-brunt"
    ;;
esac
