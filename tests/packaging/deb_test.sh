#!/usr/bin/env bash
# The Debian packages as a packager and a player meet them (run by scripts/deb.sh --test
# on the packages it left in OUT):
# - lintian, pedantic, on the .changes and both packages: no error and no warning (with the
#   placeholder Maintainer, apart from the bogus-mail-host it causes);
# - both packages extracted into one scratch root, the build's own art moved out of reach,
#   and the extracted /usr/games/the-brunt played from those files alone: headless from the
#   logo, a run with the bot and --record, in a window under Xvfb, and a two-run campaign,
#   each with status 0 and no picture or sound missing;
# - every line of hardening-check on the program;
# - appstreamcli validate-tree and desktop-file-validate on the root, the manual page
#   rendered by man without a warning.
set -euo pipefail
out=$(cd "$1" && pwd)
fail() { echo "deb test: $*" >&2; exit 1; }
started=$(date +%s)

changes=$(ls "$out"/*.changes)
program_deb=$(ls "$out"/the-brunt_*.deb)
data_deb=$(ls "$out"/the-brunt-data_*_all.deb)

# lintian: the Maintainer placeholder is a host no mail reaches, and says so.
suppress=()
if grep -q '<the-brunt@localhost>' <(dpkg-deb -f "$program_deb" Maintainer); then
  suppress=(--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog)
  echo "deb test: Maintainer is the placeholder (set BRUNT_MAINTAINER); bogus-mail-host and bogus-mail-host-in-debian-changelog are not counted"
fi
lintian --pedantic --display-info --fail-on error,warning "${suppress[@]}" "$changes" "$program_deb" "$data_deb" ||
  fail "lintian found errors or warnings"

# The packages' fields that tie them together.
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "the-brunt-data is not Architecture: all"
[ "$(dpkg-deb -f "$data_deb" Multi-Arch)" = foreign ] || fail "the-brunt-data is not Multi-Arch: foreign"
version=$(dpkg-deb -f "$program_deb" Version)
dpkg-deb -f "$program_deb" Depends | grep -q "the-brunt-data (= $version)" || fail "the-brunt does not pin the-brunt-data"

scratch=$(mktemp -d)
away=()
restore() {
  for dir in "${away[@]}"; do mv "$dir.out-of-reach" "$dir"; done
  rm -rf "$scratch"
}
trap restore EXIT
root=$scratch/root
mkdir -p "$root"
dpkg-deb -x "$program_deb" "$root"
dpkg-deb -x "$data_deb" "$root"
game=$root/usr/games/the-brunt
[ -x "$game" ] || fail "no /usr/games/the-brunt"
[ -d "$root/usr/share/games/the-brunt/interface" ] || fail "no art in /usr/share/games/the-brunt"
# One version everywhere: the program, the packages and the AppStream release.
[ "$("$game" --version)" = "The Brunt $version" ] || fail "the program says '$("$game" --version)', the packages $version"
grep -q "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the AppStream metadata has no release $version"

# The folder the build made its art in is compiled into the program as its last resort:
# moved away, only the packages' files remain.
for dir in "$out"/src/*/obj-*/assets; do
  [ -d "$dir" ] || continue
  mv "$dir" "$dir.out-of-reach"
  away+=("$dir")
done
[ ${#away[@]} -gt 0 ] || fail "no build folder of the packages under $out/src"

export SDL_AUDIODRIVER=dummy HOME=$scratch/home XDG_DATA_HOME=$scratch/home/share XDG_CONFIG_HOME=$scratch/home/config
# Runs the extracted program; its log must name the packages' art and miss nothing.
play() {
  local name=$1
  shift
  local log=$scratch/$name.log
  local status=0
  "$@" > "$log" 2>&1 || status=$?
  [ "$status" = 0 ] || { cat "$log" >&2; fail "$name: status $status"; }
  grep -q "assets $root/usr/share/games/the-brunt" "$log" || { cat "$log" >&2; fail "$name: not the packages' art"; }
  if grep -E "not found|unreadable" "$log"; then fail "$name: art or sound missing"; fi
  echo "deb test: $name: status 0, nothing missing"
}
play logo "$game" --headless --frames 120 --seed 1 --screenshot "120:$scratch/logo.png"
[ -s "$scratch/logo.png" ] || fail "no screenshot of the logo"
play autoplay "$game" --headless --start route66 --autoplay --frames 300 --seed 2 --record "$scratch/run.txt"
[ -s "$scratch/run.txt" ] || fail "--record wrote nothing"
play campaign "$game" --campaign 2 --seed 3 --data-dir "$scratch/campaign-save" --campaign-out "$scratch/campaign"
[ -s "$scratch/campaign/campaign.csv" ] || fail "the campaign wrote no report"
if command -v xvfb-run > /dev/null; then
  play window xvfb-run -a -s "-screen 0 1024x768x24" "$game" --start menu --frames 60 --seed 4
  grep -q "backend window" "$scratch/window.log" || fail "window: no window was opened"
  [ -f "$XDG_CONFIG_HOME/the-brunt/window.cfg" ] || fail "the window left no window.cfg in the settings folder"
fi

# hardening-check: PIE, stack protector, fortify, relro, bind-now and stack clash protection.
# The program is built with -fcf-protection, but the linker marks a program as protected
# only when every object in it is, and Debian 12's C library start files (crt1.o, crti.o)
# are not: no program of that release passes the control-flow line, so it is not asked here.
hardening-check --nocfprotection "$game" || fail "hardening-check"

appstreamcli validate-tree --pedantic --no-net "$root" || fail "AppStream metadata"
desktop-file-validate "$root/usr/share/applications/the-brunt.desktop" || fail "desktop entry"

page=$root/usr/share/man/man6/the-brunt.6.gz
[ -f "$page" ] || fail "no manual page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"

echo "deb test: passed in $(( $(date +%s) - started )) s"
