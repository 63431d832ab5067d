#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the ASan+UBSan build, then a bounded run
# of the fuzz targets.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

echo "== release build =="
run_suite "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build (ASan+UBSan) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DSKYRAMP_SANITIZE=ON
echo "== fuzz (bounded) =="
# Only the fuzz targets are built (clang, libFuzzer, ASan+UBSan); each runs a few seconds on a
# copy of its corpus, and a crash, hang or sanitizer report fails the command.
cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSKYRAMP_FUZZ=ON >/dev/null
cmake --build "$root/build/fuzz" -j "$jobs" --target fuzz_all
bash "$root/fuzz/run_bounded.sh" "$root/build/fuzz" 15
