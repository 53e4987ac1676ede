# Writes SOURCE_DATE_EPOCH, as the build sees it, into SALIDA, and touches SALIDA only when the
# value changes: what stamps the date into the program and the packages depends on the file.
#   cmake -DSALIDA=FILE -P fecha_fuente.cmake
set(fecha "$ENV{SOURCE_DATE_EPOCH}\n")
if(EXISTS "${SALIDA}")
  file(READ "${SALIDA}" anterior)
  if(anterior STREQUAL fecha)
    return()
  endif()
endif()
file(WRITE "${SALIDA}" "${fecha}")
