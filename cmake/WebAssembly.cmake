# Built by Emscripten for the web page and for Node.
# A failed calculation is a C++ exception (FalloAritmetico) that the page's binding and the
# tests catch. WebAssembly's own exceptions, at compile and at link (GoogleTest is built with them
# too: the two forms do not link together): Emscripten's JavaScript form (-fexceptions) sends
# every call that may throw past a destructor through a JavaScript wrapper, 17.6 KB more of
# nucleo.js. They run in Chrome 95, Firefox 100, Safari 15.2 and Node 17 on.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Long typed texts and the tests' tables need more than the first 16 MB now and then.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
