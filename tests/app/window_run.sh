#!/bin/sh
# Plays a scripted minute (consent, menu, then Pueblo) in a real window under Xvfb (Mesa's software GL), then checks
# the screenshots it took. Arguments: the asedio program, the test program, a scratch folder.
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
ASEDIO_WINDOW_SHOTS="$dir/data" "$tests" --gtest_filter='WindowShotsTest.*'
