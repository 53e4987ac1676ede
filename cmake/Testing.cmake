# One helper for each kind of test. Each test is its own executable, registered with CTest.
if(PERDIDAS_GTESTS)
  find_package(GTest REQUIRED)
endif()

# A GoogleTest suite for code without the toolkit.
function(add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  project_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# A Qt Test suite, run on the offscreen platform so that it needs no display.
function(add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  project_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  if(PERDIDAS_PARA_WINDOWS)
    # Under Wine, with Qt's DLLs and the runtime found where they are, and fonts for the
    # offscreen platform's own font database.
    set(carpetas_dlls "${QT6_MINGW_RAIZ}/bin")
    foreach(dll IN LISTS PERDIDAS_DLLS_MINGW)
      cmake_path(GET dll PARENT_PATH carpeta)
      list(APPEND carpetas_dlls "${carpeta}")
    endforeach()
    list(JOIN carpetas_dlls ":" carpetas_dlls)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
        "${PROJECT_SOURCE_DIR}/windows/wine_prueba.sh;${CMAKE_BINARY_DIR}/wine;${carpetas_dlls}")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
