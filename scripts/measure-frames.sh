#!/usr/bin/env bash
# Frame rate and resident memory of the full café and the largest battle, drawn by software OpenGL in a 1600×900
# window of a virtual display.
#   scripts/measure-frames.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${1:-build/release}/virelle_playtest
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export VIRELLE_SOURCE_DIR=$PWD
now="2027-01-04 10:00:00"
scripts/on-virtual-display.sh "$driver" --window --full-cafe --data-dir "$data/cafe" --now "$now" \
    tests/playtest/fps_cafe.play | grep -E '^(fps|rss)'
scripts/on-virtual-display.sh "$driver" --window --largest-battle --data-dir "$data/battle" --now "$now" \
    tests/playtest/fps_battle.play | grep -E '^(fps|rss)'
