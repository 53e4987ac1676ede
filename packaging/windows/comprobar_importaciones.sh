#!/usr/bin/env bash
# Checks that a folder made for Windows holds exactly the DLLs its programs need:
#   comprobar_importaciones.sh FOLDER
# Every DLL that the .exe files and the DLLs of the folder (the plugins in its subfolders
# included) import must be either in the folder itself, where Windows looks first, or part of
# Windows 10; and every DLL at the top of the folder must be imported by something there.
# Plugins in subfolders are loaded by Qt by name, so nothing imports them.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
carpeta=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

# The system DLLs that the program, Qt's modules and plugins and the MinGW-w64 runtime use
# (winspool.drv, the print spooler's, is a DLL by another name).
windows="advapi32.dll api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-l1-1-0.dll
api-ms-win-core-winrt-string-l1-1-0.dll authz.dll comdlg32.dll d3d11.dll d3d9.dll dwmapi.dll
dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll
oleaut32.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll
winmm.dll winspool.drv ws2_32.dll wtsapi32.dll"

minusculas() { tr '[:upper:]' '[:lower:]'; }

declare -A de_windows=() junto=() importada=()
for dll in $windows; do de_windows[$dll]=1; done
while IFS= read -r dll; do
  junto[$dll]=1
done < <(find "$carpeta" -maxdepth 1 -type f -iname '*.dll' -printf '%f\n' | minusculas)
mapfile -t modulos < <(find "$carpeta" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
[ ${#modulos[@]} -gt 0 ] || { echo "$carpeta: no .exe or .dll in it" >&2; exit 1; }

fallos=0
for modulo in "${modulos[@]}"; do
  for dll in $("$objdump" -p "$modulo" | awk '/DLL Name:/ {print $3}' | minusculas); do
    importada[$dll]=1
    if [ -z "${junto[$dll]:-}" ] && [ -z "${de_windows[$dll]:-}" ]; then
      echo "${modulo#"$carpeta"/} imports $dll, which is neither in the folder nor part of Windows" >&2
      fallos=1
    fi
  done
done
for dll in "${!junto[@]}"; do
  if [ -z "${importada[$dll]:-}" ]; then
    echo "$dll is in the folder but nothing imports it" >&2
    fallos=1
  fi
done
[ $fallos = 0 ] && echo "$carpeta: ${#modulos[@]} modules, every DLL they import is there or in Windows"
exit $fallos
