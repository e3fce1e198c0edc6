#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh "$@"
cmake --preset release -DVIRELLE_WERROR=ON >/dev/null
cmake --build --preset release -j"$(nproc)"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset release -j"$(nproc)"
