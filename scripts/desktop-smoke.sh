#!/usr/bin/env bash
# Starts the real game under Xvfb, clicks into it with xdotool and checks that it is still running.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/virelle
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
Xvfb :97 -screen 0 1600x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
DISPLAY=:97 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" &
pid=$!
sleep 3
DISPLAY=:97 xdotool mousemove 800 700 click 1 || true
sleep 2
if ! kill -0 $pid 2>/dev/null; then
    wait $pid || true
    echo "desktop smoke: the game ended early" >&2
    exit 1
fi
kill -TERM $pid
wait $pid || true
echo "desktop smoke: 1 passed, 0 failed"
