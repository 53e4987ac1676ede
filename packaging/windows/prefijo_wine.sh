#!/usr/bin/env bash
# Makes a 64-bit Wine prefix of the project's own, so that nothing from the user's ~/.wine is
# used or changed: packaging/windows/prefijo_wine.sh PREFIX
#
# Idempotent: a prefix that is already complete is left as it is. The Tahoma of Debian's
# fonts-wine goes into its Fonts folder, because a fresh prefix has no Windows fonts at all and
# Qt would otherwise fall back to whatever face fontconfig offers for the default GUI font.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
mkdir -p "$1"
export WINEPREFIX
WINEPREFIX=$(cd "$1" && pwd)
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -f "$WINEPREFIX/.completo" ]; then
  # wineboot warns that the 32-bit rundll32 is missing; the programs here are all 64-bit.
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  [ -d "$WINEPREFIX/drive_c/windows/system32" ] || { echo "wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
  cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$WINEPREFIX/.completo"
fi
