#!/usr/bin/env bash
# The new player's session (tests/e2e/new_player.txt) in the window: it must print exactly what
# the headless run is expected to print, and every screenshot it takes must exist and show more
# than a blank frame. The pictures go to a temporary folder, or to $SKYRAMP_SHOTS_DIR to keep.
set -u
game="$1"
src="$2"
script="$src/tests/e2e/new_player.txt"
expected="$src/tests/e2e/new_player.expected"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

display=()
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run > /dev/null 2>&1; then
    echo "e2e_screenshots: skipped: no display and no xvfb-run"
    exit 0
  fi
  display=(xvfb-run -a -s '-screen 0 1280x720x24')
fi

shots="${SKYRAMP_SHOTS_DIR:-$tmp/shots}"
mkdir -p "$shots" || fail "cannot make $shots"
# The software GL driver keeps allocations until exit in libraries it has unloaded by then.
# Drawing is most of a windowed frame's cost and the screenshots draw their own frames: the run
# draws two frames a second of its five simulated minutes, enough to watch it go by.
# Two cores of a software GL are a machine the game starts cheaper on; a script must print the
# same there too, so the run is held to two cores where taskset can do it.
cores=()
if command -v taskset > /dev/null 2>&1 && taskset -c 0,1 true 2> /dev/null; then cores=(taskset -c 0,1); fi
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ${display[@]+"${display[@]}"} ${cores[@]+"${cores[@]}"} \
  "$game" --profile "$tmp/profile.db" --screenshot-dir "$shots" --draw-every 30 --script "$script" \
  > "$tmp/out" 2> "$tmp/err" || fail "the window run exited $?: $(tail -n 20 "$tmp/err")"

diff -u "$expected" "$tmp/out" > "$tmp/diff" \
  || fail "the window run printed otherwise than the headless one:
$(head -n 40 "$tmp/diff")"

# A blank 1280x720 frame packs into a few KB; any drawn screen takes far more.
min_bytes=40000
count=0
while read -r name; do
  file="$shots/$name"
  [ -f "$file" ] || fail "no screenshot $name"
  bytes="$(stat -c %s "$file")"
  [ "$bytes" -ge "$min_bytes" ] || fail "$name is only $bytes bytes: a blank frame?"
  count=$((count + 1))
done < <(awk '$1 == "screenshot" { print $2 }' "$script")
[ "$count" -gt 0 ] || fail "the script takes no screenshots"
echo "e2e_screenshots: ok ($count screenshots in $shots)"
