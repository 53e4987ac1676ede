#!/usr/bin/env bash
# Runs one Windows program under Wine, in the project's own prefix, as CTest's emulator for the
# cross-built tests: packaging/windows/ejecutar_wine.sh PREFIX PROGRAM [ARGUMENT...]
#
# The prefix is made on first use, by one test while the others started with it wait. No display
# is passed on: the tests are console programs or run on Qt's offscreen platform, and must pass
# on a machine that has none. CARPETAS_DLL, a list of Linux folders separated by ':', goes into
# the program's DLL search path. Wine hands no QT_* variable to a Windows program, so each is
# passed on under the name Wine turns back into it (WINEQT_...), with a Linux folder in it
# turned into a Windows one; Qt's messages and test output go to the standard error, which a
# program without a console has nowhere else to send. Wine hands back the program's exit status.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
prefijo=$1
shift
"$(dirname "$0")/prefijo_wine.sh" "$prefijo"

export WINEPREFIX
WINEPREFIX=$(cd "$prefijo" && pwd)
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# Z: is the Linux root in every Wine prefix.
windows() { printf 'Z:%s' "${1//\//\\}"; }

ruta=""
IFS=: read -ra carpetas <<<"${CARPETAS_DLL:-}"
for carpeta in "${carpetas[@]}"; do
  ruta="${ruta:+$ruta;}$(windows "$carpeta")"
done
export WINEPATH="$ruta"

while IFS='=' read -r nombre valor; do
  [[ "$valor" == /* ]] && valor=$(windows "$valor")
  export "WINE$nombre=$valor"
done < <(env | grep '^QT_' || true)
export WINEQT_FORCE_STDERR_LOGGING=1

exec wine "$@"
