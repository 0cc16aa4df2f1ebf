#!/usr/bin/env bash
# A screenshot of every scene, for review. Builds the game if needed, asks it for its scenes
# (the-brunt --list-scenes), starts each one headless on a fresh data folder, photographs it
# after a number of frames and writes OUTDIR/index.html: every picture with its scene's name
# and whatever the game warned about (a missing picture, ...). With ImageMagick's montage
# installed it also writes OUTDIR/contact-sheet.png. OUTDIR/sheets.png shows every frame of
# every sprite sheet the generators painted.
#
#   scripts/gallery.sh [OUTDIR]          default: build/gallery
#
# BRUNT_GALLERY_FRAMES  the frame photographed (default 60, two seconds in)
# BRUNT_GALLERY_SIZE    the screen, WxH (default 1024x768)
# BRUNT_GALLERY_DATA    a gameData.json copied into every fresh data folder (default none:
#                       a new player)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRUNT_BUILD_DIR:-"$root/build"}
out=${1:-"$build/gallery"}
frames=${BRUNT_GALLERY_FRAMES:-60}
size=${BRUNT_GALLERY_SIZE:-1024x768}
data=${BRUNT_GALLERY_DATA:-}

case "$frames" in
  '' | *[!0-9]* | 0) echo "gallery: BRUNT_GALLERY_FRAMES must be a whole number 1 or more, got '$frames'" >&2; exit 2 ;;
esac
if [ -n "$data" ] && [ ! -f "$data" ]; then
  echo "gallery: BRUNT_GALLERY_DATA: no file '$data'" >&2
  exit 2
fi

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRUNT_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"${BRUNT_JOBS:-$(nproc)}" --target the-brunt >/dev/null
game="$build/app/the-brunt"

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t scenes < <("$game" --list-scenes --data-dir "$work/list" --log-level off)
if [ "${#scenes[@]}" -eq 0 ]; then
  echo "gallery: the game lists no scene" >&2
  exit 1
fi

escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' "$1"; }

failed=()
for scene in "${scenes[@]}"; do
  dir="$work/data-$scene"
  mkdir -p "$dir"
  if [ -n "$data" ]; then cp "$data" "$dir/gameData.json"; fi
  log="$work/$scene.log"
  rm -f "$out/$scene.png"
  if "$game" --headless --size "$size" --data-dir "$dir" --seed 7 --start "$scene" --frames "$frames" \
      --screenshot "$frames:$out/$scene.png" --log-level warn 2>"$log"; then
    echo "gallery: $out/$scene.png"
  else
    echo "gallery: $scene failed:" >&2
    cat "$log" >&2
    failed+=("$scene")
  fi
done

{
  echo '<!doctype html>'
  echo '<html><head><meta charset="utf-8"><title>The Brunt: scene gallery</title>'
  echo '<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;margin:8px;'
  echo 'vertical-align:top;width:520px}img{width:512px;border:1px solid #555}pre{white-space:pre-wrap;'
  echo 'color:#f99;font-size:12px}</style></head><body>'
  echo "<h1>The Brunt: every scene at frame $frames, $size</h1>"
  for scene in "${scenes[@]}"; do
    echo "<figure><a href=\"$scene.png\"><img src=\"$scene.png\" alt=\"$scene\"></a>"
    echo "<figcaption><b>$scene</b>"
    if [ -s "$work/$scene.log" ]; then echo "<pre>$(escape "$work/$scene.log")</pre>"; fi
    echo '</figcaption></figure>'
  done
  echo '</body></html>'
} >"$out/index.html"
echo "gallery: $out/index.html"

if command -v montage >/dev/null 2>&1 && montage -version 2>/dev/null | grep -q ImageMagick; then
  shots=()
  for scene in "${scenes[@]}"; do
    if [ -f "$out/$scene.png" ]; then shots+=("$out/$scene.png"); fi
  done
  montage -label '%t' -geometry 512x384+6+6 -tile 4x -background '#222222' -fill white "${shots[@]}" \
    "$out/contact-sheet.png" && echo "gallery: $out/contact-sheet.png"
fi

# Every sprite sheet's frames, numbered, from the generators' manifests.
"$build/tools/artgen_ui/brunt-artgen-ui" --contact "$build/assets" "$out/sheets.png"

if [ "${#failed[@]}" -gt 0 ]; then
  echo "gallery: no screenshot of: ${failed[*]}" >&2
  exit 1
fi
