#!/usr/bin/env bash
# Resident memory over 203 scene changes of a stocked game in a 1600×900 window drawn by software OpenGL. Fails
# when the process ever held the limit or more, or the last reading lies more than the allowed growth above the
# first.
#   scripts/measure-scene-memory.sh [BUILD_DIR] [LIMIT_MB] [GROWTH_MB]
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${1:-build/release}/virelle_playtest
limit=${2:-300}
growth=${3:-20}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export VIRELLE_SOURCE_DIR=$PWD
scripts/on-virtual-display.sh "$driver" --window --data-dir "$data/game" --now "2027-01-04 10:00:00" \
    tests/playtest/scene_changes.play | grep -E '^rss' | tee "$data/rss"
awk -v limit="$limit" -v growth="$growth" '
    # rss SCENE: NOW MB (peak PEAK MB)
    { mb = $3; if (NR == 1) first = mb; last = mb; top = $6 }
    END {
        if (NR < 2) { print "scene memory: no readings"; exit 1 }
        printf "scene memory: first %.1f MB, last %.1f MB, peak %.1f MB over %d readings\n", first, last, top, NR
        if (top >= limit) { printf "scene memory: %.1f MB reaches the %d MB limit\n", top, limit; exit 1 }
        if (last - first > growth) { printf "scene memory: grew by %.1f MB\n", last - first; exit 1 }
    }' "$data/rss"
