#!/usr/bin/env bash
# A broken data file stops the game as it starts: exit code 3 and one line per problem on stderr,
# "skyramp: FILE: field: problem", for a copy of assets/ broken in one way at a time; an intact
# copy given with --assets starts and runs.
set -u
game="$1"
assets="$2/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A fresh copy of the assets in $tmp/<name>, changed by the rest of the arguments (run inside it).
copy_and_break() {
  local name="$1"; shift
  rm -rf "${tmp:?}/$name"
  cp -r "$assets" "$tmp/$name"
  (cd "$tmp/$name" && "$@") || fail "$name: could not break the copy"
}
replace() {  # replace FILE OLD NEW: OLD must be there
  grep -qF "$2" "$1" || return 1
  sed -i "s|$2|$3|" "$1"
}

check_case() {
  local name="$1" expected="$2"
  "$game" --assets "$tmp/$name" --headless --duration 1 --profile :memory: >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  [ "$rc" -eq 3 ] || fail "$name: exited $rc, expected 3 ($(head -3 "$tmp/err"))"
  grep -qF "skyramp: $expected" "$tmp/err" || fail "$name: no '$expected' in: $(cat "$tmp/err")"
  if grep -v '^skyramp: ' "$tmp/err" | grep -q .; then fail "$name: a line without 'skyramp: ' in: $(cat "$tmp/err")"; fi
}

copy_and_break not_json sh -c 'echo "this is not JSON" > levels/racing_03.json'
check_case not_json "levels/racing_03.json: (file): not valid JSON"

copy_and_break missing_field sh -c 'echo "{\"Month\": 1, \"Year\": 2024,
  \"interstitialAdSequences\": [{\"adNetworks\": [1]}, {\"adNetworks\": [0]}],
  \"rewardedAdSequences\": [{\"adNetworks\": [1]}, {\"adNetworks\": [0]}]}" > ads/ad_facade.json'
check_case missing_field "ads/ad_facade.json: Day: is missing"

copy_and_break wrong_type replace vehicles/catalogue.json '"model": 3,' '"model": "three",'
check_case wrong_type "vehicles/catalogue.json: vehicles[3].model: expected a whole number"

copy_and_break out_of_range replace ads/simulated_networks.json '"fillRate": 0.9' '"fillRate": 9'
check_case out_of_range "ads/simulated_networks.json: admob.fillRate: 9 is outside the allowed range 0..1"

copy_and_break empty_file sh -c ': > social/social.json'
check_case empty_file "social/social.json: (file): not valid JSON"

copy_and_break missing_file rm levels/stunt_15.json
check_case missing_file "levels/stunt_15.json: (file): missing"

# Every address of the data files is checked at start against social.json's schemes.
copy_and_break icon_scheme replace navigation/promotion_icons.json \
  '"https://play.google.com/store/apps/details?id=com.skyramp.monstertruck"' '"file:///etc/passwd"'
check_case icon_scheme "navigation/promotion_icons.json: icons[0].address: 'file:///etc/passwd' cannot be opened: scheme 'file' not allowed"
copy_and_break store_scheme replace social/social.json '"https", "market"' '"https"'
check_case store_scheme "social/social.json: companionApp.storePage: scheme 'market' is not listed in allowedSchemes"

# ... and those are the schemes the game opens: with "market" gone from the list (and the store
# pages on https), the main screen's market:// "more games" page is refused when pressed.
copy_and_break https_only sh -c "sed -i 's|\"https\", \"market\"|\"https\"|; s|market://|https://|' social/social.json"
out="$(printf 'load Main\nframes 2\npress MoreGames\nframes 2\nlog\n' |
  "$game" --assets "$tmp/https_only" --headless --profile :memory: --script - 2>"$tmp/err")" \
  || fail "https_only: exited $? ($(tail -3 "$tmp/err"))"
grep -qF "refused to open address 'market://" <<<"$out" || fail "https_only: market:// not refused: $out"
out="$(printf 'load Main\nframes 2\npress MoreGames\nframes 2\nlog\n' |
  "$game" --headless --profile :memory: --script - 2>"$tmp/err")" || fail "shipped assets: exited $?"
grep -qF "open address market://" <<<"$out" || fail "shipped assets: market:// not opened: $out"

"$game" --assets "$tmp/no-such-folder" --headless --duration 1 --profile :memory: >/dev/null 2>"$tmp/err"
[ $? -eq 3 ] || fail "a missing assets folder must exit 3"
grep -qF "skyramp: $tmp/no-such-folder: not an assets folder" "$tmp/err" || fail "unclear folder error: $(cat "$tmp/err")"

copy_and_break intact true
"$game" --assets "$tmp/intact" --headless --duration 1 --profile :memory: >/dev/null 2>"$tmp/err" \
  || fail "an intact copy exited $?: $(tail -3 "$tmp/err")"
echo "bad_assets: ok"
