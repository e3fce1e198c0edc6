#!/usr/bin/env bash
# Runs each test program once as one process, all its tests in a shuffled order, the programs side by side. ctest
# gives every test a process of its own, so a test that leans on what another left behind, or leaves behind what
# breaks the next, passes there and fails here.
#   scripts/run-test-programs.sh [-s SEED] [-j JOBS] [PROGRAM...]
# The seed is printed first; the same seed gives every program the same order again. PROGRAM names a program of
# the build (test_shell); without one, every program runs. Each program's output is in build/release/whole/.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
seed=$(((RANDOM << 15 | RANDOM) % 99999 + 1)) jobs=$(nproc)
while getopts "s:j:" o; do
    case $o in
        s) seed=$OPTARG ;; j) jobs=$OPTARG ;; *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=build/release
list=$build/test_programs.txt
[ -f "$list" ] || { echo "no $list: build the release preset first" >&2; exit 2; }
programs=()
while IFS= read -r p; do
    [ -n "$p" ] || continue
    if [ $# -gt 0 ]; then
        for want in "$@"; do [ "$(basename "$p")" = "$want" ] && programs+=("$p"); done
    else
        programs+=("$p")
    fi
done <"$list"
[ ${#programs[@]} -gt 0 ] || { echo "no such test program: $*" >&2; exit 2; }
out=$build/whole
rm -rf "$out"
mkdir -p "$out"
echo "test programs, each whole and shuffled with seed $seed (again: $0 -s $seed)"

# The environment and folder ctest gives a test.
export VIRELLE_SOURCE_DIR=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export seed out
run_one() {
    local name
    name=$(basename "$1")
    local start=$SECONDS
    (cd build/release/tests && timeout 1800 "$1" --gtest_shuffle --gtest_random_seed="$seed") >"$out/$name.log" 2>&1
    local rc=$?
    if [ "$rc" -eq 0 ]; then
        echo "ok      $name ($((SECONDS - start)) s)"
    else
        echo "FAILED  $name (status $rc, $((SECONDS - start)) s)"
        echo "$name" >>"$out/failed"
    fi
}
export -f run_one
printf '%s\n' "${programs[@]}" | xargs -d '\n' -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}

failed=0
[ -f "$out/failed" ] && failed=$(wc -l <"$out/failed")
echo "test programs whole: $((${#programs[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ] && exit 0
while IFS= read -r name; do
    log=$out/$name.log
    echo
    echo "---- $name, shuffled with seed $seed ($log)"
    # The failures gtest lists, or, when the program died, the test it was running.
    if grep -q '^\[  FAILED  \] .* listed below' "$log"; then
        sed -n '/^\[  FAILED  \] .* listed below/,$p' "$log"
    else
        echo "died in: $(grep '^\[ RUN      \]' "$log" | tail -n 1)"
        tail -n 20 "$log"
    fi
done <"$out/failed"
exit 1
