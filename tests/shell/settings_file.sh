#!/usr/bin/env bash
# The player's settings file through the real executable: read from the config folder, each bad
# line one warning with its line, the file left as it was, and --fullscreen / --windowed / --size
# choosing the window for one run over what the file says.
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_STATE_HOME="$tmp/state"
settings="$XDG_CONFIG_HOME/skyramp/settings.ini"
mkdir -p "$(dirname "$settings")"
printf 'display.fullscreen = on\ndisplay.vsync = maybe\nno equals sign\nkeys.gas = g\n' > "$settings"
cp "$settings" "$tmp/before.ini"

"$game" --headless --scene Main --duration 0.2 > "$tmp/out" 2> "$tmp/err" || fail "headless run exited $?"
grep -qF "settings.ini:2: display.vsync: expected on or off; the default stays" "$tmp/err" \
  || fail "no warning for the bad value: $(cat "$tmp/err")"
grep -qF "settings.ini:3: no '=' in the line" "$tmp/err" || fail "no warning for the bad line: $(cat "$tmp/err")"
[ "$(grep -c 'settings.ini:' "$tmp/err")" -eq 2 ] || fail "each bad line once: $(cat "$tmp/err")"
cmp -s "$settings" "$tmp/before.ini" || fail "a run that changed nothing rewrote the file"

# The window: the file asks for full screen; --windowed and --size win for this run only.
display=()
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run > /dev/null 2>&1; then
    echo "settings_file: window part skipped: no display and no xvfb-run"
    exit 0
  fi
  display=(xvfb-run -a -s '-screen 0 1280x720x24')
fi
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ${display[@]+"${display[@]}"} \
  "$game" --windowed --size 800 600 --screenshot "$tmp/windowed.png" --screenshot-delay 0.2 2> "$tmp/err" \
  || fail "windowed run exited $?: $(tail -n 5 "$tmp/err")"
[ "$(png_size "$tmp/windowed.png")" = "800x600" ] || fail "--windowed --size 800 600 drew $(png_size "$tmp/windowed.png")"
cmp -s "$settings" "$tmp/before.ini" || fail "--windowed changed the settings file"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ${display[@]+"${display[@]}"} \
  "$game" --fullscreen --size 800 600 --screenshot "$tmp/full.png" --screenshot-delay 0.5 2> "$tmp/err" \
  || fail "full-screen run exited $?: $(tail -n 5 "$tmp/err")"
[ "$(png_size "$tmp/full.png")" = "1280x720" ] || fail "--fullscreen drew $(png_size "$tmp/full.png"), not the screen"
echo "settings_file: ok"
