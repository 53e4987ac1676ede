# Built by Emscripten for the web page and for Node.
# A failed calculation is a C++ exception (FalloAritmetico) that the page's binding and the
# tests catch: Emscripten throws but cannot catch without -fexceptions, at compile and at link.
# Its JavaScript form of them works in every browser that runs WebAssembly at all.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Long typed texts and the tests' tables need more than the first 16 MB now and then.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
