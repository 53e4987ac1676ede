#!/usr/bin/env bash
# Runs one Windows program under Wine, in the project's own prefix, as CTest's emulator for the
# cross-built tests: windows/ejecutar_wine.sh PREFIX PROGRAM [ARGUMENT...]
#
# The prefix is made on first use. No display is passed on: the tests are console programs and
# must pass on a machine that has none. Wine hands back the program's exit status.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
prefijo=$1
shift
mkdir -p "$prefijo"
# CTest may start several tests at once; only one of them makes the prefix.
flock "$prefijo.lock" "$(dirname "$0")/prefijo_wine.sh" "$prefijo"

export WINEPREFIX
WINEPREFIX=$(cd "$prefijo" && pwd)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
