#!/usr/bin/env bash
# The Wine prefix is made whole or not at all (packaging/windows/prefijo_wine.sh), whatever
# stops its making midway:
#   prefijo_wine_test.sh FOLDER
# - wineboot failing, also when tried again: one line that names Wine and the prefix, and no
#   prefix;
# - a half-made prefix without its mark, as an older run left one: removed and made again;
# - wineboot killed a second after it started: a whole prefix all the same, from what wineboot
#   had started or from its second try;
# - the whole run killed a second into wineboot: no prefix; then two tests started together
#   make it whole, once, and both run in it.
# Each real prefix takes wineboot some 15 s on a free machine; the whole test twice that.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
windows=$(cd "$(dirname "$0")/../packaging/windows" && pwd)
rm -rf "$1"
mkdir -p "$1"
carpeta=$(cd "$1" && pwd)
export WINEDEBUG=-all

fallos=0
falla() {
  echo "FAIL: $*" >&2
  fallos=1
}

# Stops every Wine server the test started, by prefix, however it ends.
limpiar() {
  local p
  for p in "$carpeta/cortado/wine" "$carpeta/cortado/wine.nuevo"; do
    if [ -d "$p" ]; then WINEPREFIX=$p wineserver -k 2>/dev/null || true; fi
  done
}
trap limpiar EXIT

# A prefix a program can run in: its mark, the folders the installer writes to, Tahoma.
entero() {
  local p=$1
  [ -f "$p/.completo" ] || { falla "$p has no mark .completo"; return; }
  [ -f "$p/drive_c/windows/Fonts/tahoma.ttf" ] || falla "$p has no Tahoma in its Fonts folder"
  compgen -G "$p/drive_c/users/*/AppData/Roaming/" >/dev/null || falla "$p has no %APPDATA%"
  [ ! -e "$p.nuevo" ] || falla "$p.nuevo is left beside $p"
}

# The process of wineboot that the prefix script PID started, once it has started.
wineboot_de() {
  local hijo
  for _ in $(seq 300); do
    for hijo in $(pgrep -P "$1" || true); do
      if tr '\0' ' ' <"/proc/$hijo/cmdline" 2>/dev/null | grep -q wineboot; then
        echo "$hijo"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

echo "-- wineboot fails"
falso=$carpeta/falso/bin
mkdir -p "$falso"
# What the busy machine's wineboot left: system32 and no Fonts; and so again on the second try.
cat >"$falso/wineboot" <<EOF
#!/bin/sh
echo >>"$carpeta/falso/intentos"
mkdir -p "\$WINEPREFIX/drive_c/windows/system32"
EOF
printf '#!/bin/sh\n' >"$falso/wineserver"
chmod +x "$falso/wineboot" "$falso/wineserver"
p=$carpeta/falso/wine
if PATH=$falso:$PATH "$windows/prefijo_wine.sh" "$p" 2>"$carpeta/falso/err"; then
  falla "a prefix without Fonts was taken as made"
else
  mensaje=$(cat "$carpeta/falso/err")
  [ "$(wc -l <"$carpeta/falso/err")" = 1 ] || falla "not one line: $mensaje"
  grep -q "Wine" <<<"$mensaje" || falla "the message does not name Wine: $mensaje"
  grep -qF "$p:" <<<"$mensaje" || falla "the message does not name the prefix $p: $mensaje"
  grep -q "Fonts" <<<"$mensaje" || falla "the message does not say what is missing: $mensaje"
fi
[ ! -e "$p" ] || falla "a half-made prefix was left at $p"
[ "$(wc -l <"$carpeta/falso/intentos")" = 2 ] ||
  falla "wineboot was run $(wc -l <"$carpeta/falso/intentos") times, not twice"

echo "-- a half-made prefix; wineboot killed"
p=$carpeta/cortado/wine
mkdir -p "$p/drive_c/windows/system32"
touch "$p/de-antes"
"$windows/prefijo_wine.sh" "$p" 2>"$carpeta/cortado/err" &
guion=$!
if wineboot=$(wineboot_de $guion); then
  sleep 1
  kill -KILL "$wineboot" 2>/dev/null || echo "wineboot had finished within a second"
fi
wait $guion || falla "wineboot killed once made no prefix: $(cat "$carpeta/cortado/err")"
entero "$p"
[ ! -e "$p/de-antes" ] || falla "the half-made prefix was kept, not made again"

echo "-- the run killed midway"
# As CTest's timeout or a Ctrl+C would: the script and its wineboot, Wine's server left running.
rm -rf "$p"
"$windows/prefijo_wine.sh" "$p" 2>/dev/null &
guion=$!
wineboot=$(wineboot_de $guion) || falla "wineboot never started"
sleep 1
kill -KILL $guion ${wineboot:-} 2>/dev/null || true
wait $guion 2>/dev/null || true
[ ! -e "$p" ] || falla "a run killed midway left a prefix at $p"

echo "-- then two tests started together"
cuenta=$carpeta/cortado/wineboot
mkdir -p "$carpeta/cortado/bin"
cat >"$carpeta/cortado/bin/wineboot" <<EOF
#!/bin/sh
echo >>"$cuenta"
exec "$(command -v wineboot)" "\$@"
EOF
chmod +x "$carpeta/cortado/bin/wineboot"
for n in uno dos; do
  PATH=$carpeta/cortado/bin:$PATH "$windows/ejecutar_wine.sh" "$p" cmd /c echo $n \
    >"$carpeta/cortado/$n" 2>&1 &
done
for n in uno dos; do
  wait -n || falla "one of the two failed"
done
for n in uno dos; do
  [ "$(tr -d '\r' <"$carpeta/cortado/$n")" = $n ] ||
    falla "the test '$n' printed: $(cat "$carpeta/cortado/$n")"
done
[ "$(wc -l <"$cuenta")" = 1 ] || falla "wineboot ran $(wc -l <"$cuenta") times for one prefix"
entero "$p"

exit $fallos
