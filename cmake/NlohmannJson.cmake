# nlohmann/json, the JSON library the line's file is read and written with: Debian's
# nlohmann-json3-dev, one header-only library for every build. Native builds find its package.
# A cross build (MinGW-w64, ARM64, Emscripten) looks only in its own sysroot, where Debian puts
# no copy; the header depends on the C++ library alone, so the build's own folder gets a link
# to Debian's nlohmann/ and that folder alone is added, not /usr/include, whose C headers are
# the build machine's.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3.11 REQUIRED CONFIG)
  return()
endif()

find_path(NLOHMANN_JSON_RAIZ nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT NLOHMANN_JSON_RAIZ)
  message(FATAL_ERROR "nlohmann/json.hpp not found in /usr/include: apt-get install "
                      "nlohmann-json3-dev")
endif()
set(carpeta ${CMAKE_BINARY_DIR}/nlohmann-json/include)
file(MAKE_DIRECTORY ${carpeta})
file(CREATE_LINK ${NLOHMANN_JSON_RAIZ}/nlohmann ${carpeta}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${carpeta})
