# Runs one scenario script with an empty data folder of its own.
# Optional, beside the script:
#   "<name>.data/"    start files, copied into the data folder first;
#   "<name>.args"     more words for the command line; @CLOUD@ in them names a cloud folder of
#                     this test's own ("<data folder>.cloud", empty at the start);
#   "<name>.cloud/"   start files of that cloud folder;
#   "<name>.second"   a second script, run afterwards with the same words and a second empty
#                     data folder (with "<name>.second.data/" as its start files): a second
#                     computer sharing the cloud folder.
# With -DSAME_AS=<folder>, the game's save left in the data folder must read back as the same
# model as the one in that folder (a run of the same script and seed): the game loads each and
# prints it, and only the wall-clock date of the last visit (game_state.latest_date) may differ.
#
# A script named *.fail.txt must fail, and for the reason it names: one of its lines carries
# the comment "# must fail: <part of the reason>". The run passes only when the game exits with
# the runner's failure (exit 1) and prints "<script>:<that line>: ..." with "failed: " and that
# reason; a crash, a missing game or a failure elsewhere fails the test.
file(REMOVE_RECURSE ${DATA} ${DATA}.cloud ${DATA}.second)
file(MAKE_DIRECTORY ${DATA})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
if(IS_DIRECTORY ${dir}/${name}.data)
  file(COPY ${dir}/${name}.data/ DESTINATION ${DATA})
endif()
# Optional: SIZE (WxH) plays the script on a screen of that shape.
set(size_args)
if(DEFINED SIZE)
  set(size_args --size ${SIZE})
endif()
set(extra)
if(EXISTS ${dir}/${name}.args)
  file(READ ${dir}/${name}.args words)
  string(STRIP "${words}" words)
  string(REPLACE "@CLOUD@" "${DATA}.cloud" words "${words}")
  separate_arguments(extra UNIX_COMMAND "${words}")
endif()
if(IS_DIRECTORY ${dir}/${name}.cloud)
  file(COPY ${dir}/${name}.cloud/ DESTINATION ${DATA}.cloud)
endif()
if(SCRIPT MATCHES "\\.fail\\.txt$")
  # The line that must fail, and the reason it must fail with.
  set(marker "# must fail: ")
  file(READ ${SCRIPT} text)
  string(FIND "${text}" "${marker}" at)
  if(at LESS 0)
    message(FATAL_ERROR "scenario ${name}: a must-fail script names its failing line with \"${marker}REASON\"")
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  math(EXPR line "${line} + 1")
  string(LENGTH "${marker}" marker_length)
  math(EXPR reason_at "${at} + ${marker_length}")
  string(SUBSTRING "${text}" ${reason_at} -1 reason)
  string(REGEX REPLACE "[\r\n].*$" "" reason "${reason}")
  string(STRIP "${reason}" reason)

  execute_process(COMMAND ${GAME} --script ${SCRIPT} --data-dir ${DATA} --seed 1 ${size_args} ${extra}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc STREQUAL "1")
    message(FATAL_ERROR "scenario ${name} must fail with the runner's exit 1 at line ${line}, but ended with: ${rc}")
  endif()
  string(FIND "${out}" "${SCRIPT}:${line}: " where)
  if(where LESS 0)
    message(FATAL_ERROR "scenario ${name} must fail at line ${line}, but failed elsewhere")
  endif()
  string(SUBSTRING "${out}" ${where} -1 report)
  string(REGEX MATCH "\n  failed: [^\n]*" failed_line "${report}")
  string(FIND "${failed_line}" "${reason}" reason_found)
  if(reason_found LESS 0)
    message(FATAL_ERROR "scenario ${name} failed at line ${line}, but not with \"${reason}\"")
  endif()
  return()
endif()

execute_process(COMMAND ${GAME} --script ${SCRIPT} --data-dir ${DATA} --seed 1 ${size_args} ${extra} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${name} failed (exit ${rc})")
endif()
if(DEFINED SAME_AS)
  file(WRITE ${DATA}.dump.txt "dump model\nquit\n")
  foreach(which first second)
    set(folder ${SAME_AS})
    if(which STREQUAL "second")
      set(folder ${DATA})
    endif()
    execute_process(COMMAND ${GAME} --headless --script ${DATA}.dump.txt --data-dir ${folder} --seed 1
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out)
    string(REGEX MATCH "{\"is_paused\"[^\n]*" model "${out}")
    if(NOT rc EQUAL 0 OR model STREQUAL "")
      message(FATAL_ERROR "scenario ${name}: the save in ${folder} did not read back (exit ${rc})")
    endif()
    string(REGEX REPLACE "\"latest_date\":\"[^\"]*\"" "\"latest_date\":\"\"" model "${model}")
    set(${which} "${model}")
  endforeach()
  if(NOT first STREQUAL second)
    file(WRITE ${DATA}.first.json "${first}\n")
    file(WRITE ${DATA}.second.json "${second}\n")
    message(FATAL_ERROR "scenario ${name}: the same seed ended with another save; "
                        "compare ${DATA}.first.json and ${DATA}.second.json")
  endif()
endif()
if(EXISTS ${dir}/${name}.second)
  file(MAKE_DIRECTORY ${DATA}.second)
  if(IS_DIRECTORY ${dir}/${name}.second.data)
    file(COPY ${dir}/${name}.second.data/ DESTINATION ${DATA}.second)
  endif()
  execute_process(COMMAND ${GAME} --script ${dir}/${name}.second --data-dir ${DATA}.second --seed 1 ${size_args} ${extra}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${name}, second data folder, failed (exit ${rc})")
  endif()
endif()
