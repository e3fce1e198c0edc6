#!/usr/bin/env bash
# Kills the game at random moments while it plays and saves, and checks that every next start loads the save
# without the damaged-save notice.
#   scripts/kill-restart.sh [-d DRIVER] [-n KILLS] [-s SEED]
# The driver is the real game without a display (virelle_playtest). One folder serves every run: the first run
# makes a new game, each later run checks the title, enters the café and lets it run until it is killed with
# SIGKILL; a last run checks the title once more. The moments follow what the run has done rather than the clock,
# so that a busy machine moves them with the game: of ten runs two are killed early (at the title or in the
# loading), three while a save file is being written, two while both files are committed together, and the rest at
# a random moment of the café's round of saves after its first one. Both files change together only rarely in play
# (the event file holds dated marks), so a run killed during that commit starts without its event file and its
# backups, as after an install of the oldest releases: its start writes both files anew. A run that follows a kill
# which left the commit's marker is killed while its start completes that commit.
set -uo pipefail
cd "$(dirname "$0")/.."
driver=build/release/virelle_playtest kills=100 seed=1
while getopts "d:n:s:" o; do
    case $o in
        d) driver=$OPTARG ;; n) kills=$OPTARG ;; s) seed=$OPTARG ;; *) exit 2 ;;
    esac
done
[ -x "$driver" ] || { echo "no $driver" >&2; exit 2; }
export VIRELLE_SOURCE_DIR=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
RANDOM=$seed
work=$(mktemp -d /tmp/kill-restart-XXXXXX)
pid=
# Stopped early, the script takes its running game with it.
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
data=$work/data
notice="破損が確認されました"
# Each run starts ten minutes of server time after the one before, so the record never lies in the future.
now() { date -u -d "2027-01-04 10:00:00 UTC + $(( $1 * 10 )) minutes" "+%Y-%m-%d %H:%M:%S"; }
cat > "$work/check.play" <<PLAY
wait 1
expect no "$notice"
PLAY
# The last start goes on into the café: the save is loaded (and a stopped commit settled) only once START is
# tapped, and the damaged-save notice would show on the way.
cat > "$work/last.play" <<PLAY
include $work/check.play
tap "START"
until "はじめる"
expect no "$notice"
tap "はじめる"
until scene Cafe_main_scene
wait 1
expect no "$notice"
PLAY
cat > "$work/play.play" <<PLAY
include $work/check.play
tap "START"
until "はじめる"
tap "はじめる"
until scene Cafe_main_scene
wait 1.5
maybe tap Click_Auto_Sales_Button
wait 1
maybe tap Click_Login_Desition
wait 1
maybe tap Click_Tutoria_CAFE
wait 1
maybe tap Click_Decidion
wait 600
PLAY
if ! "$driver" --data-dir "$data" --now "$(now 0)" tests/journeys/start.play > "$work/first.log" 2>&1; then
    echo "kill-restart: the first run failed" >&2
    grep -v '^warning' "$work/first.log" | head -20 >&2
    exit 1
fi
failed=0 saving=0 writing=0 early=0 paired=0 completing=0
# What a kill left of a commit of both files: its marker with both files still staged, with one, or with none.
declare -A left=([2]=0 [1]=0 [0]=0)
marker=$data/SaveData/.save_pair
saves() { cat "$data"/SaveData/* 2>/dev/null | md5sum; }
changed() { [ "$(saves)" != "$before" ]; }
# A temporary file of this run's writes (one that an earlier kill left behind stays until its file is written
# again).
half_written() {
    local f
    for f in "$data"/SaveData/.*.part; do [[ -e $f && $f -nt $work/started ]] && return 0; done
    return 1
}
alive() { kill -0 "$pid" 2>/dev/null; }
staged() {
    local f n=0
    for f in "$data"/SaveData/.*.next; do [[ -e $f ]] && n=$((n + 1)); done
    echo "$n"
}
marked() { [[ -e $marker && $marker -nt $work/started ]]; }
# The start has begun (or finished) the commit a kill left behind.
completing() { [[ ! -e $marker ]] || (($(staged) < pending)); }
# A pipe that is never written: reading it with a time-out pauses without starting a process, so that a file
# being written (for a few milliseconds) is seen.
exec {tick}<> <(:)
# Waits while the run lives and the condition fails, at most a minute.
await() {
    local deadline=$((SECONDS + 60))
    while alive && ! "$@" && ((SECONDS < deadline)); do read -rt 0.002 -u "$tick" || true; done
}
for ((i = 1; i <= kills; i++)); do
    moment=$((RANDOM % 10))
    pending=-1
    if [[ -e $marker ]]; then
        pending=$(staged) moment=completion
    elif ((moment == 5 || moment == 6)); then
        rm -f "$data"/SaveData/Virelle_Event_save_*.bin "$data"/SaveData/BackUp_Virelle_Event_save_*.bin
    fi
    before=$(saves)
    touch "$work/started"
    "$driver" --data-dir "$data" --now "$(now "$i")" --seed "$i" "$work/play.play" > "$work/run.log" 2>&1 &
    pid=$!
    case $moment in
        0 | 1) sleep "0.$((RANDOM % 10))$((RANDOM % 10))"; sleep 0.2 ;;
        2 | 3 | 4) await changed; await half_written ;;
        5 | 6) await marked ;;
        completion) await completing; completing=$((completing + 1)) ;;
        *) await changed; sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))" ;;
    esac
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    pid=
    # A temporary file left by this run: the kill came before its rename.
    half_written && writing=$((writing + 1))
    if marked; then
        paired=$((paired + 1))
        n=$(staged)
        left[$n]=$((left[$n] + 1))
    fi
    if changed; then saving=$((saving + 1)); else early=$((early + 1)); fi
    if grep -q "$notice" "$work/run.log" || { [ "$status" != 137 ] && [ "$status" != 0 ]; }; then
        echo "kill-restart: run $i ended with status $status:" >&2
        grep -v '^warning' "$work/run.log" | head -20 >&2
        failed=$((failed + 1))
    fi
done
if ! "$driver" --data-dir "$data" --now "$(now $((kills + 1)))" "$work/last.play" > "$work/last.log" 2>&1; then
    echo "kill-restart: the last start failed or showed the damaged-save notice:" >&2
    grep -v '^warning' "$work/last.log" | head -20 >&2
    failed=$((failed + 1))
fi
# A start completes or drops whatever commit a kill left.
if [[ -e $marker ]] || (($(staged) > 0)); then
    echo "kill-restart: the last start left a commit unfinished:" "$data"/SaveData/.save_pair "$data"/SaveData/.*.next >&2
    failed=$((failed + 1))
fi
echo "kill-restart: $kills kills: $saving after a save ($writing with a file half written)," \
    "$early before any; $paired within a commit of both files (${left[2]} before, ${left[1]} between and" \
    "${left[0]} after its two renames), $completing while a start completed one; $failed fault(s)"
[ "$failed" = 0 ]
