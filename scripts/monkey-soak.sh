#!/usr/bin/env bash
# Random play in pieces: each piece starts a new or a stocked game, goes to one scene and plays N random actions
# there with its own seed. Pieces run side by side until the total is reached or the time is up.
#   scripts/monkey-soak.sh [-b BUILD_DIR] [-t TOTAL] [-n PER_PIECE] [-j JOBS] [-m MINUTES] [-s FIRST_SEED] [-d DATA_ROOT]
# Piece i plays with seed FIRST_SEED + i. Prints one line per piece and the number of actions played without a
# fault; exits 1 if any piece failed. A leak found when a piece ends is a fault too. Each piece's data folder lies
# under DATA_ROOT (default /dev/shm when there is one: a new game writes a thousand files, each synced to disk).
set -uo pipefail
cd "$(dirname "$0")/.."
build=build/sanitize total=200000 per=1000 jobs=3 minutes=0 first_seed=1000 data_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && data_root=/dev/shm
while getopts "b:t:n:j:m:s:d:" o; do
    case $o in
        b) build=$OPTARG ;; t) total=$OPTARG ;; n) per=$OPTARG ;; j) jobs=$OPTARG ;; m) minutes=$OPTARG ;;
        s) first_seed=$OPTARG ;; d) data_root=$OPTARG ;;
        *) exit 2 ;;
    esac
done
driver=$build/virelle_playtest
[ -x "$driver" ] || { echo "no $driver" >&2; exit 2; }
export VIRELLE_SOURCE_DIR=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/leak_suppressions.txt:print_suppressions=0}
out=$(mktemp -d /tmp/monkey-soak-XXXXXX)
# Start scene by kind, and the scene name to wait for.
scenes=("ZURU Cafe_main_scene" "OP OP" "STORY StorySelect_scene" "BATTLE Battle_scene" "ASSEM Assembly_scene"
    "GACHA Gacha_scene" "SHOP Shop" "AD Ad_scene" "CONFIG Config")
deadline=$(( minutes > 0 ? $(date +%s) + minutes * 60 : 0 ))
piece() {
    local i=$1 start=$2 kind=$3 name=$4 script=$out/piece_$1.play seed=$((first_seed + $1))
    {
        echo "include tests/journeys/$start.play"
        [ "$kind" = ZURU ] || printf 'scene %s\nuntil scene %s\nwait 1\n' "$kind" "$name"
        echo "monkey $per"
    } > "$script"
    local data
    data=$(mktemp -d "$data_root/monkey-piece-XXXXXX")
    "$driver" --data-dir "$data" --now "2027-01-04 10:00:00" --seed $seed "$script" > "$out/piece_$i.log" 2>&1
    local status=$?
    rm -rf "$data"
    if [ $status = 0 ]; then
        echo "piece $i ($start, $kind, seed $seed): $per actions, no fault"
    else
        echo "piece $i ($start, $kind, seed $seed): FAULT, see $out/piece_$i.log"
        grep -v '^warning' "$out/piece_$i.log" | head -12
    fi
}
pieces=$(( (total + per - 1) / per ))
for ((i = 0; i < pieces; i++)); do
    if (( deadline > 0 && $(date +%s) >= deadline )); then break; fi
    while (( $(jobs -rp | wc -l) >= jobs )); do wait -n; done
    start=start; (( i % 2 )) && start=late_game
    read -r kind name <<< "${scenes[$(( (i / 2) % ${#scenes[@]} ))]}"
    piece "$i" "$start" "$kind" "$name" | tee -a "$out/summary" &
done
wait
ok=$(grep -c 'no fault' "$out/summary" 2>/dev/null || true)
bad=$(grep -c 'FAULT' "$out/summary" 2>/dev/null || true)
echo "monkey soak: $((ok * per)) actions in $ok clean pieces, $bad piece(s) with a fault (logs in $out)"
[ "$bad" = 0 ]
