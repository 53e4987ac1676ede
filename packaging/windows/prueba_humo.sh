#!/usr/bin/env bash
# The calculator tried as a Windows user would, under Wine on a bare virtual X display (no
# window manager): a silent install in a new user's prefix, with its Start-menu entry and its
# place in the list of installed programs; the installed program started, the worked example
# typed and calculated, each result copied out of its box, an empty diameter reported, Alt+C
# to close; the window again at 150 %, the scale of many laptops; the worked example printed to
# a PDF on the installed DLLs; and a silent uninstall that must leave nothing behind. Each
# screenshot is checked for whole, bold captions.
#   prueba_humo.sh INSTALLER.exe WORK_FOLDER IMPRIMIR_PDF.exe
# IMPRIMIR_PDF.exe is tests/imprimir_pdf.cpp built for Windows: the window's print with a PDF
# printer in place of the dialog, which Wine cannot answer with a printer of its own. The
# prefix (wine-humo/), the screenshots of the window (form1-wine.png at 100 %,
# form1-wine-150.png at 150 %) and the printed sheet (calculo-wine.pdf, calculo-wine.png) stay
# in WORK_FOLDER.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 INSTALLER.exe WORK_FOLDER IMPRIMIR_PDF.exe" >&2
  exit 2
fi
[ -f "$1" ] || { echo "$1: no installer; make windows makes it" >&2; exit 1; }
if [ -z "${DENTRO_DE_XVFB:-}" ]; then
  DENTRO_DE_XVFB=1 exec "$(dirname "$0")/../../tests/con_xvfb.sh" 1024x768x24 "$0" "$@"
fi

instalador=$(realpath "$1")
imprimir_pdf=$(realpath "$3")
mkdir -p "$2"
trabajo=$(cd "$2" && pwd)
aqui=$(cd "$(dirname "$0")" && pwd)

falla() {
  echo "prueba_humo: $*" >&2
  exit 1
}
paso() { echo "-- $*"; }

# A new user's prefix each time, so that whatever an earlier run left cannot hide a fault.
export WINEPREFIX=$trabajo/wine-humo WINEARCH=win64 WINEDEBUG=-all
rm -rf "$WINEPREFIX"
"$aqui/prefijo_wine.sh" "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT

# Everything under C:, but the temporary files.
contenido() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
}
carpeta_de() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
clave='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\perdidas-tramo'

antes=$(contenido)
programas=$(carpeta_de LOCALAPPDATA)/Programs/perdidas-tramo
acceso="$(carpeta_de APPDATA)/Microsoft/Windows/Start Menu/Programs/Pérdidas en un tramo de tubería.lnk"

paso "silent install"
wine "$instalador" /S || falla "the installer failed"
[ -f "$programas/perdidas-tramo.exe" ] || falla "no $programas/perdidas-tramo.exe"
[ -f "$programas/desinstalar.exe" ] || falla "no uninstaller in $programas"
# Qt's LGPL and the runtime's notices must travel with their DLLs.
for licencia in perdidas-tramo.txt Qt-LGPL-3.0.txt GPL-3.0.txt Qt-copyright.txt \
    MinGW-w64-GCC-copyright.txt MinGW-w64-copyright.txt; do
  [ -s "$programas/licencias/$licencia" ] || falla "no licencias/$licencia in $programas"
done
[ -f "$acceso" ] || falla "no Start-menu entry $acceso"
# The key as reg exports it (UTF-16), so that its accents are compared exactly.
exportada=$trabajo/wine-humo-clave.reg
rm -f "$exportada"
# Wine's reg has been seen to fail now and then on a key that is there (once in a fresh
# system's run); a key that is missing fails every try.
exportar() { wine reg export "$clave" "$(winepath -w "$exportada")" /y >"$trabajo/reg.log" 2>&1; }
exportada_bien=0
for _ in 1 2 3; do
  exportar && { exportada_bien=1; break; }
  sleep 2
done
[ $exportada_bien = 1 ] ||
  falla "not in the list of installed programs ($clave): $(tr -d '\r' <"$trabajo/reg.log")"
valores=$(iconv -f UTF-16 -t UTF-8 "$exportada" | tr -d '\r')
grep -qxF '"DisplayName"="Pérdidas en un tramo de tubería"' <<<"$valores" ||
  falla "the list of installed programs names it otherwise: $valores"
grep -q '^"UninstallString"=.*desinstalar\.exe' <<<"$valores" ||
  falla "the list of installed programs has no uninstaller for it: $valores"

exe=$(winepath -w "$programas/perdidas-tramo.exe")
strings -a "$acceso" | grep -qxF "$exe" || falla "the Start-menu entry does not lead to $exe"

paso "start the installed program"
wine "$programas/perdidas-tramo.exe" &
programa=$!
titulo="CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA"
# Waits for the window, and sets X, Y, WIDTH and HEIGHT to its place and size.
esperar_ventana() {
  ventana=""
  for _ in $(seq 150); do
    ventana=$(xdotool search --onlyvisible --name "^$titulo\$" 2>/dev/null | head -1 || true)
    [ -n "$ventana" ] && break
    sleep 0.2
  done
  [ -n "$ventana" ] || falla "no window called $titulo"
  eval "$(xdotool getwindowgeometry --shell "$ventana")"
}
# Alt+C must end the program.
cerrar() {
  xdotool key alt+c
  for _ in $(seq 50); do
    kill -0 "$programa" 2>/dev/null || break
    sleep 0.2
  done
  ! kill -0 "$programa" 2>/dev/null || falla "Alt+C did not close the program"
  wait "$programa" || falla "the program ended with an error"
}
esperar_ventana
[ "${WIDTH}x$HEIGHT" = 609x342 ] || falla "the window is ${WIDTH}x$HEIGHT, not 609x342"
sleep 1

# The middle of a control, from its place and size in twips (15 to a pixel).
pulsar() {
  xdotool mousemove --sync $((X + ($1 + $3 / 2) / 15)) $((Y + ($2 + $4 / 2) / 15)) click 1
  sleep 0.2
}
escribir() {
  pulsar "${@:1:4}"
  xdotool key ctrl+a BackSpace
  [ -n "$5" ] && xdotool type --delay 50 "$5"
  sleep 0.2
}
calcular() { pulsar 4680 4440 1935 375; }
# A result box's text through the clipboard. On a busy machine the result may be written, and
# Wine hand the clipboard over, later than a fixed pause allows: copied again until the clipboard
# holds something, for 10 s at most.
copiar() {
  printf '' | xclip -selection clipboard
  pulsar "$@"
  local texto=""
  for _ in $(seq 50); do
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    texto=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$texto" ] && break
  done
  printf '%s' "$texto"
}

paso "the worked example"
escribir 2640 1920 1455 375 2   # txtPerdMenores
escribir 2640 2400 1455 375 10  # txtLong
escribir 2640 2880 1455 375 1   # txtCaudal
escribir 2640 3360 1455 375 25  # txtDiamComerc
calcular
sleep 0.5
resultados=(
  "TXT_Veloc 7680 3000 2.04"
  "TXT_AreaTubo 7680 3480 4.91"
  "TXT_PerdFricc 7680 1560 1.78"
  "TXT_PerdMenores 7680 2040 0.42"
  "TXT_PerdTotal 7680 2520 2.2"
)
for fila in "${resultados[@]}"; do
  read -r caja izquierda arriba esperado <<<"$fila"
  leido=$(copiar "$izquierda" "$arriba" 1215 375)
  [ "$leido" = "$esperado" ] || falla "$caja reads '$leido', not '$esperado'"
  echo "$caja: $leido"
done
import -window "$ventana" "$trabajo/form1-wine.png"
echo "screenshot: $trabajo/form1-wine.png"
"$aqui/comprobar_captura.sh" "$trabajo/form1-wine.png" 1 | tail -1

paso "an empty diameter"
escribir 2640 3360 1455 375 ""
calcular
informe=""
for _ in $(seq 50); do
  informe=$(xdotool search --onlyvisible --name '^Error de c' 2>/dev/null | head -1 || true)
  [ -n "$informe" ] && break
  sleep 0.2
done
[ -n "$informe" ] || falla "CALCULAR with an empty diameter brought no report"
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Error de c' >/dev/null 2>&1 || break
  sleep 0.2
done
! xdotool search --onlyvisible --name '^Error de c' >/dev/null 2>&1 || falla "the report stays open"

paso "Alt+C closes it"
cerrar

# Windows' 150 % is 144 dots per inch, which Wine reads at a program's start; Qt then draws
# the window one and a half times as large, its faces through DirectWrite.
paso "at 150 %"
escritorio='HKCU\Control Panel\Desktop'
wine reg add "$escritorio" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  falla "could not set 144 dots per inch"
wine "$programas/perdidas-tramo.exe" &
programa=$!
esperar_ventana
[ "${WIDTH}x$HEIGHT" = 914x513 ] || falla "at 150 % the window is ${WIDTH}x$HEIGHT, not 914x513"
sleep 1
import -window "$ventana" "$trabajo/form1-wine-150.png"
echo "screenshot: $trabajo/form1-wine-150.png"
"$aqui/comprobar_captura.sh" "$trabajo/form1-wine-150.png" 1.5 | tail -1
cerrar
wine reg delete "$escritorio" /v LogPixels /f >/dev/null 2>&1 ||
  falla "could not set 96 dots per inch again"

# Beside the installed program, so that it loads the DLLs the installer put there and no
# other; taken away before the uninstall, which must find the folder as it left it.
paso "print the worked example to a PDF"
pdf=$trabajo/calculo-wine.pdf
rm -f "$pdf" "$trabajo/calculo-wine.png"
cp "$imprimir_pdf" "$programas/imprimir_pdf.exe"
wine "$programas/imprimir_pdf.exe" "$(winepath -w "$pdf")" || falla "printing to a PDF failed"
rm "$programas/imprimir_pdf.exe"
[ -s "$pdf" ] || falla "no $pdf"
paginas=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$paginas" = 1 ] || falla "the sheet has $paginas pages, not 1"
pdfinfo "$pdf" | grep -q '^Page size: .*(A4)' || falla "the sheet is not A4"
impreso=$(pdftotext "$pdf" - | tr -d ' \n')
for parte in "D:Diámetro[mm]«25»25mm" "Colebrook–WhiteconDarcy–Weisbach" "π=3"; do
  grep -qF -- "$parte" <<<"$impreso" || falla "the printed sheet lacks $parte: $impreso"
done
for parte in 'PérdidatotalHT\[m\]2[.,]2m' 'tolerancia0[.,]0001m'; do
  grep -qE -- "$parte" <<<"$impreso" || falla "the printed sheet lacks $parte: $impreso"
done
pdftoppm -png -r 90 -singlefile "$pdf" "$trabajo/calculo-wine"
echo "printed: $pdf, one A4 page; its picture: $trabajo/calculo-wine.png"

paso "silent uninstall"
wine "$programas/desinstalar.exe" /S || falla "the uninstaller failed"
# It runs from a copy of itself among the temporary files; wait until that copy is done.
wineserver -w
[ ! -e "$programas" ] || falla "$programas is still there"
[ ! -e "$acceso" ] || falla "the Start-menu entry is still there"
! wine reg query "$clave" >/dev/null 2>&1 || falla "still in the list of installed programs"
grep -qi 'perdidas-tramo' "$WINEPREFIX/user.reg" && falla "the user's registry still names it"
quedan=$(diff <(echo "$antes") <(contenido) || true)
[ -z "$quedan" ] || falla "the uninstall left C: changed:"$'\n'"$quedan"
echo "installed, used and uninstalled: nothing left"
