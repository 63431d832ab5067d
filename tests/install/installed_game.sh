#!/usr/bin/env bash
# The game as a player gets it: installed with cmake --install into a staging root, and packaged
# with cpack -G DEB and unpacked. Each copy must carry its files where the desktop and Debian look
# for them (icons at every size, manual page, copyright, changelog), run the headless autoplay
# demo to the end from an unrelated working folder while writing only to the player's XDG data
# and state folders, and stop with exit code 3 naming the problem when its data folder is missing
# or broken. The .deb must pass lintian with no error and no warning.
#   installed_game.sh BUILD_DIR CMAKE CPACK
set -u
build="$1" cmake="$2" cpack="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
id=io.github.skyramp.Skyramp
icon_sizes="16 24 32 48 64 128 256 512"

# The installed files, valid for the desktop's own tools where those are present. $2 is the
# executable's folder under usr: bin for cmake --install, games in the package.
check_layout() {
  local usr="$1" game="$1/$2/skyramp"
  for f in "$2/skyramp" share/skyramp/levels/racing_01.json share/applications/$id.desktop \
           share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
           share/man/man6/skyramp.6.gz share/doc/skyramp/copyright share/doc/skyramp/changelog.gz; do
    [ -e "$usr/$f" ] || fail "$usr: $f was not installed"
  done
  local size png
  for size in $icon_sizes; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "$usr: no ${size} px icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
      fail "$png is $(identify -format '%wx%h' "$png"), not ${size}x${size}"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop entry rejected"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --strict "$usr/share/metainfo/$id.metainfo.xml" >"$tmp/as" 2>&1 ||
      fail "metainfo rejected: $(cat "$tmp/as")"
  fi
  # One version: the game's, the metadata's release and the changelog's latest entry agree.
  local version
  version="$("$game" --version)" || fail "--version exited $?"
  grep -q "<release version=\"${version#Skyramp }\"" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "--version says '$version', the metadata's release differs"
  zcat "$usr/share/doc/skyramp/changelog.gz" | head -1 | grep -qF "skyramp (${version#Skyramp })" ||
    fail "--version says '$version', the changelog's latest entry differs"
  # Every option --help lists is in the manual page.
  local option
  for option in $("$game" --help | grep -o -- '^  --[a-z-]*'); do
    zcat "$usr/share/man/man6/skyramp.6.gz" | grep -qF -- "${option//-/\\-}" ||
      fail "the manual page lacks $option"
  done
}

# The demo from another folder, with a fresh player's home: the level is finished, and nothing is
# written outside the XDG data folder and the state folder that keeps the log. Warnings and errors
# alone reach stderr; the log file has the run's lines, and a second run, --verbose, shows them on
# stderr and moves the first run's log to skyramp.log.1.
check_demo() {
  local game="$1/$2/skyramp" home="$tmp/home" elsewhere="$tmp/elsewhere" usr="$1"
  rm -rf "$home" "$elsewhere"
  mkdir -p "$home" "$elsewhere"
  (cd "$elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" \
    "$game" --headless --autoplay) >"$tmp/out" 2>"$tmp/err" || fail "$usr: the demo exited $?: $(tail -5 "$tmp/err")"
  grep -q "autoplay demo: finished the level" "$tmp/out" || fail "$usr: the demo did not finish: $(tail -5 "$tmp/out")"
  [ -z "$(ls -A "$elsewhere")" ] || fail "$usr: wrote into the working folder: $(ls -A "$elsewhere")"
  local stray state="$home/.local/state/skyramp"
  stray="$(find "$home" -type f ! -path "$home/data/skyramp/*" ! -path "$state/*")"
  [ -z "$stray" ] || fail "$usr: wrote outside the XDG data and state folders: $stray"
  [ -f "$home/data/skyramp/profile.db" ] || fail "$usr: no profile in the XDG data folder"
  grep -q " info autoplay demo: finished the level" "$state/skyramp.log" || fail "$usr: the log file lacks the demo's end"
  ! grep -q "first headless frame done" "$tmp/err" || fail "$usr: info lines on stderr without --verbose: $(cat "$tmp/err")"
  (cd "$elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" \
    "$game" --headless --duration 1 --verbose) >/dev/null 2>"$tmp/err" || fail "$usr: --verbose exited $?"
  grep -q "first headless frame done" "$tmp/err" || fail "$usr: --verbose does not show info lines: $(cat "$tmp/err")"
  grep -q "autoplay demo: finished" "$state/skyramp.log.1" || fail "$usr: the first run's log was not kept as skyramp.log.1"
}

# --assets still wins over the installed data; then a broken and a missing installed data folder.
check_bad_data() {
  local usr="$1" data="$1/share/skyramp" game="$1/$2/skyramp"
  "$game" --assets "$tmp/no-such-folder" --headless --duration 1 --profile :memory: >/dev/null 2>"$tmp/err"
  [ $? -eq 3 ] || fail "$usr: --assets with a missing folder must exit 3"
  grep -qF "skyramp: $tmp/no-such-folder: not an assets folder" "$tmp/err" || fail "$usr: --assets ignored: $(cat "$tmp/err")"

  echo "this is not JSON" >"$data/levels/racing_03.json"
  "$game" --headless --duration 1 --profile :memory: >/dev/null 2>"$tmp/err"
  [ $? -eq 3 ] || fail "$usr: a broken data file must exit 3"
  grep -qF "skyramp: levels/racing_03.json: (file): not valid JSON" "$tmp/err" || fail "$usr: unclear: $(cat "$tmp/err")"

  rm -rf "$data"
  "$game" --headless --duration 1 --profile :memory: >/dev/null 2>"$tmp/err"
  [ $? -eq 3 ] || fail "$usr: a missing data folder must exit 3"
  grep -qF "skyramp: $data: not an assets folder" "$tmp/err" || fail "$usr: unclear: $(cat "$tmp/err")"
}

# cmake --install, staged as a packager does.
DESTDIR="$tmp/stage" "$cmake" --install "$build" --prefix /usr >"$tmp/log" 2>&1 || fail "install: $(tail -5 "$tmp/log")"
check_layout "$tmp/stage/usr" bin
check_demo "$tmp/stage/usr" bin
check_bad_data "$tmp/stage/usr" bin

# The .deb: its dependencies come from the binary; unpacked, it is the same installed game.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/log" 2>&1 || fail "cpack: $(tail -5 "$tmp/log")"
deb="$(ls "$tmp"/deb/*.deb)" || fail "cpack made no .deb"
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q "libsdl2" <<<"$depends" || fail "the .deb's dependencies lack the binary's libraries: $depends"
dpkg-deb -x "$deb" "$tmp/unpacked" || fail "cannot unpack $deb"
[ ! -e "$tmp/unpacked/usr/bin" ] || fail "the .deb has usr/bin: $(ls "$tmp/unpacked/usr/bin")"
check_layout "$tmp/unpacked/usr" games
# lintian, from tools/packages.txt, judges the package as Debian does.
lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 || fail "lintian: $(grep -v '^I: \|root privileges' "$tmp/lintian")"
check_demo "$tmp/unpacked/usr" games
check_bad_data "$tmp/unpacked/usr" games
echo "installed_game: ok ($(basename "$deb"): $depends)"
