# The layer check on two small trees: good/ passes, and bad/ fails naming each wrong include with its
# fault and nothing else. Run as a script: cmake -DTREE=good|bad -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
set(check ${here}/../../cmake/CheckLayers.cmake)

# Each of bad/'s files that is wrong, and what the check must say of it.
set(bad_files
  "match/Upward.cpp|includes content/, above match/"
  "match/AngledUpward.cpp|includes <content/Scene.h> in angle brackets"
  "match/AngledOwn.cpp|includes <match/Rules.h> in angle brackets"
  "match/RelativeUpward.cpp|includes \"../content/Scene.h\", a relative path"
  "match/RelativeDeep.cpp|includes \"../../src/content/Scene.h\", a relative path"
  "match/OwnFolder.cpp|includes \"Rules.h\" from its own folder"
  "match/WrongCaseFolder.cpp|includes \"Content/Scene.h\", whose case differs from the file content/Scene.h"
  "match/WrongCaseFile.cpp|includes \"match/rules.h\", whose case differs from the file match/Rules.h"
  "match/Missing.cpp|includes \"match/Gone.h\", which is no file under src/"
  "platform/core/ReachesUp.cpp|includes platform/ui/, not below platform/core/"
  "platform/ui/Sideways.cpp|includes platform/audio/, not below platform/ui/"
  "platform/Loose.h|has no place in platform's rooms"
  "render/Rules.cpp|includes match/, above render/"
  "stray/Thing.h|folder 'stray' has no place in the layers")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${here}/${TREE} -P ${check}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(said "${out}${err}")

if(TREE STREQUAL "good")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the check refused the good tree:\n${said}")
  endif()
  return()
endif()
if(NOT TREE STREQUAL "bad")
  message(FATAL_ERROR "say -DTREE=good or -DTREE=bad")
endif()

if(status EQUAL 0)
  message(FATAL_ERROR "the check passed the bad tree")
endif()
set(problems "")
foreach(entry IN LISTS bad_files)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 fault)
  string(FIND "${said}" " ${file}: ${fault}" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  ${file}: expected \"${fault}\"")
  endif()
endforeach()
# The files the wrong ones reach for are right in themselves, and must not be named.
string(REGEX MATCHALL "\n +[^ \n]+\\.(h|cpp): " named "${said}")
list(LENGTH named named_count)
list(LENGTH bad_files expected_count)
if(NOT named_count EQUAL expected_count)
  string(APPEND problems "\n  ${named_count} faults said, ${expected_count} expected")
endif()
if(problems)
  message(FATAL_ERROR "the check's report on the bad tree is wrong:${problems}\nIt said:\n${said}")
endif()
