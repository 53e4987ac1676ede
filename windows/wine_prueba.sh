#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine, as CTest's emulator:
#   wine_prueba.sh PREFIX DLL_FOLDER[:DLL_FOLDER…] PROGRAM.exe [ARGUMENTS…]
# PREFIX is the build's own Wine prefix, made here when missing. The DLL folders (Linux paths)
# go into the program's search path. Wine hands no QT_* variable to a Windows program, so each
# one is passed on under the name Wine turns back into it (WINEQT_…), with any Linux folder in
# it turned into a Windows one; and Qt's messages and test output go to the standard error,
# which a program without a console has nowhere else to send.
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 PREFIX DLL_FOLDERS PROGRAM.exe [ARGUMENTS…]" >&2
  exit 2
fi
prefijo=$1 carpetas=$2
shift 2

"$(dirname "$0")/prefijo_wine.sh" "$prefijo"
export WINEPREFIX
WINEPREFIX=$(cd "$prefijo" && pwd)
export WINEARCH=win64 WINEDEBUG=-all

# Z: is the Linux root in every Wine prefix.
windows() { printf 'Z:%s' "${1//\//\\}"; }

ruta=""
IFS=: read -ra lista <<<"$carpetas"
for carpeta in "${lista[@]}"; do
  ruta="${ruta:+$ruta;}$(windows "$carpeta")"
done
export WINEPATH="$ruta"

while IFS='=' read -r nombre valor; do
  [[ "$valor" == /* ]] && valor=$(windows "$valor")
  export "WINE$nombre=$valor"
done < <(env | grep '^QT_' || true)
export WINEQT_FORCE_STDERR_LOGGING=1

exec wine "$@"
