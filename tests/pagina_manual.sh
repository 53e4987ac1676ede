#!/usr/bin/env bash
# The manual page must format without a single warning: its source through groff with every
# warning on, and the installed, compressed page through man as a reader's man runs it (the
# check lintian makes). Skipped (exit 77) where groff or man is missing.
#   pagina_manual.sh SOURCE.1 INSTALLED.1.gz
set -uo pipefail
fuente=$1
instalada=$2

for herramienta in groff man; do
  if ! command -v "$herramienta" >/dev/null; then
    echo "SKIPPED: $herramienta is not installed (apt-get install groff man-db; make test does)"
    exit 77
  fi
done

# Plain ASCII, accents as groff escapes: groff would read UTF-8 bytes as Latin-1, silently.
avisos=$(LC_ALL=C grep -n '[^[:print:][:space:]]' "$fuente" | sed 's/^/not ASCII: line /')
avisos+=$(groff -man -ww -z "$fuente" 2>&1)
# man writes the formatted page on stdout; only its complaints, on stderr, count.
avisos+=$(LC_ALL=C.UTF-8 MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$instalada" 2>&1 >/dev/null)
if [ -n "$avisos" ]; then
  printf '%s\n' "$avisos" >&2
  exit 1
fi
echo "the manual page formats cleanly"
