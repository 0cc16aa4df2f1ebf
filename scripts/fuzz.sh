#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a while, starting from
# the seeds in fuzz/seeds (the inputs that once broke the game, and some good ones) plus
# the deeply nested saves made here. A finding stops the script with the input that caused
# it in $build/fuzz/artifacts.
#
#   scripts/fuzz.sh                 every target for BRUNT_FUZZ_SECONDS (default 10) each
#   scripts/fuzz.sh save_loader     one target
#   BRUNT_FUZZ_SECONDS=3600 BRUNT_FUZZ_JOBS=4 scripts/fuzz.sh    an hour each, 4 workers
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRUNT_BUILD_DIR:-"$root/build"}/fuzz
seconds=${BRUNT_FUZZ_SECONDS:-10}
jobs=${BRUNT_FUZZ_JOBS:-1}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_loader input_script outline_set sound_header)

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" >/dev/null
cmake --build "$build" -j"${BRUNT_JOBS:-$(nproc)}" >/dev/null

mkdir -p "$build/artifacts"
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  cp "$root/fuzz/seeds/$t"/* "$corpus/"
  if [ "$t" = save_loader ]; then
    # The saves that crashed the game: 100,000 nested lists (202 KB) and 20,000 (42 KB).
    for n in 100000 20000; do
      { printf '{"moneyUsa": '; head -c $n /dev/zero | tr '\0' '['; head -c $n /dev/zero | tr '\0' ']'; echo '}'; } \
        > "$corpus/nested_$n.json"
    done
  fi
  echo "== fuzz_$t for ${seconds}s"
  log="$build/fuzz_$t.log"
  parallel=()
  [ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
  if ! (cd "$build" && "$build/fuzz_$t" -max_total_time="$seconds" "${parallel[@]}" \
      -artifact_prefix="$build/artifacts/$t-" -print_final_stats=1 "$corpus" > "$log" 2>&1); then
    tail -n 40 "$log"
    echo "fuzz: fuzz_$t found a fault; the input is in $build/artifacts" >&2
    exit 1
  fi
  # Single job: the stats are in its log; with workers, in theirs (fuzz-N.log).
  cat "$log" "$build"/fuzz-*.log 2>/dev/null | grep -E "^Done [0-9]+ runs" | sed "s/^/fuzz_$t: /" || true
  rm -f "$build"/fuzz-*.log
done
