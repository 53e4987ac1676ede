#!/usr/bin/env python3
"""Packs the core's loader and its WebAssembly into one nucleo.js, the WebAssembly gzipped.

usage: empaquetar_nucleo.py ESBUILD LOADER.js MODULE.wasm OUT.js [NAME]

NAME is the loader's EXPORT_NAME, CargarNucleo unless given (the line's module is
CargarNucleoLinea).

Emscripten's own one-file form (-sSINGLE_FILE) carries the WebAssembly in base64 as it is,
twice the weight of this: the tables of the logarithm and the texts compress to half. The
loader is handed the bytes (wasmBinary) once the browser's DecompressionStream has inflated
them (DecompressionStream: Chrome 80, Firefox 113, Safari 16.4, Node 18), so the page still
loads from the disk (file://) and under Node, with no fetch at all. Seen with Emscripten 3.1.6
(Debian 12): this goes when its one-file form compresses the module itself.
"""
import base64
import gzip
import subprocess
import sys

esbuild, cargador, modulo, salida = sys.argv[1:5]
nombre = sys.argv[5] if len(sys.argv) > 5 else "CargarNucleo"
with open(cargador, encoding="utf-8") as f:
    js = f.read()
with open(modulo, "rb") as f:
    # mtime=0: the same bytes on every build.
    z = base64.b64encode(gzip.compress(f.read(), 9, mtime=0)).decode("ascii")

# The loader exports its NAME (MODULARIZE); this wraps it, for the page and for require().
# Read chunk by chunk: Node's Response goes with its fetch, which the tests turn off.
envoltura = (
    nombre + "=(c=>async(m={})=>{const r=new Blob([Uint8Array.from(atob(\"" + z + "\"),"
    "x=>x.charCodeAt(0))]).stream().pipeThrough(new DecompressionStream(\"gzip\")).getReader(),"
    "p=[];for(let t;!(t=await r.read()).done;)p.push(t.value);"
    "m.wasmBinary=await new Blob(p).arrayBuffer();return c(m)})(" + nombre + ");"
    "if(typeof module==\"object\")module.exports=" + nombre + ";\n"
)
# Emscripten 3.1.6 minifies its loader without renaming what is local to it (Debian ships no
# closure compiler); esbuild does, a third less. It goes if Debian's Emscripten gets closure.
js = subprocess.run([esbuild, "--minify", "--log-level=warning"], input=js + envoltura,
                    capture_output=False, stdout=subprocess.PIPE, text=True, check=True).stdout
with open(salida, "w", encoding="utf-8") as f:
    f.write(js)
