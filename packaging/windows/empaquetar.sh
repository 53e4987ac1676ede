#!/usr/bin/env bash
# Makes what Windows users download, from a built Windows build folder:
#   empaquetar.sh BUILD VERSION MAKENSIS
# BUILD/perdidas-tramo/                         the program with everything it needs beside it
# BUILD/perdidas-tramo-VERSION-setup.exe        the installer (packaging/windows/perdidas-tramo.nsi)
# BUILD/perdidas-tramo-VERSION-portable.zip     the same folder, to unpack and run anywhere
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 BUILD VERSION MAKENSIS" >&2
  exit 2
fi
build=$(cd "$1" && pwd) version=$2 makensis=$3
aqui=$(cd "$(dirname "$0")" && pwd)
carpeta=$build/perdidas-tramo

# The same commit gives the same bytes: every date written is the last commit's time (make
# sets it; a build by hand asks git), in UTC, and nothing depends on the order in which the
# file system lists a folder, on the umask or on how a file system counts sizes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$aqui" log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH TZ=UTC

# A fresh folder, so that nothing left from an earlier build goes out with it. strip, run by
# the install, writes SOURCE_DATE_EPOCH into the program's PE header.
rm -rf "$carpeta"
cmake --install "$build" --prefix "$carpeta" --strip >/dev/null
"$aqui/comprobar_importaciones.sh" "$carpeta"
# makensis and zip store each file's modification time: the build's and the checkout's would
# otherwise go out with it.
chmod -R a+rX,u+w,go-w "$carpeta"
find "$carpeta" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# The installer installs exactly the folder's files, and its uninstaller removes exactly those
# and then the folders, deepest first, if they are empty.
listas=$build/nsis
mkdir -p "$listas"
(
  cd "$carpeta"
  find . -type d | LC_ALL=C sort | while IFS= read -r dir; do
    rel=${dir#.} && rel=${rel#/}
    echo "SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
    find "$dir" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | while IFS= read -r f; do
      echo "File \"$carpeta/${rel:+$rel/}$f\""
    done
  done >"$listas/instalar.nsh"
  {
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while IFS= read -r f; do
      echo "Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while IFS= read -r d; do
      echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
  } >"$listas/desinstalar.nsh"
)

# What the installer tells Windows it takes: the files' sizes, not a file system's blocks.
tamano_kb=$(find "$carpeta" -type f -printf '%s\n' | awk '{s += $1} END {print int((s + 1023) / 1024)}')
definiciones=(
  "-DVERSION=$version"
  "-DSALIDA=$build/perdidas-tramo-$version-setup.exe"
  "-DINSTALAR=$listas/instalar.nsh"
  "-DDESINSTALAR=$listas/desinstalar.nsh"
  "-DICONO=$build/packaging/windows/perdidas-tramo.ico"
  "-DTAMANO_KB=$tamano_kb"
)
licencia=$aqui/../../LICENSE
[ -f "$licencia" ] && definiciones+=("-DLICENCIA=$(cd "$(dirname "$licencia")" && pwd)/LICENSE")
"$makensis" -V2 -INPUTCHARSET UTF8 "${definiciones[@]}" "$aqui/perdidas-tramo.nsi"

zip_portable=$build/perdidas-tramo-$version-portable.zip
rm -f "$zip_portable"
# Entries in a fixed order, without the extra fields of owner and access times (-X).
(cd "$build" && find perdidas-tramo | LC_ALL=C sort | zip -q -X -9 -@ "$zip_portable")

echo "folder:    $carpeta ($(du -sk "$carpeta" | cut -f1) KiB)"
for f in "$build/perdidas-tramo-$version-setup.exe" "$zip_portable"; do
  echo "$(basename "$f"): $(stat -c %s "$f") bytes"
done
