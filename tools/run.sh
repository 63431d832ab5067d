#!/usr/bin/env bash
# Builds and starts the game. Without a display it says so and runs the headless autoplay demo.
# Arguments go to the game (for example --size 1920 1080, or --duration S for the demo).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/release_options.sh"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/release" "${release_options[@]}" >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target skyramp
game="$root/build/release/src/skyramp"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; running the headless autoplay demo instead"
  exec "$game" --headless --autoplay "$@"
fi
exec "$game" "$@"
