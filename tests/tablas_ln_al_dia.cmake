# core/LnTablas.h must be what tools/generar_tablas_ln.py writes, byte for byte: the tables, and
# the figures of the logarithm's error analysis that the script derives and checks. An edit by
# hand, a changed script or a figure that moved all fail here.
#   cmake -DPYTHON=python3 -DGUION=tools/generar_tablas_ln.py -DTABLAS=core/LnTablas.h \
#         -DSALIDA=build/LnTablas.h -P tablas_ln_al_dia.cmake
execute_process(COMMAND ${PYTHON} ${GUION} OUTPUT_FILE ${SALIDA} RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${GUION} failed (${resultado}): one of its checks no longer holds")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SALIDA} ${TABLAS}
                RESULT_VARIABLE distintos)
if(NOT distintos EQUAL 0)
  message(FATAL_ERROR "${TABLAS} is not what ${GUION} writes: see diff ${SALIDA} ${TABLAS}; "
                      "if the script's change is meant, write it again with "
                      "python3 ${GUION} > ${TABLAS}")
endif()
message(STATUS "${TABLAS} is what ${GUION} writes")
