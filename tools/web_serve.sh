#!/usr/bin/env bash
# Builds the browser page and serves it on this machine: open http://127.0.0.1:8080/ (another
# port: tools/web_serve.sh --port N). The server sends the cross-origin isolation headers the
# game's workers need.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
page="$(bash "$root/tools/web_build.sh" | tail -1)"
exec node "$root/tools/web/serve.js" "$page" "$@"
