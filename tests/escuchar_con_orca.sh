#!/usr/bin/env bash
# What a blind user hears: GNOME's screen reader, Orca, in Spanish, listening to the window
# while the keyboard walks it, then the transcript checked against what must be heard; both are
# in teclas_orca.txt.
#   escuchar_con_orca.sh PROGRAM
# Everything is the run's own: a virtual X server, a D-Bus session with its accessibility bus,
# speech-dispatcher speaking to a null sound device, a scratch home and the Spanish locale. The
# whole log and the transcript stay in a folder that is named on failure.
# Exits 77 (skipped) where Orca or its companions are not installed.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DENTRO_DE_SESION:-}" ]; then
  programa=$(readlink -f "$1")
  faltan=""
  for herramienta in orca speech-dispatcher Xvfb xdotool dbus-run-session localedef python3; do
    command -v $herramienta >/dev/null || faltan="$faltan $herramienta"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || faltan="$faltan at-spi-bus-launcher"
  [ -f /usr/share/i18n/locales/es_ES ] || faltan="$faltan locales"
  if [ -n "$faltan" ]; then
    echo "skipped: not installed:$faltan (make deps installs them)"
    exit 77
  fi

  carpeta=$(mktemp -d "${TMPDIR:-/tmp}/orca.XXXXXX")
  mkdir -p "$carpeta/casa/.config/speech-dispatcher" "$carpeta/casa/ejecucion" \
    "$carpeta/preferencias" "$carpeta/locale"
  chmod 700 "$carpeta/casa/ejecucion"
  # Orca's messages, its names of keys and the decimal comma are those of Spain.
  localedef -i es_ES -f UTF-8 "$carpeta/locale/es_ES.UTF-8" 2>/dev/null || true
  [ -d "$carpeta/locale/es_ES.UTF-8" ] || { echo "localedef es_ES.UTF-8 failed" >&2; exit 1; }
  # Speech goes to a null sound device: nothing is heard, Orca's log keeps every word.
  echo 'pcm.!default { type null }' >"$carpeta/casa/.asoundrc"
  { cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
    echo 'AudioALSADevice "default"'
  } >"$carpeta/casa/.config/speech-dispatcher/speechd.conf"

  estado=0
  env -i PATH="$PATH" HOME="$carpeta/casa" XDG_CONFIG_HOME="$carpeta/casa/.config" \
    XDG_CACHE_HOME="$carpeta/casa/.cache" XDG_DATA_HOME="$carpeta/casa/.local/share" \
    XDG_RUNTIME_DIR="$carpeta/casa/ejecucion" LOCPATH="$carpeta/locale" LANG=es_ES.UTF-8 \
    DENTRO_DE_SESION=1 CARPETA="$carpeta" PROGRAMA="$programa" \
    timeout 1000 "$aqui/con_xvfb.sh" 1280x1024x24 "$0" || estado=$?
  if [ $estado -ne 0 ]; then
    echo "the session failed ($estado); all in $carpeta" >&2
    exit 1
  fi

  python3 "$aqui/transcripcion_orca.py" "$carpeta" || true
  if python3 "$aqui/transcripcion_orca.py" --comprobar "$aqui/teclas_orca.txt" "$carpeta"; then
    rm -rf "$carpeta"
    exit 0
  fi
  echo "all in $carpeta" >&2
  exit 1
fi

# Inside the D-Bus session and the virtual display.
registro=$CARPETA/orca-debug.txt
pids=()
parar() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  sleep 1
  # Orca may take its time over SIGTERM, or ignore it.
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for f in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid "$HOME"/.cache/speech-dispatcher/pid/*.pid; do
    [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
  done
}
trap parar EXIT

# esperar TRIES COMMAND...: tries COMMAND until it succeeds, a tenth of a second apart.
esperar() {
  local intentos=$1
  shift
  for _ in $(seq "$intentos"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
lineas() { wc -l <"$registro" 2>/dev/null || echo 0; }
# esperar_callado SECONDS: waits, SECONDS at most, until Orca has had its say: its log has not
# grown for two seconds, by the clock, since its last line; or for three since the step, while
# it has said nothing yet. The walk runs beside two compilers (make test), where Orca may pause
# over a second between a key's name and what the key did, or take as long to start speaking;
# a second's silence then cut a step's speech in two.
# The log is looked at about a tenth of a second apart, so that the silence counts from its last
# line rather than from the step; on a busy machine a tenth of a second's sleep and a look take
# longer, and counting looks would stretch the second.
esperar_callado() {
  local antes ahora desde limite silencio=3000000
  antes=$(lineas)
  desde=${EPOCHREALTIME//[!0-9]/}  # microseconds; its decimal mark is the locale's
  limite=$((desde + $1 * 1000000))
  while [ "${EPOCHREALTIME//[!0-9]/}" -lt $limite ]; do
    sleep 0.1
    ahora=$(lineas)
    if [ "$ahora" != "$antes" ]; then
      antes=$ahora
      desde=${EPOCHREALTIME//[!0-9]/}
      silencio=2000000
    elif [ $((${EPOCHREALTIME//[!0-9]/} - desde)) -ge $silencio ]; then
      return 0
    fi
  done
  return 1
}

# Each started in the background is stopped by parar, by its PID; disowned, so that the shell
# does not report it stopped.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$CARPETA/atspi.log" 2>&1 &
pids+=($!)
disown $!
# Orca writes its log in blocks; opened line by line, the log is whole when Orca is stopped.
# It runs under its own Python, the one its first line names.
orca=$(command -v orca)
python_de_orca=$(head -n 1 "$orca" | sed 's/^#! *//')
$python_de_orca -c '
import builtins, sys
abrir = builtins.open
def por_lineas(f, mode="r", *a, **k):
    if isinstance(f, str) and f == sys.argv[-1].split("=", 1)[1] and "w" in mode:
        k.setdefault("buffering", 1)
    return abrir(f, mode, *a, **k)
builtins.open = por_lineas
orca = sys.argv.pop(1)
sys.argv[0] = orca
exec(compile(abrir(orca).read(), orca, "exec"), {"__name__": "__main__"})
' "$orca" -u "$CARPETA/preferencias" --debug-file="$registro" >"$CARPETA/orca.log" 2>&1 &
pids+=($!)
disown $!
# Up to a minute and a half: beside two compilers Orca takes far longer to start than alone.
if ! esperar 900 grep -qs "Starting ATSPI registry" "$registro"; then
  # Orca starts once for each user: beside a screen reader already running, or another walk, it
  # says so (in Spanish here, naming --replace) and stops.
  if grep -qs -- "--replace" "$CARPETA/orca.log"; then
    echo "Orca did not start: another Orca runs for this user (a screen reader, or another walk)" >&2
  else
    echo "Orca did not start" >&2
  fi
  exit 1
fi
esperar_callado 55 || true

# Each step, marked in the log at the line where its speech begins.
while IFS='|' read -r paso _; do
  read -r verbo argumento <<<"$paso" || true
  [ -z "${verbo:-}" ] || [ "${verbo:0:1}" = "#" ] && continue
  echo "$(lineas) $verbo ${argumento:-}" >>"$CARPETA/pasos.txt"
  case "$verbo" in
    inicio)
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$PROGRAMA" >"$CARPETA/programa.log" 2>&1 &
      pids+=($!)
      disown $!
      esperar 100 xdotool search --onlyvisible --name "^CALCULO DE PERDIDAS" >/dev/null
      ;;
    tecla) xdotool key --delay 100 $argumento ;;
    escribir) xdotool type --delay 150 "$argumento" ;;
    *) echo "unknown step: $verbo" >&2; exit 1 ;;
  esac
  esperar_callado 110 || true
done <"$aqui/teclas_orca.txt"
