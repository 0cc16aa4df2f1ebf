#!/usr/bin/env bash
# The browser build against the native one: each case below runs in headless Chromium (its
# software WebGL) and in the native program headless, with the same seed and input script,
# and the two traces must be the same byte for byte. A screenshot of each page must show a
# picture (not one flat colour). Then the figures: the page's download size, the time to the
# first frame and the time of a frame during a run. Chromium runs in real time, driven through
# its DevTools protocol (drive_page.js, node with Debian's ws module). The same cases run in
# Firefox ESR under Xvfb through WebDriver BiDi (firefox_page.js). A phone's first visit must
# stay within the download budget (first_visit.js). Then the phone cases (phone_check.js).
#
#   tests/web/run.sh SITE_DIR NATIVE_PROGRAM       (scripts/web.sh --test calls it)
#
# Prints "N passed, N failed" and exits non-zero when a case fails.
set -euo pipefail
site=${1:?usage: run.sh SITE_DIR NATIVE_PROGRAM}
native=${2:?usage: run.sh SITE_DIR NATIVE_PROGRAM}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
port=${BRUNT_WEB_TEST_PORT:-8019}
work=$(mktemp -d "${TMPDIR:-/tmp}/brunt-web-test.XXXXXX")
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

[ -f "$site/index.html" ] || { echo "run.sh: no page in $site" >&2; exit 2; }
[ -x "$native" ] || { echo "run.sh: no native program $native" >&2; exit 2; }

# name | start scene (empty: the logo) | frames | probes | input script (lines split by ';')
cases=(
  "boot||240|scene,previousScene,music,timeMs,@logoAnim.frame,@backlogo.alpha|200 down 0 256 192;201 up 0 256 192"
  "menu_to_map|menu|90|scene,previousScene,music,@carte.alpha,@shop.x|20 tap carte"
  "route66_jump_dash|route66|450|runSpeed,hero.y,hero.etat,hero.life,hero.energy,hero.score,distance,nerdCount,carCount,isPlaying|30 press btJump;90 key Right;150 press btJump;151 key Right;240 key Space;300 press btDash"
  "montreal_two_fingers|montreal|600|runSpeed,hero.y,hero.etat,hero.life,hero.energy,hero.score,hero.money,distance,eventCode|40 down 1 60 330;40 down 2 450 330;41 up 1 60 330;41 up 2 450 330;120 key Up;200 key Right;320 key Up;321 key Right;450 key Space"
  "endless_pause|endless|360|runSpeed,hero.y,hero.etat,distance,isPlaying,music|60 key Up;150 press btPause;200 press btResume;260 key Right"
  "bruntfall_physics|bruntfall|450|player.vy,player.score,player.life,fallEvent,@player.x,@player.y,@car1.x,@car1.y,@car1.rotation,@nerd1.y,@nerd1.rotation|60 down 1 100 200;90 up 1 100 200;120 down 1 400 200;160 up 1 400 200;200 key Left;260 key Right"
  "wacknerd_taps|wacknerd|300|score,combo,currentNerd,wackState,timeLeft,spawnInterval|40 down 0 256 200;41 up 0 256 200;80 down 0 150 250;81 up 0 150 250;120 down 0 360 150;121 up 0 360 150;200 key P;230 key P"
)

chrome_flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
  --disable-sync --use-angle=swiftshader --enable-unsafe-swiftshader --autoplay-policy=no-user-gesture-required)
[ "$(id -u)" -eq 0 ] && chrome_flags+=(--no-sandbox)
export NODE_PATH=/usr/share/nodejs

# One page in Chromium with a new empty profile, in real time: OUT.csv, OUT.json, OUT.png.
drive() {
  local url=$1 size=$2 out=$3 profile
  profile=$(mktemp -d "$work/profile.XXXXXX")
  node "$here/drive_page.js" "$url" "$size" "$out" -- chromium "${chrome_flags[@]}" --user-data-dir="$profile"
}

(cd "$site" && exec python3 -m http.server "$port" --bind 127.0.0.1) >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do
  python3 -c "import urllib.request, sys; urllib.request.urlopen(sys.argv[1])" \
    "http://127.0.0.1:$port/index.html" 2>/dev/null && break
  sleep 0.1
done

shots=${BRUNT_WEB_TEST_OUT:-"$site/../test"}
mkdir -p "$shots"
passed=0
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name start frames probes script <<<"$c"
  printf '%s\n' "$script" | tr ';' '\n' >"$work/$name.input"
  args=(--seed 7 --frames "$frames" --trace "$probes" --input "$work/$name.input")
  [ -n "$start" ] && args+=(--start "$start")
  mkdir -p "$work/$name.data"
  "$native" --headless --log-level off --data-dir "$work/$name.data" --trace-out "$work/$name.native.csv" "${args[@]}"

  query=$(python3 - "$start" "$frames" "$probes" "$work/$name.input" <<'PY'
import sys, urllib.parse
start, frames, probes, script = sys.argv[1:]
q = [("seed", "7"), ("frames", frames), ("trace", probes), ("input", open(script).read())]
if start:
    q.append(("start", start))
print(urllib.parse.urlencode(q, quote_via=urllib.parse.quote))
PY
)
  printf '%s' "$query" >"$work/$name.query"
  why=""
  drive "http://127.0.0.1:$port/index.html?$query" 1024x768 "$work/$name.web" 2>"$work/$name.log" ||
    why="$(tail -n 5 "$work/$name.log")"
  [ -n "$why" ] || why=$(python3 "$here/page_check.py" "$work/$name.web.json" "$work/$name.web.csv" \
    "$work/$name.native.csv" "$work/$name.web.png")
  if [ -z "$why" ]; then
    passed=$((passed + 1))
    echo "web: $name: $frames frames, the same trace ($(wc -c <"$work/$name.native.csv") bytes), a picture drawn"
  else
    failed=$((failed + 1))
    echo "web: $name FAILED: $why"
  fi
  # Kept where a person can look at them.
  cp -f "$work/$name.web.png" "$shots/$name.png" 2>/dev/null || true
done

# The same cases in Firefox ESR, in a window under Xvfb (headless Firefox has no WebGL),
# driven through WebDriver BiDi (firefox_page.js), against the same native traces.
firefox_port=$((port + 100))
for c in "${cases[@]}"; do
  IFS='|' read -r name _ frames _ _ <<<"$c"
  why=""
  xvfb-run -a -s "-screen 0 1280x1024x24" node "$here/firefox_page.js" \
    "http://127.0.0.1:$port/index.html?$(cat "$work/$name.query")" 1024x768 "$work/$name.firefox" "$firefox_port" \
    -- firefox-esr 2>"$work/$name.firefox.log" || why="$(tail -n 5 "$work/$name.firefox.log")"
  [ -n "$why" ] || why=$(python3 "$here/page_check.py" "$work/$name.firefox.json" "$work/$name.firefox.csv" \
    "$work/$name.native.csv" "$work/$name.firefox.png")
  if [ -z "$why" ]; then
    passed=$((passed + 1))
    echo "web: firefox: $name: $frames frames, the same trace ($(wc -c <"$work/$name.native.csv") bytes), a picture drawn"
  else
    failed=$((failed + 1))
    echo "web: firefox: $name FAILED: $why"
  fi
  cp -f "$work/$name.firefox.png" "$shots/$name.firefox.png" 2>/dev/null || true
done

# A first visit on a phone (844 x 390 at a pixel ratio of 3, a new profile): every byte the
# network brings, the page's and its service worker's, within the download budget; the
# page takes the double-size pictures and draws at no more than their scale.
budget=10000000
visit="http://127.0.0.1:$port/index.html"
if node "$here/first_visit.js" "$visit" "$work/visit.json" -- chromium "${chrome_flags[@]}" \
  --user-data-dir="$(mktemp -d "$work/profile.XXXXXX")" 2>"$work/visit.log"; then
  why=$(python3 - "$work/visit.json" "$budget" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
budget = int(sys.argv[2])
problems = []
total = r["pageBytes"] + r["workerBytes"]
if total > budget:
    problems.append("a first visit fetched %d bytes (page %d, service worker %d), over the budget of %d"
                    % (total, r["pageBytes"], r["workerBytes"], budget))
if r["packages"] != ["brunt-data-common", "brunt-data-x2"]:
    problems.append("the phone took the data packages %s" % r["packages"])
w, h = r["canvas"]
if min(w / 512, h / 384) > 2.01:
    problems.append("the phone draws at %d x %d, past the double art's scale of 2" % (w, h))
fetched = [f["url"].rsplit("/", 1)[-1] for f in r["files"] if f["by"] == "page"]
for name in ("brunt-data-plain.data",):
    if name in fetched:
        problems.append("the page fetched %s, which this device does not need" % name)
print("; ".join(problems))
PY
)
else
  why="the first visit could not be driven: $(tail -n 3 "$work/visit.log")"
fi
if [ -z "$why" ]; then
  passed=$((passed + 1))
  echo "web: first visit on a phone: $(python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print("%d bytes from the page, %d from its service worker, drawing %dx%d" % (r["pageBytes"], r["workerBytes"], r["canvas"][0], r["canvas"][1]))' "$work/visit.json"), within $budget"
else
  failed=$((failed + 1))
  echo "web: first visit on a phone FAILED: $why"
fi

# The page as a phone meets it (phone emulation, touch, no autoplay override): two visits on
# one profile, sound at the first tap, offline, installable, a full storage, upright, no WebGL.
node "$here/phone_check.js" "http://127.0.0.1:$port/" "$work" "$shots" -- chromium \
  "${chrome_flags[@]/--autoplay-policy=no-user-gesture-required/--no-default-browser-check}" >"$work/phone.log" 2>&1 || true
cat "$work/phone.log"
passed=$((passed + $(grep -c '^phone: [a-z_]*: ' "$work/phone.log" || true)))
failed=$((failed + $(grep -c '^phone: [a-z_]* FAILED' "$work/phone.log" || true)))
if ! grep -q '^phone: ' "$work/phone.log"; then
  failed=$((failed + 1))
  echo "web: the phone cases did not run: $(tail -n 3 "$work/phone.log")"
fi

# The figures (not a check): the size of what a player downloads, and on this machine the
# time from the start of the page to its first frame and what a frame of a run costs.
echo "== figures"
# What the phone's first visit fetched, file by file, and what a server that compresses
# would have sent (gzip -9 of each file); then the same visit on a throttled network
# (9 Mbit/s, 150 ms latency): the time to the first frame.
if [ -f "$work/visit.json" ]; then
  python3 - "$work/visit.json" "$site" <<'PY'
import gzip, json, os, sys, urllib.parse
r = json.load(open(sys.argv[1]))
site = sys.argv[2]
plain, zipped = {"page": 0, "worker": 0}, {"page": 0, "worker": 0}
for f in r["files"]:
    name = urllib.parse.urlparse(f["url"]).path.lstrip("/") or "index.html"
    path = os.path.join(site, name)
    z = len(gzip.compress(open(path, "rb").read(), 9)) if os.path.isfile(path) and f["bytes"] else f["bytes"]
    plain[f["by"]] += f["bytes"]
    zipped[f["by"]] += z
    print("web: first visit: %-26s %9d bytes (gzip %9d) by the %s" % (name, f["bytes"], z, f["by"]))
print("web: first visit: the page %d bytes (%d with a gzip server), its service worker %d (%d); %d in all (%d)"
      % (plain["page"], zipped["page"], plain["worker"], zipped["worker"], sum(plain.values()), sum(zipped.values())))
PY
fi
if node "$here/first_visit.js" "$visit" "$work/slow.json" --throttle 9000 150 -- chromium "${chrome_flags[@]}" \
  --user-data-dir="$(mktemp -d "$work/profile.XXXXXX")" 2>"$work/slow.log"; then
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print("web: first visit at 9 Mbit/s and 150 ms: first frame %.1f s after the page started (%d bytes before it settled)" % (r["firstFrameMs"] / 1000, r["pageBytes"] + r["workerBytes"]))' "$work/slow.json"
else
  echo "web: no throttled figure ($(tail -n 1 "$work/slow.log"))"
fi
query="seed=7&start=route66&frames=600&input=$(python3 -c 'import urllib.parse; print(urllib.parse.quote("30 press btJump\n90 key Right\n"))')"
for size in 1024x768 1280x720; do
  if drive "http://127.0.0.1:$port/index.html?$query" "$size" "$work/figures" 2>"$work/figures.log"; then
    python3 - "$work/figures.json" "$size" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
ms = sorted(r["frameMs"])
q = lambda f: ms[min(len(ms) - 1, int(f * len(ms)))]
print("web: %s: first frame %.0f ms after the page started; a frame of Road 66 computes and draws in %.2f ms "
      "(median; 95%% within %.2f ms, slowest %.2f ms) over %d frames"
      % (sys.argv[2], r["firstFrameMs"], q(0.5), q(0.95), ms[-1], len(ms)))
PY
  else
    echo "web: $size: no figures ($(tail -n 1 "$work/figures.log"))"
  fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
