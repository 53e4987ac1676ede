# The Windows window needs a Qt 6 built for MinGW-w64, which Debian does not package. QT6_MINGW
# names either an archive of one (unpacked here into the build folder, again only when the
# archive changes) or a folder where one is already unpacked.
set(QT6_MINGW "" CACHE FILEPATH "A Qt 6 for MinGW-w64: its .tar.xz archive, or its folder")
if(NOT QT6_MINGW)
  message(FATAL_ERROR "Set QT6_MINGW to a Qt 6 for MinGW-w64 (archive or folder); docs/windows.md "
                      "says how to make one")
endif()

if(IS_DIRECTORY "${QT6_MINGW}")
  set(qt_desempaquetado "${QT6_MINGW}")
else()
  if(NOT EXISTS "${QT6_MINGW}")
    message(FATAL_ERROR "QT6_MINGW: no such archive: ${QT6_MINGW}")
  endif()
  set(qt_desempaquetado "${CMAKE_BINARY_DIR}/qt6-mingw")
  file(TIMESTAMP "${QT6_MINGW}" fecha)
  set(sello "${QT6_MINGW} ${fecha}")
  set(archivo_sello "${qt_desempaquetado}/.desde")
  if(EXISTS "${archivo_sello}")
    file(READ "${archivo_sello}" sello_anterior)
  endif()
  if(NOT sello STREQUAL sello_anterior)
    message(STATUS "Unpacking ${QT6_MINGW}")
    file(REMOVE_RECURSE "${qt_desempaquetado}")
    file(ARCHIVE_EXTRACT INPUT "${QT6_MINGW}" DESTINATION "${qt_desempaquetado}")
    file(WRITE "${archivo_sello}" "${sello}")
  endif()
endif()

# The Qt is the folder that holds lib/cmake/Qt6, at the top or one level down.
file(GLOB qt_config "${qt_desempaquetado}/lib/cmake/Qt6/Qt6Config.cmake"
     "${qt_desempaquetado}/*/lib/cmake/Qt6/Qt6Config.cmake")
list(LENGTH qt_config cuantos)
if(NOT cuantos EQUAL 1)
  message(FATAL_ERROR "QT6_MINGW: expected one lib/cmake/Qt6 in ${qt_desempaquetado}, "
                      "found ${cuantos}")
endif()
cmake_path(GET qt_config PARENT_PATH qt_raiz)  # …/lib/cmake/Qt6
cmake_path(GET qt_raiz PARENT_PATH qt_raiz)    # …/lib/cmake
cmake_path(GET qt_raiz PARENT_PATH qt_raiz)    # …/lib
cmake_path(GET qt_raiz PARENT_PATH qt_raiz)    # the Qt
set(QT6_MINGW_RAIZ "${qt_raiz}" CACHE INTERNAL "The Qt for MinGW-w64 in use")

# The toolchain searches only the MinGW-w64 sysroot and the prefixes it is told of.
list(APPEND CMAKE_PREFIX_PATH "${QT6_MINGW_RAIZ}")
list(APPEND CMAKE_FIND_ROOT_PATH "${QT6_MINGW_RAIZ}")
# moc, rcc and uic come from Debian's Linux Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
    CACHE PATH "Where the host's Qt CMake packages are")

include(MinGWRuntime)
