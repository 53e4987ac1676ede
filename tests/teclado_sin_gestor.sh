#!/usr/bin/env bash
# The keyboard on a bare X server with no window manager (a kiosk, some remote desktops): the
# window holds it from the start, and once a failure report is dismissed it is active again
# with the focus back in CALCULAR, so Space presses it again and Alt+C closes the window,
# wherever the pointer stands.
#   teclado_sin_gestor.sh PROGRAM
set -euo pipefail
programa=$1

if [ -z "${DENTRO_DE_XVFB:-}" ]; then
  DENTRO_DE_XVFB=1 exec "$(dirname "$0")/con_xvfb.sh" 1024x768x24 "$0" "$@"
fi

# With the pointer off the window, keys reach it only if it holds the keyboard focus.
xdotool mousemove 0 0
QT_QPA_PLATFORM=xcb "$programa" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The first X window with this title, once it is mapped.
esperar_ventana() {
  local titulo=$1 id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$titulo\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window \"$titulo\"" >&2; exit 1; }
  echo "$id"
}
esperar_cierre() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "window \"$1\" is still open" >&2
  exit 1
}

form=$(esperar_ventana "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA")
sleep 0.5
tiene_el_teclado() {
  local foco
  foco=$(xdotool getwindowfocus 2>/dev/null || echo "none")  # none: pointer root
  [ "$foco" = "$form" ] || { echo "$1 the focus is in X window $foco, not $form" >&2; exit 1; }
}
tiene_el_teclado "at start"

# Click CALCULAR (4680, 4440 twips, 1935 × 375) with the boxes as they start: the diameter is
# empty, so the calculation fails and the report opens.
xdotool mousemove --window "$form" $(((4680 + 1935 / 2) / 15)) $(((4440 + 375 / 2) / 15)) click 1
esperar_ventana "Error de cálculo" >/dev/null
sleep 0.3
xdotool key Return
esperar_cierre "Error de cálculo"

xdotool mousemove 0 0
sleep 0.3
tiene_el_teclado "after the report"

xdotool key space
esperar_ventana "Error de cálculo" >/dev/null
echo "Space after the report pressed CALCULAR again"
xdotool key Return
esperar_cierre "Error de cálculo"

sleep 0.3
xdotool key alt+c
for _ in $(seq 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  echo "Alt+C after the report did not close the window" >&2
  exit 1
fi
wait $pid
echo "Alt+C after the report closed the window"
