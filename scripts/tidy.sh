#!/usr/bin/env bash
# Runs clang-tidy's bug-prone and performance checks (.clang-tidy) over the sources, or over the files given.
# Needs a configured release build; the precompiled header is read as plain text, since clang cannot use GCC's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
[[ -f build/release/compile_commands.json ]] || cmake --preset release >/dev/null
mkdir -p build/tidy
sed -E "s#-Winvalid-pch##g; s#-include [^ ]*/cmake_pch\.hxx#-include ${root}/src/app/precompiled.h#g" \
    build/release/compile_commands.json >build/tidy/compile_commands.json
if (($#)); then files=("$@"); else mapfile -t files < <(git ls-files 'src/*.cpp' 'art/*.cpp' 'tests/*.cpp'); fi
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-$(nproc)}" -n 8 clang-tidy -p build/tidy --quiet 2>/dev/null |
    grep -E '^[^ ].*(warning|error):' | sort -u || true
