#!/usr/bin/env bash
# Screenshots of all thirty levels at 1280x720, a few seconds into an autopilot run (the road
# ahead of the car, as the player sees it), joined into one contact sheet to compare their looks.
# It plays on a profile in memory, so the player's own profile, best times and ghosts stay as they are.
# Usage: tools/level_sheet.sh [OUT_DIR]   (default build/level_sheet; the sheet is OUT_DIR/levels.png)
# Needs a built game (build/release/src/skyramp), Xvfb and ImageMagick's montage.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/level_sheet}")"
game="${SKYRAMP_GAME:-$root/build/release/src/skyramp}"
seconds="${LEVEL_SHEET_SECONDS:-10}"  # after the level starts: past the intro flight, on the road
for tool in xvfb-run montage; do
  command -v "$tool" >/dev/null || { echo "level_sheet: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "level_sheet: no game at $game (build it first)" >&2; exit 1; }
mkdir -p "$out"

script="$out/levels.script"
: >"$script"
for family in racing stunt; do
  if [ "$family" = racing ]; then key=SelectedLevel scene=LevelsScene; else key=SelectedLevel1 scene=ImpossibleStunts; fi
  for i in $(seq 0 14); do
    n=$(printf '%02d' $((i + 1)))
    printf 'load Main\nset int %s %d\nautoplay on\nload %s\nwait %s\nscreenshot %s_%s.png\n' \
      "$key" "$i" "$scene" "$seconds" "$family" "$n" >>"$script"
  done
done

xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$game" --profile :memory: --size 1280 720 --draw-every 30 --screenshot-dir "$out" --script "$script" >"$out/game.log" 2>&1 ||
  { echo "level_sheet: the game failed, see $out/game.log" >&2; exit 1; }

shots=()
for family in racing stunt; do
  for n in $(seq -w 1 15); do shots+=("$out/${family}_$n.png"); done
done
font=()
dejavu=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$dejavu" ] && font=(-font "$dejavu")
montage "${font[@]}" -label '%t' -pointsize 14 -fill white -background '#202020' "${shots[@]}" \
  -tile 5x6 -geometry 384x216+4+4 "$out/levels.png"
echo "level_sheet: $out/levels.png"
