#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (cmake -DSKYRAMP_FUZZ=ON) for a fixed time, each on a
# fresh copy of its corpus under the build folder, so the committed corpus is never written.
# Fails when a target finds a crash, a hang, a huge allocation or a sanitizer report; the input
# that did it is kept beside the copy.
#   fuzz/run_bounded.sh BUILD_DIR [SECONDS_EACH] [PARALLEL]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-15}"
parallel="${3:-$(nproc)}"
runs="$build/fuzz-runs"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

run_one() {
  local name="$1" dir="$runs/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -r "$here/corpus/$name" "$dir/corpus"
  local dict=()
  case "$name" in
    script) dict=(-dict="$here/dict/script.dict") ;;
    hex_color) ;;
    *) dict=(-dict="$here/dict/json.dict") ;;
  esac
  if "$build/fuzz/fuzz_$name" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" >"$dir/log.txt" 2>&1; then
    local runs_done
    runs_done="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log.txt" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz $name: ok, $runs_done inputs in ${seconds} s, corpus $(ls "$dir/corpus" | wc -l) files"
  else
    local input
    input="$(ls "$dir" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' | head -1 || true)"
    echo "fuzz $name: FAILED; log $dir/log.txt; replay: $build/fuzz/fuzz_$name $dir/$input"
    tail -n 40 "$dir/log.txt"
    return 1
  fi
}

mkdir -p "$runs"
targets=()
for dir in "$here"/corpus/*/; do targets+=("$(basename "$dir")"); done
failed=0
active=0
for name in "${targets[@]}"; do
  run_one "$name" &
  active=$((active + 1))
  if [ "$active" -ge "$parallel" ]; then
    wait -n || failed=1
    active=$((active - 1))
  fi
done
while [ "$active" -gt 0 ]; do
  wait -n || failed=1
  active=$((active - 1))
done
exit "$failed"
