#!/bin/sh
# Plays a scripted minute (consent, menu, then Pueblo) in a real window under Xvfb (Mesa's software GL), then a
# match to its end and back to the menu, then checks the screenshots they took. Arguments: the asedio program, the test program, a scratch folder.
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
ASEDIO_WINDOW_SHOTS="$dir/data" ASEDIO_WINDOW_DEATH="$dir/death" "$tests" --gtest_filter='WindowShotsTest.*:WindowDeathRunTest.*'
