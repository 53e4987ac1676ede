#!/usr/bin/env bash
# Checks a screenshot of the window, taken at a given scale (1.5 at 150 %), for what a user
# sees go wrong with a stand-in face: a caption cut at its right edge, one with more lines than
# its control shows (the top of the next line peeps out at the bottom), and captions drawn
# regular where they are bold.
#   comprobar_captura.sh IMAGE.png SCALE
#
# Bold is measured by the stems: along each row of a caption, the mean length of the runs of
# dark pixels, in pixels of the 100 % window. Bold captions measure about 2 or more, regular
# ones about 1.5 (under Wine at 150 %: 1.48 in Tahoma's regular-weight bitmaps, 2.11 bold).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 IMAGE.png SCALE" >&2
  exit 2
fi
imagen=$1
escala=$2
MINIMO_NEGRITA=1.85

falla() {
  echo "comprobar_captura: $*" >&2
  exit 1
}

# The captions: name, then left, top, width and height in twips (15 to a pixel at 100 %).
# Label2(5) reaches 15 twips into Label6 below it: only its own part is looked at.
rotulos=(
  "Label1 240 1080 2295 255"
  "Label2(0) 240 1560 2295 255"
  "Label2(1) 240 1920 2295 375"
  "Label2(2) 240 2520 2295 255"
  "Label2(3) 240 3000 2175 255"
  "Label2(4) 240 3480 2295 375"
  "Label2(5) 240 3840 2175 480"
  "Label6 240 4320 2295 495"
  "Label2(6) 4560 1200 3015 375"
  "Label2(7) 4560 1680 2895 255"
  "Label2(8) 4560 2160 2895 255"
  "Label2(9) 4560 2640 2415 255"
  "Label2(10) 4560 3120 3015 255"
  "Label2(11) 4560 3600 2655 255"
)

# The caption's pixels as rows of 0 (light) and 1 (dark), one row a line: plain PBM, whose
# rows ImageMagick wraps, put back together by the width in its header.
filas() {
  convert "$imagen" -crop "$1" +repage -colorspace gray -threshold 60% -compress none pbm:- |
    tr -s ' \n' '\n' | awk 'NR == 1 { next } NR == 2 { ancho = $1; next } NR == 3 { next }
      $1 != "" { fila = fila $1; if (length(fila) == ancho) { print fila; fila = "" } }'
}

suma=0
corridas=0
for rotulo in "${rotulos[@]}"; do
  read -r nombre izquierda arriba ancho alto <<<"$rotulo"
  # Where Qt draws the control: its pixels at 100 % times the scale.
  x=$(awk -v t="$izquierda" -v e="$escala" 'BEGIN { printf "%d", int(t / 15) * e }')
  y=$(awk -v t="$arriba" -v e="$escala" 'BEGIN { printf "%d", int(t / 15) * e }')
  w=$(awk -v t="$izquierda" -v a="$ancho" -v e="$escala" -v x="$x" \
    'BEGIN { printf "%d", int((int(t / 15) + int(a / 15)) * e) - x }')
  h=$(awk -v t="$arriba" -v a="$alto" -v e="$escala" -v y="$y" \
    'BEGIN { printf "%d", int((int(t / 15) + int(a / 15)) * e) - y }')
  pixeles=$(filas "${w}x$h+$x+$y")
  [ "$(wc -l <<<"$pixeles")" -eq "$h" ] || falla "$imagen: no ${w}x$h at $x,$y for $nombre"
  grep -q 1 <<<"$pixeles" || falla "$nombre: no caption drawn at $x,$y"
  # A text cut by the control's right edge leaves ink on its last column.
  ! cut -c "$w" <<<"$pixeles" | grep -q 1 ||
    falla "$nombre: its caption is cut at the right ($imagen)"
  # The lines drawn, as bands of rows with ink: one where the control is a line high (255
  # twips), at most two in the higher ones.
  lineas=$(awk '/1/ { if (!tinta) n++; tinta = 1; next } { tinta = 0 } END { print n + 0 }' \
    <<<"$pixeles")
  caben=$((alto > 255 ? 2 : 1))
  [ "$lineas" -le "$caben" ] ||
    falla "$nombre: its caption takes $lineas lines, and its control shows $caben ($imagen)"
  read -r s n < <(tr -s '0' '\n' <<<"$pixeles" | awk 'length($0) > 0 { s += length($0); n++ }
    END { print s + 0, n + 0 }')
  medida=$(awk -v s="$s" -v n="$n" -v e="$escala" 'BEGIN { printf "%.2f", s / n / e }')
  echo "$nombre: stems $medida"
  suma=$((suma + s))
  corridas=$((corridas + n))
done

media=$(awk -v s="$suma" -v n="$corridas" -v e="$escala" 'BEGIN { printf "%.2f", s / n / e }')
echo "captions: stems $media (bold: $MINIMO_NEGRITA or more)"
awk -v m="$media" -v l="$MINIMO_NEGRITA" 'BEGIN { exit !(m >= l) }' ||
  falla "the captions are drawn regular (stems $media, bold from $MINIMO_NEGRITA): $imagen"
echo "$imagen: every caption whole, and bold"
