# WebAssembly with Debian's Emscripten (package emscripten, 3.1.6 in Debian 12), for the web
# page and for Node: its own toolchain file, where Debian puts it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
