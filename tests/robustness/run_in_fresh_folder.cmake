# Runs the game with an empty data folder of its own: cmake -DGAME=... -DDATA=... -DARGS="a;b" -P this
# With -DCLEAN=ON the folder goes again after a run that passed (a failed run leaves it to look at).
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${GAME} --data-dir ${DATA} ${ARGS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GAME} ${ARGS} failed (exit ${rc}); its data folder: ${DATA}")
endif()
if(CLEAN)
  file(REMOVE_RECURSE ${DATA})
endif()
