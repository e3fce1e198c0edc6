#!/usr/bin/env bash
# Runs a command on a virtual 1600×900 display of its own, drawn by software OpenGL, and stops the display after.
#   scripts/on-virtual-display.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
# The display takes the first free number and writes it down once it is ready.
Xvfb -displayfd 3 -screen 0 1600x900x24 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
    [[ -s "$dir/display" ]] && break
    sleep 0.1
done
[[ -s "$dir/display" ]] || { echo "on-virtual-display: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(<"$dir/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
"$@"
