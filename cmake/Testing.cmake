# One helper for each kind of test. Each test is its own executable, registered with CTest.
if(PERDIDAS_GTESTS)
  find_package(GTest REQUIRED)
endif()

# A GoogleTest suite for code without the toolkit. GoogleTest's header is parsed once for them
# all into a precompiled header, made by a library of its own with the suites' flags, so that
# no suite waits for another to be built.
function(add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET cabeceras_gtest)
    add_library(cabeceras_gtest OBJECT ${PROJECT_SOURCE_DIR}/tests/CabecerasGTest.cpp)
    project_warnings(cabeceras_gtest)
    target_link_libraries(cabeceras_gtest PRIVATE tramo_core GTest::gtest)
    target_precompile_headers(cabeceras_gtest PRIVATE
        "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/tests/CabecerasGTest.h>")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  project_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM cabeceras_gtest)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# Under Wine the offscreen platform reads its fonts from one folder, and does no substitution:
# it gets the faces the window is drawn in on a Wine desktop (Tahoma from fonts-wine, DejaVu Sans,
# Liberation Serif), so that the window's tests measure text as a Wine user sees it.
if(PERDIDAS_PARA_WINDOWS)
  set(PERDIDAS_FUENTES_WINE ${CMAKE_BINARY_DIR}/fuentes-wine)
  file(MAKE_DIRECTORY ${PERDIDAS_FUENTES_WINE})
  file(GLOB caras /usr/share/wine/fonts/tahoma*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
       /usr/share/fonts/truetype/liberation/LiberationSerif-*.ttf)
  foreach(cara IN LISTS caras)
    cmake_path(GET cara FILENAME archivo)
    file(CREATE_LINK ${cara} ${PERDIDAS_FUENTES_WINE}/${archivo} SYMBOLIC)
  endforeach()
endif()

# A Qt Test suite, run on the offscreen platform so that it needs no display.
function(add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  project_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  target_precompile_headers(${name} REUSE_FROM tramo_ventana)
  add_test(NAME ${name} COMMAND ${name})
  if(PERDIDAS_PARA_WINDOWS)
    # Under Wine, with Qt's DLLs and the runtime found where they are, and the Wine desktop's
    # faces for the offscreen platform's own font database.
    set(carpetas_dlls "${QT6_MINGW_RAIZ}/bin")
    foreach(dll IN LISTS PERDIDAS_DLLS_MINGW)
      cmake_path(GET dll PARENT_PATH carpeta)
      list(APPEND carpetas_dlls "${carpeta}")
    endforeach()
    list(JOIN carpetas_dlls ":" carpetas_dlls)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
        "${PROJECT_SOURCE_DIR}/packaging/windows/ejecutar_wine.sh;${CMAKE_BINARY_DIR}/wine")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "CARPETAS_DLL=${carpetas_dlls};QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=${PERDIDAS_FUENTES_WINE}")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# An outside validator run on a file the package ships (see tests/validar.sh); skipped, saying
# which Debian package to install, where the validator is missing. SILENT: any message fails.
function(add_validator_test name)
  cmake_parse_arguments(ARG "SILENT" "TOOL;PACKAGE" "ARGS;FIXTURES" ${ARGN})
  set(modo)
  if(ARG_SILENT)
    set(modo --sin-salida)
  endif()
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/validar.sh ${modo} ${ARG_TOOL} ${ARG_PACKAGE}
                   ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 FIXTURES_REQUIRED "${ARG_FIXTURES}")
  find_program(validador_${name} ${ARG_TOOL})
  if(NOT validador_${name})
    message(STATUS "${ARG_TOOL} not found: ${name} is skipped until apt-get install ${ARG_PACKAGE}")
  endif()
endfunction()
