# The MinGW-w64 runtime DLLs that every C++ program of this compiler needs beside it:
# PERDIDAS_DLLS_MINGW, the full paths of libstdc++, libgcc_s_seh and libwinpthread.
set(PERDIDAS_DLLS_MINGW "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE ruta OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  cmake_path(NORMAL_PATH ruta)
  if(NOT IS_ABSOLUTE "${ruta}" OR NOT EXISTS "${ruta}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND PERDIDAS_DLLS_MINGW "${ruta}")
endforeach()
