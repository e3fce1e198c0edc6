#!/usr/bin/env bash
# Frame rate and resident memory of the full café and the largest battle, drawn by software OpenGL in a 1600×900
# window of a virtual display.
#   scripts/measure-frames.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${1:-build/release}/virelle_playtest
data=$(mktemp -d)
Xvfb :96 -screen 0 1600x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
export DISPLAY=:96 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 VIRELLE_SOURCE_DIR=$PWD
now="2027-01-04 10:00:00"
"$driver" --window --full-cafe --data-dir "$data/cafe" --now "$now" tests/playtest/fps_cafe.play | grep -E '^(fps|rss)'
"$driver" --window --largest-battle --data-dir "$data/battle" --now "$now" tests/playtest/fps_battle.play |
    grep -E '^(fps|rss)'
