# Runs one scenario script with an empty data folder of its own.
# Optional: a folder "<script name>.data" beside the script is copied in first (start files).
file(REMOVE_RECURSE ${DATA})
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
execute_process(COMMAND ${GAME} --script ${SCRIPT} --data-dir ${DATA} --seed 1 ${size_args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${name} failed (exit ${rc})")
endif()
