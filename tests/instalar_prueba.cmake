# Installs the build afresh into a folder of its own, for the checks of what a user would get.
#   cmake -DCONSTRUCCION=build -DDESTINO=folder -P instalar_prueba.cmake
file(REMOVE_RECURSE "${DESTINO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${CONSTRUCCION}" --prefix "${DESTINO}/usr"
                OUTPUT_QUIET RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "installing into ${DESTINO} failed")
endif()
