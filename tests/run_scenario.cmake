# Runs one scenario script with an empty data folder of its own.
# Optional, beside the script:
#   "<name>.data/"    start files, copied into the data folder first;
#   "<name>.args"     more words for the command line; @CLOUD@ in them names a cloud folder of
#                     this test's own ("<data folder>.cloud", empty at the start);
#   "<name>.cloud/"   start files of that cloud folder;
#   "<name>.second"   a second script, run afterwards with the same words and a second empty
#                     data folder (with "<name>.second.data/" as its start files): a second
#                     computer sharing the cloud folder.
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
execute_process(COMMAND ${GAME} --script ${SCRIPT} --data-dir ${DATA} --seed 1 ${size_args} ${extra} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${name} failed (exit ${rc})")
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
