#!/usr/bin/env bash
# Builds every target with warnings as errors for each compiler and build type a packager may
# pick (Debug, Release, RelWithDebInfo, MinSizeRel and none), each in build/matrix/COMPILER-TYPE,
# and prints one line per combination. Not part of tools/test.sh: ten full builds take a while.
#   bash tools/build_matrix.sh [gcc|clang ...]      MATRIX_TYPES="Release MinSizeRel" limits the types
# MATRIX_JOBS sets the parallel jobs (default: all cores). A build that passes is deleted (the ten
# take some 15 GB; ccache keeps a rerun quick) unless MATRIX_KEEP=1.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(gcc clang)
read -r -a types <<<"${MATRIX_TYPES:-Debug Release RelWithDebInfo MinSizeRel None}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
declare -A cc=([gcc]=gcc [clang]=clang) cxx=([gcc]=g++ [clang]=clang++)
failed=0
for compiler in "${compilers[@]}"; do
  for type in "${types[@]}"; do
    dir="$root/build/matrix/$compiler-$type"
    log="$dir.log"
    build_type="$type"
    [ "$type" = None ] && build_type=""
    mkdir -p "$dir"
    if cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_C_COMPILER="${cc[$compiler]}" \
         -DCMAKE_CXX_COMPILER="${cxx[$compiler]}" -DSKYRAMP_WERROR=ON "${launcher[@]}" >"$log" 2>&1 &&
       cmake --build "$dir" -j "${MATRIX_JOBS:-$(nproc)}" -- -k 0 >>"$log" 2>&1; then
      echo "matrix: $compiler $type: ok"
      [ "${MATRIX_KEEP:-0}" = 1 ] || rm -rf "$dir"
    else
      echo "matrix: $compiler $type: FAILED (see $log)"
      grep -E "(error|warning):" "$log" | sort | uniq -c | head -n 40
      failed=1
    fi
  done
done
exit $failed
