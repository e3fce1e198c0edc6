#!/usr/bin/env bash
# Resident memory of the largest battle on auto, through its close-ups and result window and a retry, in a 1600×900
# window drawn by software OpenGL. Fails when the process ever held the limit or more.
#   scripts/measure-battle-memory.sh [BUILD_DIR] [LIMIT_MB]
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${1:-build/release}/virelle_playtest
limit=${2:-300}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export VIRELLE_SOURCE_DIR=$PWD
scripts/on-virtual-display.sh "$driver" --window --largest-battle --data-dir "$data/game" \
    --now "2027-01-04 10:00:00" tests/playtest/battle_memory.play | grep -E '^rss' | tee "$data/rss"
awk -v limit="$limit" '
    # rss SCENE: NOW MB (peak PEAK MB)
    { mb = $3; if (mb > most) most = mb; top = $6 }
    END {
        if (NR < 2) { print "battle memory: no readings"; exit 1 }
        printf "battle memory: at most %.1f MB read, peak %.1f MB over %d readings\n", most, top, NR
        if (top >= limit) { printf "battle memory: %.1f MB reaches the %d MB limit\n", top, limit; exit 1 }
    }' "$data/rss"
