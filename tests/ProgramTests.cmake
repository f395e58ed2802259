# The program itself as a script runs it: its command line, its stop signals, its window under Xvfb.

add_test(NAME cli.unknown_flag_exits_2
         COMMAND sh -c "$<TARGET_FILE:asedio> --bogus 2>/dev/null; test $? -eq 2")
add_test(NAME cli.headless_json_report
         COMMAND sh -c "$<TARGET_FILE:asedio> --headless --max-game-seconds 10 --report json --data-dir \"$TMPDIR/asedio-cli-test\" | grep -q '\"frames\":600'")
set_tests_properties(cli.headless_json_report PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")
# A bad map file stops the program before anything starts.
add_test(NAME cli.bad_map_file_exits_2
         COMMAND sh -c "d=$TMPDIR/bad-maps; mkdir -p $d; cp ${PROJECT_SOURCE_DIR}/assets/maps/*.json $d/; echo '{' > $d/cloacas.json; ASEDIO_MAPS_DIR=$d $<TARGET_FILE:asedio> --headless --max-game-seconds 1 2>$d/err; test $? -eq 2 && grep -q 'cloacas.json: not valid JSON' $d/err")
set_tests_properties(cli.bad_map_file_exits_2 PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")
# A player's own map file, from anywhere.
add_test(NAME cli.own_map_file
         COMMAND sh -c "d=$TMPDIR/own-map; mkdir -p $d; cp ${PROJECT_SOURCE_DIR}/assets/maps/cloacas.json $d/mine.json; $<TARGET_FILE:asedio> --headless --map $d/mine.json --max-game-seconds 1 --report json --data-dir $d/data | grep -q '\"map\":\"Cloacas\"'")
set_tests_properties(cli.own_map_file PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")
# A player's map with a field wrong: refused with the field's path, exit 2, no match started.
add_test(NAME cli.bad_own_map_field_exits_2
         COMMAND sh -c "d=$TMPDIR/bad-own-map; mkdir -p $d; echo '{\"nombreMapa\": \"Pueblo\", \"rutaEscenario\": 9}' > $d/mine.json; $<TARGET_FILE:asedio> --headless --map $d/mine.json --report json --data-dir $d/data >$d/out 2>$d/err; test $? -eq 2 && grep -q 'mine.json: rutaEscenario: expected a whole number from 0 to 2' $d/err && test ! -s $d/out")
set_tests_properties(cli.bad_own_map_field_exits_2 PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")
# A bad input script stops the program before any window opens, naming the file and the line.
add_test(NAME cli.bad_input_script_exits_2
         COMMAND sh -c "d=$TMPDIR/bad-script; mkdir -p $d; printf '1 key e\\nsoon quit\\n' > $d/s.txt; env -u DISPLAY -u WAYLAND_DISPLAY $<TARGET_FILE:asedio> --input-script $d/s.txt 2>$d/err; test $? -eq 2 && grep -q 's.txt:2: expected a time in seconds' $d/err")
set_tests_properties(cli.bad_input_script_exits_2 PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")

# SIGTERM ends a run the way its own end does: the report printed, exit 0, the data folder saved. The
# expert bot keeps the match going far longer than the wait for its start (a player standing still dies
# within a fraction of a wall second at headless speed); the wait has no clock of its own, the test's
# time limit bounds it.
add_test(NAME cli.sigterm_quits_cleanly
         COMMAND sh -c "d=$TMPDIR/sigterm; rm -rf $d; mkdir -p $d; $<TARGET_FILE:asedio> --headless --bot --bot-skill expert --max-game-seconds 1000000 --report json --data-dir $d/data >$d/out & p=$!; while kill -0 $p 2>/dev/null && ! grep -q level_start $d/data/analytics.jsonl 2>/dev/null; do sleep 0.05; done; kill -TERM $p; wait $p; rc=$?; test $rc -eq 0 && grep -q '\"end\":\"stopped\"' $d/out && test -s $d/data/prefs.db")
set_tests_properties(cli.sigterm_quits_cleanly PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}")

# The window build in a real X server: a scripted minute of play, then checks on its screenshots.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME window.xvfb_screenshots
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app/window_run.sh $<TARGET_FILE:asedio> $<TARGET_FILE:asedio_app_tests>
                   ${CMAKE_CURRENT_BINARY_DIR}/window-run)
  # The scripted runs step the game a fixed 1/60 s a frame, so load only makes them slower: 130-190 s
  # on two quiet cores, 300 s on two busy ones; the limit is three times that. The longest case of
  # all, so it is started first.
  set_tests_properties(window.xvfb_screenshots PROPERTIES LABELS slow TIMEOUT 900 COST 1000)
endif()

set_tests_properties(cli.unknown_flag_exits_2 cli.headless_json_report cli.bad_map_file_exits_2 cli.own_map_file
                     cli.bad_own_map_field_exits_2 cli.bad_input_script_exits_2 cli.sigterm_quits_cleanly
                     PROPERTIES LABELS app TIMEOUT ${ASEDIO_TEST_TIMEOUT})

# The balance summary on fixed run reports (no bot plays here).
add_test(NAME scripts.balance_summary COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/scripts/balance_test.py)
set_tests_properties(scripts.balance_summary PROPERTIES LABELS app TIMEOUT ${ASEDIO_TEST_TIMEOUT})
