#!/usr/bin/env bash
# Builds and runs every test: the normal build, the run command as a new user starts it, then
# the ASan+UBSan build, the ThreadSanitizer stage, then a bounded run of the fuzz targets. Each stage is one function
# called at the bottom.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/release_options.sh"
bash "$root/tools/setup.sh"
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

release_stage() {
  echo "== release build =="
  run_suite "$root/build/release" "${release_options[@]}"
}

# tools/run.sh from a clean environment (no display, a new player's home) must play the headless
# demo to the end of its level; it reuses build/release, so this costs seconds.
run_command_stage() {
  echo "== run command (no display) =="
  local home out
  home="$(mktemp -d)"
  out="$(cd "$home" && env -i PATH="$PATH" HOME="$home" bash "$root/tools/run.sh" 2>&1)" || {
    echo "$out"; echo "test: tools/run.sh failed"; rm -rf "$home"; return 1; }
  rm -rf "$home"
  if ! grep -q "autoplay demo: finished the level" <<<"$out"; then
    echo "$out"; echo "test: tools/run.sh did not finish the demo level"; return 1
  fi
  grep "autoplay demo:" <<<"$out"
}

# The browser build: the page built with emscripten (its libraries come from a cache outside the
# tree, built once from Debian's source packages), the headless demo under Node against the
# native one, and the page in headless Chromium (tools/web_test.sh).
web_stage() {
  echo "== web build (emscripten, Node, headless Chromium) =="
  bash "$root/tools/web_test.sh"
}

sanitizer_stage() {
  echo "== sanitizer build (ASan+UBSan) =="
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_suite "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DSKYRAMP_SANITIZE=ON -DSKYRAMP_WERROR=ON
}

# ThreadSanitizer over the code that runs threads: the engine, platform and game test programs
# and one headless playthrough, and only the targets they need are built. The suppressions name
# Mesa's software GL driver alone; a report from our own code fails the stage.
tsan_stage() {
  echo "== thread sanitizer (engine, platform and game tests, a headless playthrough) =="
  local dir="$root/build/tsan" targets
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYRAMP_TSAN=ON -DSKYRAMP_BENCH=OFF \
    >/dev/null
  targets="$(cmake --build "$dir" --target help | sed -n 's/^\(test_\(engine\|platform\|game\)_[a-z_]*\):.*/\1/p')"
  # shellcheck disable=SC2086
  cmake --build "$dir" -j "$jobs" --target skyramp $targets
  export TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tools/tsan.supp"
  printf '%s\n' $targets | xargs -P "$jobs" -I{} sh -c \
    '"$1/tests/$2" --gtest_brief=1 >"$1/tests/$2.log" 2>&1 || { tail -60 "$1/tests/$2.log"; echo "tsan: $2 failed"; exit 255; }' \
    _ "$dir" {}
  "$dir/src/skyramp" --headless --profile :memory: 2>&1 | grep "autoplay demo:"
  unset TSAN_OPTIONS
}

# Only the fuzz targets are built (clang, libFuzzer, ASan+UBSan); each runs a few seconds on a
# copy of its corpus, and a crash, hang or sanitizer report fails the command.
fuzz_stage() {
  echo "== fuzz (bounded) =="
  cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DSKYRAMP_FUZZ=ON -DSKYRAMP_WERROR=ON >/dev/null
  cmake --build "$root/build/fuzz" -j "$jobs" --target fuzz_all
  bash "$root/fuzz/run_bounded.sh" "$root/build/fuzz" 15
}

release_stage
run_command_stage
web_stage
sanitizer_stage
tsan_stage
fuzz_stage
