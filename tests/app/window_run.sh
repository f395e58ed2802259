#!/bin/sh
# Plays a scripted minute (consent, menu, then Pueblo) in a real window under Xvfb (Mesa's software GL), then a
# match to its end and back to the menu, then a run of what the player is told, then two runs that end with the pause menu open, then checks
# the screenshots and the settings they left, and re-plays headless every match they recorded. Arguments: the asedio program, the test program, a scratch folder.
set -e
asedio=$1
tests=$2
dir=$3
here=$(dirname "$0")
rm -rf "$dir"
mkdir -p "$dir"
# Under the sanitizers, the GL driver and D-Bus libraries SDL loads (and unloads) keep allocations
# LeakSanitizer reports as lost, in frames it cannot name; leaks of our own code are caught by every
# other test. Address and undefined-behaviour checks stay on.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$asedio" --windowed --data-dir "$dir/data" --input-script "$here/window_run.input" \
  --max-game-seconds 120
# Then a match to its end: die, pause over the results, carry on, and be back in the main menu. A
# pause menu that cannot be closed would leave the results waiting for ever: the timeout fails it
# (well past the run's time on a busy machine, which steps the same frames only slower).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout 750 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$asedio" --windowed --map Pueblo --data-dir "$dir/death" --input-script "$here/window_death.input"
# Then what the player is told: the map choice and its way back, Escape closing the shop, the first
# bite and the end of the match (waits bounded as the death run's are).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout 750 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$asedio" --windowed --data-dir "$dir/hints" --input-script "$here/window_hints.input"
# Then the run ends with the pause menu open and two settings changed in it: the window closed, then
# SIGTERM. Both must save what the menu holds.
leave() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout 300 xvfb-run -a -s "-screen 0 1280x720x24" \
    sh -c 'echo $$ >"$0/pid"; exec "$@"' "$1" "$asedio" --windowed --map Pueblo --data-dir "$1/data" \
    --input-script "$here/window_leave.input"
}
mkdir -p "$dir/leave/closed" "$dir/leave/stopped"
leave "$dir/leave/closed"
leave "$dir/leave/stopped" &
waiting=$!
# The picture says the menu's changes are made; a bounded wait, as the run's own is.
tries=0
until [ -n "$(ls "$dir/leave/stopped/data/screenshots" 2>/dev/null)" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 2400 ] || ! kill -0 "$waiting" 2>/dev/null; then
    echo "window_run: the stopped run never took its picture" >&2
    exit 1
  fi
  sleep 0.1
done
kill -TERM "$(cat "$dir/leave/stopped/pid")"
wait "$waiting"
# Every match the windows played was recorded: each is re-played headless, its report and exit status
# kept beside it for the checks (status 0: it kept to the window's match at every game second).
find "$dir" -name '*.replay' | while read -r replay; do
  status=0
  "$asedio" --headless --replay "$replay" --report json >"$replay.json" 2>"$replay.err" || status=$?
  echo "$status" >"$replay.status"
done
ASEDIO_WINDOW_SHOTS="$dir/data" ASEDIO_WINDOW_DEATH="$dir/death" ASEDIO_WINDOW_LEAVE="$dir/leave" \
ASEDIO_WINDOW_HINTS="$dir/hints" ASEDIO_WINDOW_RUNS="$dir" \
  "$tests" --gtest_filter='WindowShotsTest.*:WindowDeathRunTest.*:WindowHintsRunTest.*:*WindowLeaveRunTest.*:WindowReplays*'
