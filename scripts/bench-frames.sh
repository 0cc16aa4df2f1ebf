#!/usr/bin/env bash
# Frame costs of this tree next to an older commit, measured in one run on a virtual
# display without a GPU (Xvfb: SDL draws in software, as on many laptops and remote desktops).
#
#   scripts/bench-frames.sh [BASE_COMMIT (default main)] [SECONDS (default 20)] [ROUNDS (default 3)]
#
# Builds the-brunt of BASE_COMMIT in a scratch folder and of the working tree in
# build/bench-new, then, round after round and the two builds one after the other:
#   - CPU of the main menu at rest (share of one core over SECONDS, after 3 s of start-up);
#   - CPU of a Road 66 run at 1024x768, 1280x720 and 1920x1080, same window: the bot plays it
#     once, headless, in the working tree's build (--autoplay --record), and both builds
#     replay that input (--input), so both draw the same run;
#   - window start to the first frame of a run (--start route66, first present);
#   - the most work of one frame around a retry (a lost Road 66 run, Retry, the restart relay
#     back), from each build's --frame-stats: tick + draw + present;
#   - headless `--screenshot 600:F` on route66: wall time and CPU, and whether the two
#     builds wrote the same PNG.
# Times come from outside: a preloaded library notes every present (bench/present_clock.c)
# and /proc gives the CPU. A row a build cannot run (an option it does not know, a run that
# ends before its measure does) reads "missing" for it, never a figure. The machine may be
# busy: read the ratios and medians of one run, not the absolute figures. Nothing here is a
# test; nothing fails on a figure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
base=${1:-main}
seconds=${2:-20}
rounds=${3:-3}
jobs=${BRUNT_JOBS:-4}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brunt-bench-XXXXXX")
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

build() {  # source folder, build folder (its output goes to a log, shown when it fails)
  local log="$scratch/build-$RANDOM.log"
  if ! { cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DBRUNT_BENCHMARKS=OFF &&
    cmake --build "$2" -j"$jobs" --target the-brunt; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "building $1 failed" >&2
    exit 1
  fi
}
echo "== building $base and the working tree" >&2
# BRUNT_BENCH_OLD_BUILD keeps the old build (and its sources beside it) for the next run.
old_build=${BRUNT_BENCH_OLD_BUILD:-"$scratch/old-build"}
old_src="$old_build-src"
if [[ ! -d "$old_src" ]]; then
  mkdir -p "$old_src"
  git -C "$root" archive "$base" | tar -x -C "$old_src"
fi
build "$old_src" "$old_build"
build "$root" "$root/build/bench-new"
cc -O2 -shared -fPIC -o "$scratch/present_clock.so" "$root/bench/present_clock.c" -ldl
declare -A bin=([old]="$old_build/app/the-brunt" [new]="$root/build/bench-new/app/the-brunt")

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&"$fd" || { echo "Xvfb did not start" >&2; exit 1; }
# SDL's own software renderer, as on a machine without any OpenGL. BRUNT_BENCH_RENDERER=opengl
# measures Mesa's software OpenGL instead, where it is installed; =default leaves the choice
# to each build (what a player gets: the old one takes that OpenGL, the new one SDL's
# software renderer once it sees OpenGL drawing on the processor).
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
renderer=${BRUNT_BENCH_RENDERER:-software}
if [[ $renderer == default ]]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$renderer; fi
hz=$(getconf CLK_TCK)

# CPU ticks of a process so far (0 once it has gone).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Whether a build knows a command line option.
knows() { "$1" --help 2>/dev/null | grep -q -- "$2"; }

# CPU share (per cent of a core) of a window run between 3 s and 3 + SECONDS s; "missing"
# when the program ended before (it does not know an option, its input ran out).
window_cpu() {  # build, extra arguments...
  local exe=$1; shift
  local data="$scratch/data-$RANDOM"
  "$exe" --data-dir "$data" --seed 7 --log-level error "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local t0 c0 t1 c1
  t0=$(date +%s%N); c0=$(cpu_ticks "$pid")
  sleep "$seconds"
  t1=$(date +%s%N); c1=$(cpu_ticks "$pid")
  local alive=yes
  kill -0 "$pid" 2>/dev/null || alive=no
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ $alive == no ]]; then
    echo "a window run ended early: $(basename "$(dirname "$(dirname "$exe")")") $*" >&2
    echo missing
    return
  fi
  awk -v c=$((c1 - c0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN { printf "%.1f", 100 * c / hz / (ns / 1e9) }'
}

# Milliseconds from the start of the program to its first present ("missing": none).
first_frame() {
  local exe=$1 log="$scratch/presents-$RANDOM"
  BRUNT_PRESENT_LOG=$log LD_PRELOAD="$scratch/present_clock.so" \
    "$exe" --data-dir "$scratch/data-$RANDOM" --seed 7 --log-level error --start route66 --size 1024x768 \
    --frames 5 >/dev/null 2>&1 || true
  awk 'NR == 1 { printf "%d", $1 / 1000; found = 1 } END { if (!found) print "missing" }' "$log" 2>/dev/null ||
    echo missing
}

# The most work (tick + draw + present, ms) of one frame from the tap on Retry to the new
# run under way, from the build's own --frame-stats ("missing" when it has none).
retry_frame() {
  local exe=$1 stats="$scratch/stats-$RANDOM.csv"
  if ! knows "$exe" --frame-stats; then
    echo missing
    return
  fi
  "$exe" --data-dir "$scratch/data-$RANDOM" --seed 7 --log-level error --start route66 --size 1024x768 \
    --input "$scratch/retry.txt" --frames $((retry_at + 75)) --frame-stats "$stats" >/dev/null 2>&1 || true
  awk -F, -v from="$retry_at" 'NR > 1 && $1 >= from { w = $2 + $3 + $4; if (w > m) m = w; n++ }
    END { if (n) printf "%.1f", m / 1000; else print "missing" }' "$stats" 2>/dev/null || echo missing
}

headless_shot() {  # prints "wall_ms cpu_ms"; the picture is left in $scratch/shot-TAG.png
  local exe=$1 tag=$2
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f "%U %S" -o "$scratch/time" "$exe" --headless --data-dir "$scratch/data-$RANDOM" --seed 7 \
    --log-level error --start route66 --frames 600 --screenshot "600:$scratch/shot-$tag.png" >/dev/null 2>&1
  t1=$(date +%s%N)
  awk -v ns=$((t1 - t0)) '{ printf "%.0f %.0f\n", ns / 1e6, ($1 + $2) * 1000 }' "$scratch/time"
}

# The retry script: the hero left alone loses the run; 48 frames of dying, the newspaper
# comes down, and Retry is pressed 70 frames after the loss (found headless, same seed).
"${bin[new]}" --headless --size 1024x768 --data-dir "$scratch/probe-data" --seed 7 --log-level error --start route66 \
  --frames 1800 --trace isDead --trace-out "$scratch/probe.csv" >/dev/null 2>&1 || true
retry_at=$(awk -F, 'NR > 1 && $3 == 1 { print $1 + 70; exit }' "$scratch/probe.csv")
if [[ -z "$retry_at" ]]; then
  echo "the bench run was not lost in 1800 frames" >&2
  exit 1
fi
echo "$retry_at press btReStart" >"$scratch/retry.txt"

# The bot's run at each size, recorded once by the working tree's build and replayed by both.
run_frames=$(( (seconds + 6) * 30 ))
sizes=(1024x768 1280x720 1920x1080)
for size in "${sizes[@]}"; do
  "${bin[new]}" --headless --size "$size" --data-dir "$scratch/record-$size" --seed 7 --log-level error \
    --start route66 --autoplay --record "$scratch/run-$size.txt" --frames "$run_frames" >/dev/null 2>&1 || {
    echo "recording the bot's run at $size failed" >&2
    exit 1
  }
done

declare -A menu run1024 run1280 run1920 start retry shotwall shotcpu
same_shot=""
for round in $(seq 1 "$rounds"); do
  for tag in old new; do
    echo "== round $round: $tag" >&2
    menu[$tag]+="$(window_cpu "${bin[$tag]}" --start menu) "
    for size in "${sizes[@]}"; do
      declare -n runs="run${size%%x*}"
      runs[$tag]+="$(window_cpu "${bin[$tag]}" --start route66 --size "$size" --input "$scratch/run-$size.txt" \
        --frames "$run_frames") "
      unset -n runs
    done
    start[$tag]+="$(first_frame "${bin[$tag]}") "
    retry[$tag]+="$(retry_frame "${bin[$tag]}") "
    read -r w c < <(headless_shot "${bin[$tag]}" "$tag")
    shotwall[$tag]+="$w "
    shotcpu[$tag]+="$c "
  done
  if cmp -s "$scratch/shot-old.png" "$scratch/shot-new.png"; then same_shot+="yes "; else same_shot+="NO "; fi
done

# The median of a round's values; "missing" when any round of it is.
median() {
  local values
  values=$(tr ' ' '\n' | grep -v '^$' || true)
  if [[ -z "$values" ]] || grep -q missing <<<"$values"; then
    echo missing
    return
  fi
  sort -g <<<"$values" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}
row() {  # title, array name
  local -n values=$2
  local o n ratio=-
  o=$(median <<<"${values[old]}")
  n=$(median <<<"${values[new]}")
  if [[ $o != missing && $n != missing ]]; then
    ratio=$(awk -v o="$o" -v n="$n" 'BEGIN { if (o > 0) printf "%.2f", n / o; else print "-" }')
  fi
  printf "%-44s %10s %10s %8s   (old: %s| new: %s)\n" "$1" "$o" "$n" "$ratio" "${values[old]}" "${values[new]}"
}
echo
echo "medians of $rounds rounds, ${seconds} s windows, renderer: $renderer; base $base vs the working tree"
printf "%-44s %10s %10s %8s\n" "measure" "old" "new" "new/old"
row "CPU of the main menu at rest (% of a core)" menu
row "CPU of a Road 66 run, 1024x768 (%)" run1024
row "CPU of a Road 66 run, 1280x720 (%)" run1280
row "CPU of a Road 66 run, 1920x1080 (%)" run1920
row "window start to the first run frame (ms)" start
row "most work of a frame at a retry (ms)" retry
row "headless --screenshot 600:F wall (ms)" shotwall
row "headless --screenshot 600:F CPU (ms)" shotcpu
echo "headless frame 600 the same PNG, byte for byte, round by round: $same_shot"
