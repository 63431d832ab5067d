#!/usr/bin/env bash
# Builds the browser page into build/web/src (skyramp.html with its .js, .wasm, .worker.js and
# .data): prepares the toolchain and the library prefix first (tools/web_prefix.sh), then builds
# with emcc, ccache when there is one. Prints the page's folder on its last line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${SKYRAMP_WEB_JOBS:-$(nproc)}"
[ "$jobs" -le 8 ] || jobs=8
prefix="$(bash "$root/tools/web_prefix.sh" | tail -1)"
export NODE_PATH=/usr/share/nodejs  # emcc's own tools live in Debian's module folder
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
dir="$root/build/web"
mkdir -p "$dir"
emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/web_toolchain.cmake" -DSKYRAMP_WEB_PREFIX="$prefix" \
  -DSKYRAMP_WERROR=ON "${launcher[@]}" >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log" >&2; exit 1; }
cmake --build "$dir" -j "$jobs" >&2
echo "$dir/src"
