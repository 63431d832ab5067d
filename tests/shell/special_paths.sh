#!/usr/bin/env bash
# Paths the game must not trust: a second game on a profile that a running game holds, and a
# profile, games-service file, script or data file that is a FIFO, a folder or a device. None of
# them may hang the game or be read without bound; each gets one clear line and its documented
# outcome.
set -u
game="$1"
assets="$2/assets"
tmp="$(mktemp -d)"
holder=""
trap '[ -n "$holder" ] && kill -9 "$holder" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Every run is bounded: a hang shows as exit 124.
run() { timeout 60 "$game" "$@"; }

# --- one profile, one game ---
mkdir -p "$tmp/one"
printf 'set int earn 10000\n' | run --headless --profile "$tmp/one/p.db" --script - >/dev/null 2>&1 || fail "setup run"
mkfifo "$tmp/one/hold"
# The first game holds the profile until its script's input ends.
run --headless --profile "$tmp/one/p.db" --script - <"$tmp/one/hold" >"$tmp/one/holder.out" 2>&1 &
holder=$!
exec 3>"$tmp/one/hold"
printf 'set int earn 15000\nget earn\n' >&3
# Its answer to "get earn" shows it has started and saved.
for _ in $(seq 300); do grep -q "earn: int 15000" "$tmp/one/holder.out" 2>/dev/null && break; sleep 0.1; done
before="$(md5sum <"$tmp/one/p.db")"
printf 'set int earn 7000\n' | run --headless --profile "$tmp/one/p.db" --script - >"$tmp/out" 2>"$tmp/err"
rc=$?
[ "$rc" -eq 4 ] || fail "a second game on a held profile exited $rc, expected 4 ($(cat "$tmp/err"))"
grep -q "in use by another running game" "$tmp/err" || fail "no in-use line in: $(cat "$tmp/err")"
[ "$(md5sum <"$tmp/one/p.db")" = "$before" ] || fail "the second game touched the held profile"
# The holder is killed: its lock goes with it, and the next game finds its last value.
kill -9 "$holder"; wait "$holder" 2>/dev/null; holder=""; exec 3>&-
out="$(printf 'get earn\n' | run --headless --profile "$tmp/one/p.db" --script - 2>"$tmp/err")"
[ "$out" = "earn: int 15000" ] || fail "after the holder was killed: '$out' ($(cat "$tmp/err"))"

# The three kinds of not-a-file, made at path $1.
make_special() {  # make_special KIND PATH
  rm -rf "$2"
  case "$1" in
    fifo) mkfifo "$2" ;;
    folder) mkdir -p "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
  esac
}
kinds="fifo folder zero"
problem_of() {
  case "$1" in
    fifo) echo "not a regular file (a FIFO)" ;;
    folder) echo "not a regular file (a folder)" ;;
    zero) echo "not a regular file (a character device)" ;;
  esac
}

for kind in $kinds; do
  # The profile: one line, and the game plays in memory.
  mkdir -p "$tmp/$kind"
  make_special "$kind" "$tmp/$kind/p.db"
  out="$(printf 'set int earn 5\nget earn\nlog\n' | run --headless --profile "$tmp/$kind/p.db" --script - 2>"$tmp/err")"
  rc=$?
  [ "$rc" -eq 0 ] || fail "profile $kind: exited $rc ($(cat "$tmp/err"))"
  [ "$(echo "$out" | head -1)" = "earn: int 5" ] || fail "profile $kind: '$out'"
  [ "$(echo "$out" | grep -c '^error: profile ')" -eq 1 ] || fail "profile $kind: not one error line: $out"
  echo "$out" | grep -qF "($(problem_of "$kind")); keeping values in memory only" || fail "profile $kind: $out"

  # The games service's file beside the profile: one line, its state in memory.
  mkdir -p "$tmp/gs-$kind"
  make_special "$kind" "$tmp/gs-$kind/games_service.json"
  out="$(printf 'wait 3\nlog\n' | run --headless --profile "$tmp/gs-$kind/p.db" --script - 2>"$tmp/err")"
  rc=$?
  [ "$rc" -eq 0 ] || fail "games service file $kind: exited $rc ($(tail -3 "$tmp/err"))"
  echo "$out" | grep -qF "games_service.json: $(problem_of "$kind"); starting afresh in memory" \
    || fail "games service file $kind: $out"

  # A script: exit 2.
  make_special "$kind" "$tmp/script-$kind"
  run --headless --profile :memory: --script "$tmp/script-$kind" >/dev/null 2>"$tmp/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "script $kind: exited $rc, expected 2 ($(cat "$tmp/err"))"
  grep -qF "script-$kind: $(problem_of "$kind")" "$tmp/err" || fail "script $kind: $(cat "$tmp/err")"

  # A data file: exit 3 naming the file.
  rm -rf "$tmp/assets-$kind"
  cp -r "$assets" "$tmp/assets-$kind"
  make_special "$kind" "$tmp/assets-$kind/levels/racing_03.json"
  run --assets "$tmp/assets-$kind" --headless --duration 1 --profile :memory: >/dev/null 2>"$tmp/err"
  rc=$?
  [ "$rc" -eq 3 ] || fail "data file $kind: exited $rc, expected 3 ($(head -3 "$tmp/err"))"
  grep -qF "skyramp: levels/racing_03.json: (file): $(problem_of "$kind")" "$tmp/err" \
    || fail "data file $kind: $(cat "$tmp/err")"
done

# Standard input without line breaks stops at the line limit instead of filling memory.
head -c 200000 /dev/zero | run --headless --profile :memory: --script - >/dev/null 2>"$tmp/err"
rc=$?
[ "$rc" -eq 2 ] || fail "endless line exited $rc, expected 2"
grep -q "<stdin>:1: line longer than 64 KiB" "$tmp/err" || fail "endless line: $(cat "$tmp/err")"
echo "special_paths: ok"
