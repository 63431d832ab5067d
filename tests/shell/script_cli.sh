#!/usr/bin/env bash
# The script runner through the real executable: stdin scripts, saved keys kept in a profile
# file across runs, a bad line stopping the run with its line number and exit code 2, and
# --version.
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out="$(printf 'set int earn 1155\nset float Music 0.5\n' | "$game" --headless --profile "$tmp/p.db" --script -)" \
  || fail "first run exited $?"
out="$(printf 'get earn\nget Music\nget nothing\n' | "$game" --headless --profile "$tmp/p.db" --script -)" \
  || fail "second run exited $?"
expected=$'earn: int 1155\nMusic: float 0.5\nnothing: missing'
[ "$out" = "$expected" ] || fail "unexpected output: $out"

printf 'scene\n\nfly away\n' > "$tmp/bad.txt"
"$game" --headless --profile :memory: --script "$tmp/bad.txt" >"$tmp/out" 2>"$tmp/err"
rc=$?
[ "$rc" -eq 2 ] || fail "bad script exited $rc, expected 2"
grep -q "bad.txt:3: unknown command 'fly'" "$tmp/err" || fail "no line number in: $(cat "$tmp/err")"

# A control character in a bad line is shown escaped: the error stays one plain line.
printf 'fly\033[2J\rfake line\n' | "$game" --headless --profile :memory: --script - >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "bad stdin script must exit 2"
grep -qF "<stdin>:1: unknown command 'fly\x1b[2J\rfake'" "$tmp/err" || fail "control characters not escaped: $(cat -v "$tmp/err")"

"$game" --no-such-flag >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "unknown option must exit 2"
grep -q "unknown option '--no-such-flag'" "$tmp/err" || fail "unclear option error"
"$game" --verbose --quiet --headless --duration 0 --profile :memory: >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "--verbose with --quiet must exit 2"
grep -q "cannot be combined" "$tmp/err" || fail "unclear --verbose --quiet error: $(head -1 "$tmp/err")"
version="$("$game" --version)" || fail "--version exited $?"
[[ "$version" =~ ^Skyramp\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
echo "script_cli: ok"
