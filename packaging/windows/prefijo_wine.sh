#!/usr/bin/env bash
# Makes a 64-bit Wine prefix of the project's own, so that nothing from the user's ~/.wine is
# used or changed: packaging/windows/prefijo_wine.sh PREFIX
#
# A prefix is made whole or not at all: wineboot works in a folder beside it (PREFIX.nuevo), and
# that folder becomes PREFIX, with its mark .completo, only once wineserver has finished and
# every folder the programs and tests use is there. A PREFIX without the mark (one that an older
# version of this script or a killed run left half-made) is removed and made again; so is what a
# killed run left in PREFIX.nuevo. Whoever calls it at the same time waits on PREFIX.lock, and
# finds the prefix made. wineboot's messages are kept in PREFIX.log.
#
# The Tahoma of Debian's fonts-wine goes into its Fonts folder, because a fresh prefix has no
# Windows fonts at all and Qt would otherwise fall back to whatever face fontconfig offers for
# the default GUI font.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
mkdir -p "$(dirname "$1")"
final=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
nuevo=$final.nuevo
registro=$final.log
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

falla() {
  echo "Wine could not make its prefix $final: $*" >&2
  exit 1
}
command -v wineboot >/dev/null || falla "wineboot is not installed (make deps-windows installs Wine)"

# The lock's descriptor is closed for Wine's programs, so that a wineserver left running by a
# killed run cannot hold it.
exec 9>"$final.lock"
flock 9
[ -f "$final/.completo" ] && exit 0

# Stops what Wine still runs in a prefix before it is removed; a prefix with no server running
# makes wineserver -k fail, which is no fault.
quitar() {
  if [ -d "$1" ]; then
    WINEPREFIX=$1 wineserver -k 9>&- 2>/dev/null || true
    rm -rf "$1"
  fi
}
# What the programs and tests use: Windows' own folders, the user's (%APPDATA%,
# %LOCALAPPDATA%, %TEMP%, where the installer writes; the one user folder beside Public), the
# drives and the registry. Says the first one missing from PREFIX.nuevo.
falta() {
  local carpeta hallada archivo
  for carpeta in drive_c/windows/system32 drive_c/windows/Fonts drive_c/windows/temp \
      'drive_c/users/*/AppData/Roaming' 'drive_c/users/*/AppData/Local' \
      'drive_c/users/*/Temp' dosdevices/c: dosdevices/z:; do
    # shellcheck disable=SC2206 # the pattern is meant to match
    hallada=("$nuevo"/$carpeta/)
    [ -d "${hallada[0]}" ] || { echo "$carpeta"; return; }
  done
  for archivo in system.reg user.reg; do
    [ -s "$nuevo/$archivo" ] || { echo "$archivo"; return; }
  done
}

quitar "$final"
# wineboot warns that the 32-bit rundll32 is missing; the programs here are all 64-bit. Where
# it leaves something out (once on a busy new machine: no Fonts) it is run once more from
# nothing before giving up.
: >"$registro"
for intento in 1 2; do
  quitar "$nuevo"
  echo "wineboot -i, try $intento:" >>"$registro"
  WINEPREFIX=$nuevo wineboot -i >>"$registro" 2>&1 9>&- || true
  WINEPREFIX=$nuevo wineserver -w 9>&- || true
  sin=$(falta)
  [ -z "$sin" ] && break
done
[ -z "$sin" ] || falla "wineboot left no $sin (its messages: $registro)"
cp /usr/share/wine/fonts/tahoma*.ttf "$nuevo/drive_c/windows/Fonts/" ||
  falla "the Tahoma of fonts-wine could not be copied into its Fonts folder"
touch "$nuevo/.completo"
mv -T "$nuevo" "$final"
