#!/usr/bin/env bash
# Builds and starts the game. Without a display it says so and runs the headless autoplay demo.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target skyramp
game="$root/build/release/src/app/skyramp"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; running the headless autoplay demo instead"
  exec "$game" --headless --autoplay "$@"
fi
exec "$game" "$@"
