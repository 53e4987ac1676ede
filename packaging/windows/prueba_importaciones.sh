#!/usr/bin/env bash
# The folder that the Windows build installs holds exactly the DLLs it needs, and the check
# that says so catches a missing DLL and a stray one:
#   prueba_importaciones.sh BUILD
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
comprobar=$(dirname "$0")/comprobar_importaciones.sh
carpeta=$build/prueba-importaciones
rm -rf "$carpeta" "$carpeta-rota"
cmake --install "$build" --prefix "$carpeta" >/dev/null

"$comprobar" "$carpeta"

# The same folder without the threads runtime that Qt and libstdc++ import, and with a DLL
# that nothing imports.
cp -r "$carpeta" "$carpeta-rota"
rm "$carpeta-rota/libwinpthread-1.dll"
cp "$carpeta/platforms/qwindows.dll" "$carpeta-rota/sobrante.dll"
if salida=$("$comprobar" "$carpeta-rota" 2>&1); then
  echo "the check passed a folder without libwinpthread-1.dll and with a stray DLL" >&2
  exit 1
fi
for esperado in "Qt6Core.dll imports libwinpthread-1.dll, which is neither in the folder nor part of Windows" \
                "sobrante.dll is in the folder but nothing imports it"; do
  grep -qxF "$esperado" <<<"$salida" || { echo "the check did not say: $esperado" >&2; echo "$salida" >&2; exit 1; }
done
rm -rf "$carpeta" "$carpeta-rota"
echo "a missing DLL and a stray one are both caught"
