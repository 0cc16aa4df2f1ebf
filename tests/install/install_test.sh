#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed program headless for a
# few frames and a short campaign without --assets: it must find the art from its own
# location, not in the build.
# Also checks the desktop entry, the icons and the AppStream metadata it installs.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > "$prefix/install.log"

fail() { echo "install test: $*" >&2; exit 1; }
[ -x "$prefix/bin/the-brunt" ] || fail "no program in bin/"
[ -f "$prefix/share/the-brunt/interface/bt_jump.png" ] || fail "no art in share/the-brunt"
[ -f "$prefix/share/the-brunt/music/menu.mp3" ] || ls "$prefix/share/the-brunt/music" | grep -q menu || fail "no music"
[ ! -e "$prefix/share/the-brunt/manifest" ] || fail "the generators' manifests were installed"
[ -f "$prefix/share/applications/the-brunt.desktop" ] || fail "no desktop entry"
if [ -f "$build/packaging/the-brunt.6" ]; then
  [ -f "$prefix/share/man/man6/the-brunt.6" ] || fail "no manual page in share/man/man6"
fi
metainfo=$prefix/share/metainfo/io.github.the_brunt.the_brunt.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata"
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/the-brunt.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  # The PNG header says the size: width and height at bytes 16 to 23.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}px icon is ${w}x${h}"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/the-brunt.desktop" || fail "desktop entry invalid"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate-tree --no-net --pedantic "$prefix" > "$prefix/as.log" 2>&1 ||
    { cat "$prefix/as.log" >&2; fail "AppStream metadata invalid"; }
fi

"$prefix/bin/the-brunt" --headless --frames 20 --data-dir "$prefix/data" --start menu --seed 1 \
  --screenshot "20:$prefix/menu.png" > "$prefix/run.log" 2>&1 || { cat "$prefix/run.log" >&2; fail "the installed program failed"; }
grep -q "assets $prefix/share/the-brunt" "$prefix/run.log" || { cat "$prefix/run.log" >&2; fail "it did not use its own art"; }
if grep -q "not found" "$prefix/run.log"; then cat "$prefix/run.log" >&2; fail "pictures missing"; fi
[ -s "$prefix/menu.png" ] || fail "no screenshot"
# The campaign makes its own engine: it too finds the installed art.
"$prefix/bin/the-brunt" --campaign 1 --data-dir "$prefix/campaign-data" --campaign-out "$prefix/campaign" \
  > "$prefix/campaign.log" 2>&1 || { cat "$prefix/campaign.log" >&2; fail "the installed campaign failed"; }
grep -q "assets $prefix/share/the-brunt" "$prefix/campaign.log" || { cat "$prefix/campaign.log" >&2; fail "the campaign did not use the installed art"; }
if grep -q "not found" "$prefix/campaign.log"; then cat "$prefix/campaign.log" >&2; fail "campaign: pictures missing"; fi
echo "install test: installed and ran from $prefix"
