#!/usr/bin/env bash
# Measures every figure of the README's performance table in one run on this machine: builds the
# game and the benchmarks (RelWithDebInfo in build/perf), runs each benchmark, times the game's
# start-up and reads its peak memory, then prints the machine line and the table rows in
# markdown. The drawn figures need a display; without one the whole run goes under xvfb-run.
# Takes about three minutes once built. PERF_JOBS sets the build's parallel jobs (default: all
# cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ -z "${SKYRAMP_PERF_READY:-}" ]; then
  bash "$root/tools/setup.sh"
  if [ -z "${DISPLAY:-}" ]; then
    # -noreset: the server would otherwise restart, refusing connections, whenever the last
    # window of one run closes just before the next run opens its own.
    exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" env SKYRAMP_PERF_READY=1 bash "${BASH_SOURCE[0]}" "$@"
  fi
fi

build="$root/build/perf"
out="$build/perf-results"
game="$build/src/skyramp"
benches=()
for f in "$root"/bench/*_bench.cpp; do benches+=("$(basename "$f" .cpp)"); done

note() { echo "perf: $*" >&2; }

note "building (RelWithDebInfo, $build)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${PERF_JOBS:-$(nproc)}" --target skyramp gl_floor "${benches[@]}" >/dev/null
rm -rf "$out"
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_STATE_HOME="$scratch/state"  # the runs' log files, away from the player's own

load_at_start="$(cut -d' ' -f1-3 /proc/loadavg)"

# --- helpers ------------------------------------------------------------------------------

run_bench() {
  local name="$1"
  shift
  note "running $name"
  "$build/bench/$name" --benchmark_out="$out/$name.csv" --benchmark_out_format=csv "$@" >"$out/$name.txt" 2>&1 ||
    note "$name failed, see $out/$name.txt"
}

# field CSV NAME COLUMN: the column of the first row whose name matches NAME, a regular
# expression, or an exact name after "=".
field() {
  [ -f "$1" ] || return 0
  awk -F, -v pat="$2" -v want="$3" '
    /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; started = 1; next }
    started {
      n = $1; gsub(/"/, "", n)
      if (substr(pat, 1, 1) == "=" ? n == substr(pat, 2) : n ~ pat) { print $(col[want]); exit }
    }' "$1"
}

# human VALUE UNIT: three significant digits in the unit that fits (ns, µs, ms, s).
human() {
  awk -v v="$1" -v u="$2" 'BEGIN {
    scale["ns"] = 1; scale["us"] = 1e3; scale["ms"] = 1e6; scale["s"] = 1e9
    ns = v * scale[u]
    if (ns < 1e3) { x = ns; s = "ns" } else if (ns < 1e6) { x = ns / 1e3; s = "µs" }
    else if (ns < 1e9) { x = ns / 1e6; s = "ms" } else { x = ns / 1e9; s = "s" }
    f = x >= 100 ? "%.0f %s" : x >= 10 ? "%.1f %s" : "%.2f %s"
    printf f, x, s }'
}

# time CSV NAME_REGEX [real_time|cpu_time]
time_of() {
  local csv="$1" pat="$2" col="${3:-real_time}" v unit
  v="$(field "$csv" "$pat" "$col")"
  unit="$(field "$csv" "$pat" time_unit)"
  if [ -z "$v" ]; then echo "n/a"; else human "$v" "$unit"; fi
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

rows=()
row() { rows+=("| $1 | $2 | $3 |"); }
# The game beside the least this machine can do for the same thing, from the same run.
pairs=()
pair() { pairs+=("| $1 | $2 | $3 | $(awk -v a="$4" -v b="$5" 'BEGIN { if (a == "" || b == "" || b == 0) print "n/a"; else printf "%.2fx", a / b }') |"); }
# value CSV NAME_REGEX: a time in microseconds, for ratios.
us_of() {
  local v unit
  v="$(field "$1" "$2" "${3:-real_time}")"
  unit="$(field "$1" "$2" time_unit)"
  [ -n "$v" ] && awk -v v="$v" -v u="$unit" 'BEGIN { s["ns"] = 0.001; s["us"] = 1; s["ms"] = 1000; s["s"] = 1e6; print v * s[u] }'
}

# --- start-up: five runs each, the median; the first window run also names the GL driver ----

note "timing start-up"
profile="$scratch/profile.db"  # a real profile file: made by the first run, reused after
for _ in 1 2 3 4 5; do
  "$game" --verbose --profile "$profile" --duration 0 >/dev/null 2>>"$out/startup-window.log" || true
  "$game" --verbose --headless --profile "$profile" --scene Splash --duration 0 >/dev/null \
    2>>"$out/startup-headless.log" || true
  "$game" --verbose --headless --profile "$profile" --duration 0 >/dev/null 2>>"$out/startup-demo.log" || true
  start="$(now_ms)"
  "$game" --help >/dev/null
  echo $(($(now_ms) - start)) >>"$out/startup-help.txt"
  "$build/bench/gl_floor" >/dev/null 2>>"$out/startup-floor.log" || true
done
first_ms() { grep -o "$1 [0-9]* ms" "$2" | grep -o '[0-9][0-9]*' | median | sed 's/^[0-9]*$/& ms/'; }
window_ms="$(first_ms 'first frame drawn' "$out/startup-window.log")"
headless_ms="$(first_ms 'first headless frame done' "$out/startup-headless.log")"
demo_ms="$(first_ms 'first headless frame done' "$out/startup-demo.log")"
help_ms="$(median <"$out/startup-help.txt") ms"
floor_ms="$(first_ms 'first frame drawn' "$out/startup-floor.log")"
gl="$(grep -m1 -o 'OpenGL .*' "$out/startup-window.log" || true)"
num() { echo "${1%% *}"; }
pair "window start-up to the first drawn frame (Splash)" "$window_ms" \
  "$floor_ms: \`bench/gl_floor\` (SDL2 + GLEW + GL 3.3 window, one clear and swap)" "$(num "$window_ms")" "$(num "$floor_ms")"
pair "headless start-up to the first frame (Splash)" "$headless_ms" "$help_ms: \`skyramp --help\`" \
  "$(num "$headless_ms")" "$(num "$help_ms")"
row "start-up to the first drawn frame, window (Splash)" "$window_ms" "\`tools/perf.sh\` (game log)"
row "start-up to the first frame, headless: Splash / the autoplay demo's level" "$headless_ms / $demo_ms" \
  "\`tools/perf.sh\` (game log)"
row "program load and exit (\`skyramp --help\`)" "$help_ms" "\`tools/perf.sh\`"

# --- benchmarks -----------------------------------------------------------------------------

run_bench scene_load_bench
csv="$out/scene_load_bench.csv"
for scene in Splash Main ModeSelection LevelSelction FreeMode LevelSelctionImpossibe LevelsScene ImpossibleStunts \
  VehicalSelection; do
  headless="$(time_of "$csv" "^BM_SceneLoad/headless/$scene/.*_median\$")"
  window="$(time_of "$csv" "^BM_SceneLoad/window/$scene/.*_median\$")"
  row "load of \`$scene\` to the end of its first frame: headless / window" "$headless / $window" \
    "\`scene_load_bench\`"
done

run_bench level_frame_bench
csv="$out/level_frame_bench.csv"
# The name up to its first "/": "BM_RacingLevelFrame" alone would also match its ghost variant.
level() { time_of "$csv" "^BM_$1/.*_median\$"; }
row "headless level frame (physics, all components, car driving, no drawing): racing 15 / stunt 15" \
  "$(level RacingLevelFrame) / $(level StuntLevelFrame)" "\`level_frame_bench\`"
row "the same frame with the ghost of the best run recorded and replayed: racing 15 / stunt 15" \
  "$(level RacingLevelFrameWithGhost) / $(level StuntLevelFrameWithGhost)" \
  "\`level_frame_bench\` (\`...WithGhost\`)"
for family in Racing Stunt; do
  pair "headless level frame, ${family,,} 15" "$(level ${family}LevelFrame)" \
    "$(level ${family}LevelTwoPhysicsSteps): its two physics steps alone" \
    "$(us_of "$csv" "^BM_${family}LevelFrame/.*_median\$")" "$(us_of "$csv" "^BM_${family}LevelTwoPhysicsSteps/.*_median\$")"
done

run_bench menu_frame_bench
csv="$out/menu_frame_bench.csv"
row "headless menu frame: level selection / main screen / garage" \
  "$(time_of "$csv" '^BM_MenuFrame_LevelSelction.*_median$') / $(time_of "$csv" '^BM_MenuFrame_Main.*_median$') / $(time_of "$csv" '^BM_MenuFrame_Garage.*_median$')" \
  "\`menu_frame_bench\`"
for screen in Main Garage; do
  pair "headless frame of the $([ $screen = Main ] && echo "main screen" || echo garage)" \
    "$(time_of "$csv" "^BM_MenuFrame_$screen.*_median\$")" \
    "$(time_of "$csv" '^BM_MenuFrame_LevelSelction.*_median$'): the level selection's" \
    "$(us_of "$csv" "^BM_MenuFrame_$screen.*_median\$")" "$(us_of "$csv" '^BM_MenuFrame_LevelSelction.*_median$')"
done

run_bench render_bench
csv="$out/render_bench.csv"
fps() {
  awk -v v="$(field "$csv" "^drawnFrame/preset:$1/" fps)" 'BEGIN { if (v == "") print "n/a"; else printf "%.0f", v }'
}
frame() { time_of "$csv" "^drawnFrame/preset:$1/"; }
items="$(field "$csv" '^drawnFrame/preset:1/' items)"
row "drawn game frame of racing level 1 at 1280x720 (autopilot, HUD, ${items:-?} draw items): preset 1 / 3 / 5" \
  "$(fps 1) / $(fps 3) / $(fps 5) fps ($(frame 1) / $(frame 3) / $(frame 5))" "\`render_bench\`"
quad_ms="$("$build/bench/gl_floor" --quad-frames 300 2>/dev/null | grep -o '[0-9.]* ms' | head -1 | cut -d' ' -f1 || true)"
pair "drawn frame a new player gets (saved \"Quality\" 1: preset 3), racing level 1, 1280x720" \
  "$(frame 3) ($(fps 3) fps)" "${quad_ms:-n/a} ms: \`bench/gl_floor --quad-frames\` (one full-screen textured quad)" \
  "$(us_of "$csv" '^drawnFrame/preset:3/')" "$(awk -v m="$quad_ms" 'BEGIN { if (m != "") print m * 1000 }')"

# --- two cores: what a modest laptop or a small virtual machine gets -------------------------
# The same software renderer held to cores 0 and 1 with two raster threads. Each drawn screen is
# set beside one full-screen textured quad on the same two cores, by the CPU time of the whole
# process a frame (the renderer's threads included: steadier than wall time on a busy machine)
# and by the median frame's wall time.
two=(taskset -c 0,1 env LP_NUM_THREADS=2)
note "running screen_frame_bench on two cores"
"${two[@]}" "$build/bench/screen_frame_bench" --benchmark_out="$out/screen_frame_bench.csv" \
  --benchmark_out_format=csv >"$out/screen_frame_bench.txt" 2>&1 || note "screen_frame_bench failed, see $out/screen_frame_bench.txt"
"${two[@]}" "$build/bench/gl_floor" --quad-frames 300 >"$out/quad-two-cores.txt" 2>/dev/null || true
quad2_ms="$(grep -o '[0-9.]* ms,' "$out/quad-two-cores.txt" | cut -d' ' -f1 || true)"
quad2_cpu="$(grep -o '[0-9.]* ms CPU' "$out/quad-two-cores.txt" | cut -d' ' -f1 || true)"
csv="$out/screen_frame_bench.csv"
counter() { field "$csv" "^BM_$1/" "$2"; }
ms2() { awk -v v="$1" 'BEGIN { if (v == "") print "n/a"; else printf "%.1f ms", v }'; }
for screen in "DrivingRacing1:driving racing 1" "DrivingStunt1:driving stunt 1" "MainScreen:the main screen" \
  "Garage:the garage" "LevelSelection:the racing level selection" "FinishPanel:the finish panel"; do
  name="${screen%%:*}" label="${screen#*:}"
  pair "two cores, $label (preset 3): CPU a frame" "$(ms2 "$(counter "$name" cpu_ms)")" \
    "$(ms2 "$quad2_cpu"): one textured quad, CPU a frame" "$(counter "$name" cpu_ms)" "$quad2_cpu"
  pair "two cores, $label (preset 3): median / 95th percentile frame" \
    "$(ms2 "$(counter "$name" p50_ms)") / $(ms2 "$(counter "$name" p95_ms)")" \
    "$(ms2 "$quad2_ms"): one textured quad, median frame" "$(counter "$name" p50_ms)" "$quad2_ms"
done

# cores WINDOW_SECONDS ARGS...: the game in its window on two cores; the share of one core it uses
# from the 6th second for WINDOW_SECONDS, and the frames it ran.
cores() {
  local span="$1" pid t0 t1
  shift
  "${two[@]}" "$game" --verbose --profile :memory: --duration $((span + 8)) "$@" >/dev/null 2>"$scratch/cores.log" &
  pid=$!
  sleep 6
  t0="$(awk '{ print $14 + $15 }' "/proc/$pid/stat")"
  sleep "$span"
  t1="$(awk '{ print $14 + $15 }' "/proc/$pid/stat")"
  wait "$pid" || true
  awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$span" 'BEGIN { printf "%.3f", (b - a) / hz / s }'
}
note "measuring CPU at rest and while driving, on two cores"
rest="$(cores 10 --scene Main)"
pair "two cores, at rest on the main screen: cores in use" "$rest" "0.25: the target (a quarter of one core)" "$rest" 0.25
drive="$(cores 10 --autoplay)"
frames="$(grep -o 'ran [0-9]* frames' "$scratch/cores.log" | grep -o '[0-9]*' || true)"
pair "two cores, driving racing 1 under the autopilot (frame cap 60; ${frames:-?} frames over the run): cores in use" \
  "$drive" "1.5: the target" "$drive" 1.5

run_bench frame_bench
row "frame of the loop, 1000 objects updating + 200 pending deferred calls" \
  "$(time_of "$out/frame_bench.csv" '^BM_FrameWith1000ObjectsAnd200Invokes$')" "\`frame_bench\`"

run_bench physics_bench
csv="$out/physics_bench.csv"
row "one physics step (1/120 s) with a car on a 50-piece track and 40 triggers, at 150 / 600 km/h" \
  "$(time_of "$csv" '^BM_FixedStepCarAt150.*_median$') / $(time_of "$csv" '^BM_FixedStepCarAt600.*_median$')" \
  "\`physics_bench\`"

run_bench prefs_bench
csv="$out/prefs_bench.csv"
sqlite_set="$(field "$csv" '^BM_SqliteSet$' real_time)"
file_set="$(field "$csv" '^BM_WholeFileRewriteSet/fsync:0$' real_time)"
file_sync="$(field "$csv" '^BM_WholeFileRewriteSet/fsync:1$' real_time)"
row "PrefStore set, SQLite (committed, WAL)" \
  "$(time_of "$csv" '^BM_SqliteSet$') ($(time_of "$csv" '^BM_SqliteSet$' cpu_time) CPU)" "\`prefs_bench\`"
row "PrefStore get, SQLite-backed (served from the cache)" "$(time_of "$csv" '^BM_SqliteGet$')" "\`prefs_bench\`"
row "PrefStore set / get, in memory" \
  "$(time_of "$csv" '^BM_MemorySet$') / $(time_of "$csv" '^BM_MemoryGet$')" "\`prefs_bench\`"
row "the mobile-store alternative: rewrite a 400-key file + rename per set" \
  "$(time_of "$csv" '^BM_WholeFileRewriteSet/fsync:0$') ($(time_of "$csv" '^BM_WholeFileRewriteSet/fsync:1$') with fsync)" \
  "\`prefs_bench\`"
if [ -n "$(field "$csv" '=BM_SqliteFrameBatched/sets:6' real_time)" ]; then
  row "PrefStore, a frame's six sets (an upgrade step): one batch / each committed alone" \
    "$(time_of "$csv" '=BM_SqliteFrameBatched/sets:6') / $(time_of "$csv" '=BM_SqliteFrameUnbatched/sets:6')" \
    "\`prefs_bench\`"
  row "PrefStore batch of one set / an empty batch" \
    "$(time_of "$csv" '=BM_SqliteFrameBatched/sets:1') / $(time_of "$csv" '=BM_SqliteFrameBatched/sets:0')" \
    "\`prefs_bench\`"
fi
# Figures added to the bench later still come out of this run, under their benchmark names.
while IFS= read -r name; do
  row "\`$name\`" "$(time_of "$csv" "=$name") ($(time_of "$csv" "=$name" cpu_time) CPU)" "\`prefs_bench\`"
done < <([ -f "$csv" ] && awk -F, '/^name,/ { s = 1; next } s { n = $1; gsub(/"/, "", n); print n }' "$csv" |
  grep -v -E '^(BM_SqliteSet|BM_SqliteGet|BM_MemorySet|BM_MemoryGet|BM_WholeFileRewriteSet/fsync:[01])$|_(mean|stddev|cv)$' |
  grep -v -E '^BM_SqliteFrame(Batched/sets:[016]|Unbatched/sets:6)$')

run_bench audio_bench
row "synthesising every sound clip but the music loop, side by side (the splash waits for none: each is made when a scene first asks, the music on a thread of its own)" \
  "$(time_of "$out/audio_bench.csv" '^BM_SynthesizeSoundBank')" "\`audio_bench\`"

# --- peak memory: the headless autoplay demo to the finish; the window driving a level -------

note "measuring peak memory"
/usr/bin/time -f "%e %U %S %M" -o "$out/time-headless.txt" "$game" --headless --profile :memory: >/dev/null 2>"$out/rss-headless.log"
awk '{ print $4 }' "$out/time-headless.txt" >"$out/rss-headless.txt"
read -r wall user sys _ <"$out/time-headless.txt"
pair "wall time of the headless autoplay demo (a whole level)" "$wall s" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }') s: its CPU time" \
  "$wall" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
/usr/bin/time -f %M -o "$out/rss-window.txt" "$game" --autoplay --profile :memory: --duration 20 \
  >/dev/null 2>"$out/rss-window.log"
mib() { awk -v k="$(tail -1 "$1")" 'BEGIN { printf "%.0f MiB", k / 1024 }'; }
pair "peak memory of the headless autoplay demo" "$(mib "$out/rss-headless.txt")" "32 MiB: the budget" \
  "$(tail -1 "$out/rss-headless.txt")" 32768
row "peak memory (max RSS): headless autoplay demo to the finish / window, 20 s of a level under autopilot" \
  "$(mib "$out/rss-headless.txt") / $(mib "$out/rss-window.txt")" "\`tools/perf.sh\`"

# --- report ---------------------------------------------------------------------------------

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
if command -v glxinfo >/dev/null; then
  gl="$(glxinfo -B 2>/dev/null | grep -E 'OpenGL (renderer|version) string' | cut -d: -f2- | sed 's/^ *//' | paste -sd ';')"
fi
echo
echo "Measured $(date -u +%Y-%m-%d) on ${cpu:-an unknown CPU}, $(nproc) cores, load average" \
  "$load_at_start at the start; ${gl:-no GL renderer found}. RelWithDebInfo, Google Benchmark medians."
echo
echo "| figure | value | benchmark |"
echo "| --- | --- | --- |"
printf '%s\n' "${rows[@]}"
echo
echo "| figure | game | floor in the same run | ratio |"
echo "| --- | --- | --- | --- |"
printf '%s\n' "${pairs[@]}"
echo
if [ -n "$sqlite_set" ] && [ -n "$file_set" ] && [ -n "$file_sync" ]; then
  echo "A committed PrefStore set is about $(ratio "$file_set" "$sqlite_set")x cheaper than rewriting the whole" \
    "preference file ($(ratio "$file_sync" "$sqlite_set")x against a synchronous commit), measured side by side in" \
    "the same run."
fi
note "raw results in $out"
