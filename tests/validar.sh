#!/usr/bin/env bash
# Runs an outside validator on a file the package ships. Where the validator is not installed,
# the test is skipped (exit 77) and says which Debian package brings it.
#   validar.sh [--sin-salida] TOOL DEBIAN_PACKAGE ARGUMENTS...
# With --sin-salida any message fails the check too, for tools that warn but still exit 0.
set -uo pipefail
sin_salida=0
if [ "$1" = --sin-salida ]; then
  sin_salida=1
  shift
fi
herramienta=$1
paquete=$2
shift 2

if ! command -v "$herramienta" >/dev/null; then
  echo "SKIPPED: $herramienta is not installed (apt-get install $paquete; make test does)"
  exit 77
fi

salida=$("$herramienta" "$@" 2>&1)
estado=$?
[ -n "$salida" ] && printf '%s\n' "$salida"
if [ "$estado" -ne 0 ]; then
  echo "$herramienta failed with status $estado" >&2
  exit 1
fi
if [ "$sin_salida" = 1 ] && [ -n "$salida" ]; then
  echo "$herramienta has something to say about it: see above" >&2
  exit 1
fi
