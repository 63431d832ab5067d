#!/usr/bin/env bash
# Makes everything the browser build needs and prints the library prefix's folder on its last line:
# installs emscripten, chromium and its driver when missing, the pinned test driver of tools/web
# from npm, and builds SDL2, SDL2_mixer, Bullet, SQLite, fmt, Dear ImGui, stb and nlohmann-json
# from Debian's source packages with emcc into a prefix kept outside the source tree, one folder
# per set of versions, so a second run costs a moment. The source packages come through a private
# sources list and state folder: the system's apt configuration is never changed.
#
#   bash tools/web_prefix.sh        # SKYRAMP_WEB_CACHE overrides the cache folder
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${SKYRAMP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skyramp-web}"
jobs="${SKYRAMP_WEB_JOBS:-$(nproc)}"
[ "$jobs" -le 8 ] || jobs=8
export NODE_PATH=/usr/share/nodejs  # emcc's own tools live in Debian's module folder
say() { echo "web-prefix: $*" >&2; }

# Debian packages of the web toolchain and tests (the native build's list covers the rest).
tools=(emscripten chromium chromium-driver dpkg-dev tcl xz-utils gzip)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node and npm may come from elsewhere than Debian: only missing commands are installed.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The browser test's driver, pinned by tools/web's lockfile, installed beside the cache.
node_dir="$cache/node-$(cat "$root/tools/web/package.json" "$root/tools/web/package-lock.json" | sha256sum | cut -c1-16)"
if [ ! -f "$node_dir/.done" ]; then
  say "installing the browser test's npm packages"
  rm -rf "$node_dir" && mkdir -p "$node_dir"
  cp "$root/tools/web/package.json" "$root/tools/web/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error >&2)
  touch "$node_dir/.done"
fi
ln -sfn "$node_dir" "$cache/node"

# One source package per library, each at the version of the native build's package of it, so the
# browser runs the same code as the desktop.
declare -A source_of=(
  [libsdl2-dev]=libsdl2 [libsdl2-mixer-dev]=libsdl2-mixer [libbullet-dev]=bullet [libsqlite3-dev]=sqlite3
  [libfmt-dev]=fmtlib [libimgui-dev]=imgui [libstb-dev]=libstb [nlohmann-json3-dev]=nlohmann-json3
)
key="emscripten=$(dpkg-query -W -f='${Version}' emscripten)"
wanted=()
for bin in $(printf '%s\n' "${!source_of[@]}" | sort); do
  version="$(dpkg-query -W -f='${Version}' "$bin" | sed 's/+b[0-9]*$//')"  # a binNMU has no source of its own
  wanted+=("${source_of[$bin]}=$version")
  key+=" ${source_of[$bin]}=$version"
done
# Raise with any change to how the libraries below are built.
key+=" recipe=1"
prefix="$cache/prefix-$(sha256sum <<<"$key" | cut -c1-16)"
if [ -f "$prefix/.done" ]; then
  ln -sfn "$prefix" "$cache/prefix"
  echo "$prefix"
  exit 0
fi
say "building the library prefix for: $key"

# The deb-src twin of every deb entry of the system's sources, read, never changed.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/cache"
rm -f "$apt_dir/sources.list.d/"*
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^deb /deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "Dir::Cache::Archives=$apt_dir/archives" -o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" -qq update >&2

# An interrupted build of the same versions goes on where it stopped.
work="$cache/work-${prefix##*-}"
out="$prefix.partial"
mkdir -p "$work" "$out"/{include,lib}
[ -f "$work/.sources" ] || { (cd "$work" && apt-get "${apt_private[@]}" -qq source "${wanted[@]}" >&2) && touch "$work/.sources"; }
src() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

flags=(-O2 -pthread)
emcmake_build() {  # folder, cmake options...
  local dir="$1"; shift
  [ ! -f "$dir/web-build/.installed" ] || return 0
  emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="${flags[*]}" -DCMAKE_CXX_FLAGS="${flags[*]}" -DCMAKE_INSTALL_PREFIX="$out" "$@" >&2
  cmake --build "$dir/web-build" -j "$jobs" >&2
  cmake --install "$dir/web-build" >&2
  touch "$dir/web-build/.installed"
}

say "SDL2"
emcmake_build "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
say "SDL2_mixer"
emcmake_build "$(src libsdl2-mixer)" -DBUILD_SHARED_LIBS=OFF -DSDL2_DIR="$out/lib/cmake/SDL2" \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_CMD=OFF
say "fmt"
emcmake_build "$(src fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON

# Bullet's unity sources, one library each, as the native package's pkg-config names them.
say "Bullet"
bullet="$(src bullet)"
for lib in LinearMath BulletCollision BulletDynamics; do
  em++ "${flags[@]}" -I"$bullet/src" -c "$bullet/src/bt${lib}All.cpp" -o "$work/$lib.o" &
done
wait
for lib in LinearMath BulletCollision BulletDynamics; do emar rcs "$out/lib/lib$lib.a" "$work/$lib.o"; done
mkdir -p "$out/include/bullet"
(cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$out/include/bullet/" \;)

# SQLite's amalgamation is made by its own configure, then built with the native package's
# options that matter here.
say "SQLite"
sqlite="$(src sqlite3)"
(mkdir -p "$sqlite/web-build" && cd "$sqlite/web-build" && ../configure --disable-tcl >/dev/null &&
  make -j "$jobs" sqlite3.c >/dev/null)
emcc "${flags[@]}" -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5 -DSQLITE_DEFAULT_MEMSTATUS=0 \
  -c "$sqlite/web-build/sqlite3.c" -o "$work/sqlite3.o"
emar rcs "$out/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sqlite/web-build/sqlite3.h" "$sqlite/web-build/sqlite3ext.h" "$out/include/"

# stb is headers; its font rasteriser is compiled once here, as Debian's libstb does.
say "stb, Dear ImGui, nlohmann-json"
stb="$(src libstb)"
mkdir -p "$out/include/stb"
cp "$stb"/*.h "$out/include/stb/"
printf '#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb/stb_rect_pack.h>\n#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n' \
  >"$work/stb.c"
emcc "${flags[@]}" -I"$out/include" -c "$work/stb.c" -o "$work/stb.o"
emar rcs "$out/lib/libstb.a" "$work/stb.o"

imgui="$(src imgui)"
mkdir -p "$out/include/imgui"
cp "$imgui"/*.h "$out/include/imgui/"
imgui_objs=()
for f in imgui imgui_draw imgui_tables imgui_widgets; do
  em++ "${flags[@]}" -I"$imgui" -I"$out/include" -I"$out/include/stb" -c "$imgui/$f.cpp" -o "$work/$f.o" &
  imgui_objs+=("$work/$f.o")
done
wait
emar rcs "$out/lib/libimgui.a" "${imgui_objs[@]}"

cp -r "$(src nlohmann-json3)/single_include/nlohmann" "$out/include/"

echo "$key" >"$out/versions.txt"
rm -rf "$prefix" && mv "$out" "$prefix" && touch "$prefix/.done"
rm -rf "$work"
ln -sfn "$prefix" "$cache/prefix"
say "done: $prefix"
echo "$prefix"
