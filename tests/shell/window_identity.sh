#!/usr/bin/env bash
# The window as the desktop sees it: its class is the desktop entry's StartupWMClass, so a dock
# ties it to its launcher, and it carries its own icon.
set -u
game="$1"
src="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
if ! command -v xprop >/dev/null 2>&1; then echo "window_identity: skipped: no xprop"; exit 0; fi
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then echo "window_identity: skipped: no display and no xvfb-run"; exit 0; fi
  exec xvfb-run -a -s '-screen 0 1280x720x24' bash "$0" "$@"
fi

class="$(sed -n 's/^StartupWMClass=//p' "$src/packaging/io.github.skyramp.Skyramp.desktop")"
[ -n "$class" ] || fail "the desktop entry has no StartupWMClass"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --profile :memory: --duration 30 >/dev/null 2>"$tmp/err" &
pid=$!
for _ in $(seq 150); do xprop -name Skyramp WM_CLASS >"$tmp/class" 2>/dev/null && break; sleep 0.2; done
# The icon is set just after the window appears with its class: wait for it the same way.
for _ in $(seq 50); do
  xprop -name Skyramp _NET_WM_ICON 2>/dev/null | head -2 >"$tmp/icon"
  grep -q "Icon (128 x 128)" "$tmp/icon" && break
  sleep 0.2
done
kill "$pid"; wait "$pid" 2>/dev/null
grep -qF "= \"$class\", \"$class\"" "$tmp/class" || fail "WM_CLASS is not '$class': $(cat "$tmp/class") $(tail -3 "$tmp/err")"
grep -q "Icon (128 x 128)" "$tmp/icon" || fail "the window has no 128 px icon: $(cat "$tmp/icon")"
echo "window_identity: ok ($class)"
