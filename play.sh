#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game with the given options.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/virelle "$@"
