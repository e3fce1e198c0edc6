#!/usr/bin/env bash
# Checks that every source includes only from its own folder or from folders below it in the layering:
# base, engine, backend, record/common, catalog, record, ui, shell, story, battle/core, battle/ui, units, cafe,
# gacha_shop, tools, app, and the art baker on top. Tests link the whole game, so they may include any source (the
# start-up order that fills the catalogues, a backend to serve an asset store); among themselves a test ranks as the
# folder it tests and borrows fixtures only from below, the playtest driver and the benches standing on top.
# Prints each offending include and exits non-zero if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The rank of a path below src/ (or below tests/), by its leading folders; empty if the path is not layered.
rank() {
    case "$1" in
    base/*) echo 0 ;;
    engine/*) echo 1 ;;
    backend/*) echo 2 ;;
    record/common/*) echo 3 ;;
    catalog/*) echo 4 ;;
    record/*) echo 5 ;;
    ui/*) echo 6 ;;
    shell/*) echo 7 ;;
    story/*) echo 8 ;;
    battle/core/*) echo 9 ;;
    battle/ui/*) echo 10 ;;
    units/*) echo 11 ;;
    cafe/*) echo 12 ;;
    gacha_shop/*) echo 13 ;;
    tools/*) echo 14 ;;
    app/*) echo 15 ;;
    art/* | baker/* | playtest/* | bench/* | journeys/*) echo 16 ;;
    esac
}

failed=0
while IFS= read -r file; do
    own=
    case "$file" in
    src/*) own=$(rank "${file#src/}") ;;
    tests/*) own=$(rank "${file#tests/}") ;;
    art/*) own=16 ;;
    esac
    [[ -n "$own" ]] || continue
    dir=$(dirname "$file")
    while IFS= read -r line; do
        number=${line%%:*}
        [[ "$line" =~ \"([^\"]+)\" ]] && target=${BASH_REMATCH[1]}
        # A name beside the file (or reached through ..) is ranked by where it lands, else it is read from src/.
        if [[ -f "$dir/$target" ]]; then
            landed=$(realpath -m --relative-to=. "$dir/$target")
            case "$landed" in
            src/*) theirs=$(rank "${landed#src/}") ;;
            tests/*) theirs=$(rank "${landed#tests/}") ;;
            *) theirs=$own ;;
            esac
        elif [[ "$file" == tests/* ]]; then
            continue
        else
            theirs=$(rank "$target")
        fi
        if [[ -n "$theirs" && "$theirs" -gt "$own" ]]; then
            echo "$file:$number: includes \"$target\" from a folder above its own"
            failed=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'art/*.h' 'art/*.cpp')
exit "$failed"
