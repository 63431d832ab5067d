#!/usr/bin/env bash
# The browser build's tests, in one go: builds the page (tools/web_build.sh), plays the headless
# demo under Node and holds its level time and frame count to the native build's
# (build/release/src/skyramp, built first), then drives the page in headless Chromium
# (tools/web/page_test.js; its screenshots and figures land in build/web/page_test), and prints
# the page's sizes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${SKYRAMP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skyramp-web}"
page="$(bash "$root/tools/web_build.sh" | tail -1)"
native_game="$root/build/release/src/skyramp"
[ -x "$native_game" ] || { echo "web-test: build the native game first ($native_game)"; exit 1; }

demo_lines() { grep -E '^(autoplay demo:|ran [0-9]+ frames)' || true; }
native="$("$native_game" --headless --profile :memory: --verbose 2>&1 | demo_lines)"
web="$(cd "$page" && node --no-experimental-fetch skyramp.js --headless --profile :memory: --assets /assets --verbose 2>&1 |
  demo_lines)"
if [ -z "$web" ] || [ "$native" != "$web" ]; then
  printf 'native:\n%s\nunder Node:\n%s\n' "$native" "$web"
  echo "web-test: the headless demo under Node does not match the native one"
  exit 1
fi
echo "web-test: the headless demo under Node matches the native build: $(tr '\n' ' ' <<<"$web")"

NODE_PATH="$cache/node/node_modules" node "$root/tools/web/page_test.js" "$page" "$root/build/web/page_test"


# The same picture as the desktop: the main screen at the same size, drawn natively under Xvfb,
# differs from the browser's by less than 3% (root mean square over all pixels and channels).
out="$root/build/web/page_test"
xvfb-run -a -s "-screen 0 1280x720x24" "$native_game" --profile :memory: --size 960 540 \
  --screenshot "$out/native_main.png" --screenshot-delay 8.5 >/dev/null 2>&1
# compare exits 1 whenever the pictures differ at all: its figure decides.
rmse="$( (compare -metric RMSE "$out/native_main.png" "$out/web_main.png" null: 2>&1 || true) |
  sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')"
if ! awk -v d="$rmse" 'BEGIN { exit !(d != "" && d < 0.03) }'; then
  echo "web-test: the browser's main screen differs from the desktop's by ${rmse:-?} (more than 0.03)"
  exit 1
fi
echo "web-test: the browser's main screen differs from the desktop's by $rmse (RMSE, under 0.03)"

# The desktop's figures beside the browser's, in the same run: start-up to the first frame and
# frames per second with the autopilot on racing level 1, at the same size, on Mesa's software GL.
native_run="$(xvfb-run -a -s "-screen 0 1280x720x24" "$native_game" --profile :memory: --autoplay --size 960 540 \
  --duration 12 --verbose 2>&1 || true)"
native_first="$(sed -n 's/^first frame drawn \([0-9]*\) ms.*/\1/p' <<<"$native_run" | head -1)"
native_frames="$(sed -n 's/^ran \([0-9]*\) frames.*/\1/p' <<<"$native_run" | head -1)"
echo "web-test: desktop: first frame ${native_first:-?} ms after start, $(awk -v f="${native_frames:-0}" 'BEGIN { printf "%.1f", f / 12 }') fps over 12 s of racing level 1 (with its loading)"

size() { stat -c %s "$1"; }
gz() { gzip -9 -c "$1" | wc -c; }
for f in skyramp.wasm skyramp.data skyramp.js; do
  printf 'web-test: %-13s %8d bytes, %8d gzipped\n' "$f" "$(size "$page/$f")" "$(gz "$page/$f")"
done
