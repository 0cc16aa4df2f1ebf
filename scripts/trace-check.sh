#!/usr/bin/env bash
# Records what the game shows and does, headless and seeded, so that a change meant to keep
# the game as it is (a restructuring, a rename) can be checked byte for byte against a
# recording made before it.
#
#   scripts/trace-check.sh record OUTDIR        record every case into OUTDIR
#   scripts/trace-check.sh compare OLD NEW      compare two recordings; status 1 on a difference
#   scripts/trace-check.sh check BASELINE       record into a fresh folder and compare with BASELINE
#
# Each case starts one scene on a fresh data folder with a fixed seed, drives it (the bot
# plays the runs; input scripts written here play the mini-games, the sequences and the
# menus), lists the probes the scene offers after its last frame, and traces every one of
# them on every frame. The five courses are also photographed at a few frames, at 1024x768
# and 1280x720. What a case writes: NAME.probes (the list), NAME.csv (the trace), NAME.log
# (the game's warnings), NAME-FRAME-WxH.png.
#
# BRUNT_BUILD_DIR  the build whose the-brunt is run (default build/werror)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRUNT_BUILD_DIR:-"$root/build/werror"}
game="$build/app/the-brunt"

usage() {
  sed -n '6,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

# NAME SCENE FRAMES AUTOPLAY(yes|no) INPUT-FUNCTION(or -) SHOTS(frames, comma-separated, or -)
cases() {
  cat <<'EOF'
route66 route66 2400 yes - 150,900
montreal montreal 2400 yes - 150,900
paris paris 2400 yes - 150,900
endless endless 2400 yes - 150,900
tutorial tutorial 2900 yes - 300,1500
route66-pause route66 700 yes run_pause -
route66-retry route66 2600 yes run_retry -
paris-shop paris 1900 yes run_shop -
tutorial-quit tutorial 500 yes run_quit -
tutorial-escape tutorial 2900 yes tutorial_escape -
route66-escape route66 1800 yes results_escape -
route66-keys route66 1500 no run_keys -
wacknerd wacknerd 2100 no wack_play 200
bruntfall bruntfall 1500 no fall_play 200
story story 400 no pages_story 60
ending ending 400 no pages_ending 60
newspaper newspaper 500 no pages_newspaper 60
logo logo 120 no - -
title title 200 no title_tap -
loading loading 90 no - -
restart restart 90 no - -
menu menu 90 no menu_shop -
carte carte 160 no carte_road 60
shop shop 160 no shop_pick 60
achievement achievement 120 no achievement_pick -
option option 160 no option_volume -
minigame minigame 120 no minigame_wack -
EOF
}

# Input scripts: one "FRAME ACTION ARGS" a line.
run_pause() { printf '%s\n' "200 key Escape" "230 key Escape" "400 press btPause" "460 press btResume" "520 focus lost" "560 key P"; }
run_retry() { printf '%s\n' "2300 press btReStart"; }
run_shop() { printf '%s\n' "1800 press btShop"; }
tutorial_escape() { echo "2800 key Escape"; }  # on its newspaper
results_escape() { echo "1700 key Escape"; }   # on the newspaper of a lost run
run_keys() {
  local f=40 k
  while [ $f -lt 1400 ]; do
    for k in Space Right B T Up D; do echo "$f key $k"; f=$((f + 13)); done
  done
  echo "600 key P"; echo "640 key P"; echo "700 key Escape"; echo "760 focus lost"; echo "800 key Escape"
}
run_quit() { printf '%s\n' "200 press btPause" "240 press btQuit"; }
wack_play() {
  local f=30 i=1
  while [ $f -lt 1900 ]; do
    echo "$f tap worm$i"
    f=$((f + 7)); i=$((i % 9 + 1))
  done
  echo "700 key Escape"; echo "760 key Escape"
}
fall_play() {
  local f=20
  while [ $f -lt 1300 ]; do
    echo "$f keydown Left"; echo "$((f + 25)) keyup Left"
    echo "$((f + 30)) key Space"
    echo "$((f + 40)) keydown Right"; echo "$((f + 70)) keyup Right"
    f=$((f + 90))
  done
  echo "500 key Escape"; echo "540 key Escape"
}
pages() { local f=40; for _ in 1 2 3 4 5 6 7 8 9 10; do echo "$f key Space"; f=$((f + 25)); done; }
pages_story() { pages; }
pages_ending() { pages; }
pages_newspaper() { pages; }
title_tap() { echo "40 down 1 500 300"; echo "42 up 1 500 300"; }
menu_shop() { echo "30 press shop"; }
carte_road() { echo "30 press btStartRoad"; echo "60 press btNo"; echo "100 press btBack"; }
shop_pick() { echo "20 press upgrade01"; echo "40 press upgrade05"; echo "60 press playBtn"; echo "80 key Escape"; }
achievement_pick() { echo "20 press trophy1"; echo "40 press trophy8"; echo "60 press btBack"; }
option_volume() { echo "20 press plus"; echo "40 press moin"; echo "60 press moin"; echo "80 press btBack"; }
minigame_wack() { echo "20 press wackPlay"; echo "40 press btBack"; }

record() {
  local out=$1
  [ -x "$game" ] || { echo "trace-check: no program at $game (build it first)" >&2; exit 1; }
  mkdir -p "$out"
  local work
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  local name scene frames auto input shots
  while read -r name scene frames auto input shots; do
    local args=(--headless --seed 7 --start "$scene" --frames "$frames" --log-level warn)
    [ "$auto" = yes ] && args+=(--autoplay)
    if [ "$input" != - ]; then
      "$input" >"$work/$name.input"
      args+=(--input "$work/$name.input")
    fi
    rm -rf "$work/data" && mkdir -p "$work/data"
    # The probes of the scene started and of the one the case ends in.
    "$game" --headless --seed 7 --start "$scene" --frames 2 --log-level off --data-dir "$work/data" \
      --list-probes >"$work/first.probes"
    rm -rf "$work/data" && mkdir -p "$work/data"
    "$game" "${args[@]}" --data-dir "$work/data" --list-probes >"$work/last.probes" 2>"$out/$name.log"
    sort -u "$work/first.probes" "$work/last.probes" >"$out/$name.probes"
    local probes
    probes=$(grep -v '^frame$' "$out/$name.probes" | paste -sd, -)
    rm -rf "$work/data" && mkdir -p "$work/data"
    "$game" "${args[@]}" --data-dir "$work/data" --trace "$probes" --trace-out "$out/$name.csv" 2>>"$out/$name.log"
    if [ "$shots" != - ]; then
      local size shotArgs=()
      for size in 1024x768 1280x720; do
        shotArgs=()
        local f
        for f in ${shots//,/ }; do shotArgs+=(--screenshot "$f:$out/$name-$f-$size.png"); done
        rm -rf "$work/data" && mkdir -p "$work/data"
        "$game" "${args[@]}" --size "$size" --data-dir "$work/data" "${shotArgs[@]}" 2>>"$out/$name.log"
      done
    fi
    sed -i "s|$work|WORK|g" "$out/$name.log"
    printf 'trace-check: %-16s %5s frames, %4s probes\n' "$name" "$frames" "$(wc -l <"$out/$name.probes")"
  done < <(cases)
}

compare() {
  local old=$1 new=$2
  if diff -rq "$old" "$new"; then
    echo "trace-check: $(ls "$new" | wc -l) files identical byte for byte"
  else
    echo "trace-check: the recordings differ" >&2
    return 1
  fi
}

case "${1:-}" in
  record) [ $# -eq 2 ] || usage; record "$2" ;;
  compare) [ $# -eq 3 ] || usage; compare "$2" "$3" ;;
  check)
    [ $# -eq 2 ] || usage
    [ -d "$2" ] || { echo "trace-check: no baseline folder '$2'" >&2; exit 2; }
    fresh=$(mktemp -d)
    record "$fresh"
    compare "$2" "$fresh"
    rm -rf "$fresh"
    ;;
  *) usage ;;
esac
