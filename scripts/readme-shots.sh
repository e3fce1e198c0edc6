#!/usr/bin/env bash
# Takes the README's pictures at full size into docs/screenshots/: the largest café in full service, the largest
# battle as its first spell is cast, a stage in story select and the gacha front, each from a new data folder.
#   scripts/readme-shots.sh [BUILD_DIR]      (after a build: cmake --build --preset release)
set -euo pipefail
cd "$(dirname "$0")/.."
driver=${1:-build/release}/virelle_playtest
data=$(mktemp -d /tmp/virelle-playtest-readme-XXXXXX)
trap 'rm -rf "$data"' EXIT
export VIRELLE_SOURCE_DIR=$PWD VIRELLE_SHOT_DIR=$PWD/docs/screenshots SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
now="2027-01-04 10:00:00"
"$driver" --full-cafe --data-dir "$data/cafe" --now "$now" tests/playtest/readme_cafe.play >/dev/null
"$driver" --largest-battle --data-dir "$data/battle" --now "$now" tests/playtest/readme_battle.play >/dev/null
"$driver" --data-dir "$data/menus" --now "$now" tests/playtest/readme_menus.play >/dev/null
