#!/usr/bin/env bash
# How a run ends from outside: SIGTERM and SIGINT stop any run at once (a script in the window, a
# script read from standard input), with its profile saved and exit 143 / 130; a screenshot that
# never came due is exit 1 with a line saying so.
set -u
game="$1"
tmp="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s '-screen 0 1280x720x24' bash "$0" "$@"
fi

# --- a screenshot the run ends before ---
timeout 60 "$game" --headless --profile :memory: --screenshot "$tmp/never.png" --screenshot-delay 5 --duration 1 \
  >/dev/null 2>"$tmp/err"
rc=$?
[ "$rc" -eq 1 ] || fail "a run shorter than its screenshot delay exited $rc, expected 1"
grep -q "no screenshot written to $tmp/never.png" "$tmp/err" || fail "no line about the missing screenshot: $(cat "$tmp/err")"
[ ! -e "$tmp/never.png" ] || fail "a PNG appeared"

# Starts a script run in the background ($@: extra options), feeding it from a FIFO, and waits
# until it has answered a "get" (so it is up and has saved its mark).
start_script() {
  rm -f "$tmp/in" "$tmp/out"
  mkfifo "$tmp/in"
  timeout 120 "$game" --profile "$tmp/p.db" --script - "$@" <"$tmp/in" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  exec 3>"$tmp/in"
  printf 'set int StopCheck %s\nget StopCheck\n' "$value" >&3
  for _ in $(seq 300); do grep -q "StopCheck: int $value" "$tmp/out" 2>/dev/null && return 0; sleep 0.1; done
  fail "the script run did not start: $(cat "$tmp/err")"
}

# Sends SIG to the running script and checks it ends at once with CODE and its mark saved.
expect_stop() {  # expect_stop SIG CODE WHAT
  kill -"$1" "$pid"
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill -0 "$pid" 2>/dev/null && fail "$3: SIG$1 did not stop the run within 10 s"
  wait "$pid"; local rc=$?; pid=""; exec 3>&-
  [ "$rc" -eq "$2" ] || fail "$3: SIG$1 ended the run with $rc, expected $2 ($(tail -3 "$tmp/err"))"
  local saved
  saved="$(printf 'get StopCheck\n' | timeout 60 "$game" --headless --profile "$tmp/p.db" --script - 2>/dev/null)"
  [ "$saved" = "StopCheck: int $value" ] || fail "$3: after SIG$1 the profile holds '$saved'"
}

# --- standard input, headless: waiting for the next line ---
value=777; start_script --headless; expect_stop TERM 143 "headless script on standard input"
value=778; start_script --headless; expect_stop INT 130 "headless script on standard input"
# --- a long wait inside a script ---
value=779; start_script --headless; printf 'wait 86400\n' >&3; sleep 0.5; expect_stop TERM 143 "headless script in a wait"

# --- the window ---
if [ -z "${DISPLAY:-}" ]; then echo "stop_and_exit: ok (window part skipped: no display and no xvfb-run)"; exit 0; fi
value=780; start_script --draw-every 30; printf 'wait 86400\n' >&3; sleep 0.5; expect_stop TERM 143 "windowed script in a wait"
value=781; start_script --draw-every 30; expect_stop INT 130 "windowed script on standard input"
echo "stop_and_exit: ok"
