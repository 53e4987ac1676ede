#!/usr/bin/env bash
# The same commit must give the same bytes: builds the Debian package, the Windows installer and
# the portable zip again from a clone of this checkout's commit in FOLDER, and fails unless each
# is byte-identical to the one already built here (by make deb and make windows):
#   tests/reproducible.sh FOLDER QT6_MINGW
# The clone is built in another folder, in another time zone, with another umask and without
# SOURCE_DATE_EPOCH in its environment (its make takes it from git, as this one's did), some
# minutes after the first build, and without ccache: every file is compiled again, so that a
# cache cannot hand it the objects of the first build where a compile would give other bytes.
# Both use the same Qt for MinGW-w64, QT6_MINGW.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 FOLDER QT6_MINGW" >&2
  exit 2
fi
mkdir -p "$1"
carpeta=$(cd "$1" && pwd)
qt=$2
raiz=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
cd "$raiz"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "The checkout has changes that are not committed, which a clone would not build:" >&2
  echo "commit them first." >&2
  exit 2
fi

# What is compared, relative to the root of either tree.
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 2; }
artefactos=("build/deb/perdidas-tramo_${version}_amd64.deb"
            "build/windows/perdidas-tramo-$version-setup.exe"
            "build/windows/perdidas-tramo-$version-portable.zip")
for a in "${artefactos[@]}"; do
  [ -f "$a" ] || { echo "$a is missing: make deb windows first" >&2; exit 2; }
done

clon=$carpeta/otra-ruta/perdidas-tramo
rm -rf "$carpeta/otra-ruta"
git clone -q "$raiz" "$clon"
git -C "$clon" checkout -q --detach "$(git rev-parse HEAD)"
echo "Building $(git rev-parse --short HEAD) again in $clon"
(
  cd "$clon"
  umask 0002
  env -u SOURCE_DATE_EPOCH -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u CMAKE_CXX_COMPILER_LAUNCHER \
    -u CCACHE_DIR -u CCACHE_TEMPDIR -u CCACHE_BASEDIR CCACHE_DISABLE=1 TZ=America/Bogota \
    make --no-print-directory deb windows QT6_MINGW="$qt" CCACHE_LAUNCHER=
) >"$carpeta/construccion.log" 2>&1 || {
  tail -n 40 "$carpeta/construccion.log" >&2
  echo "the second build failed: $carpeta/construccion.log" >&2
  exit 1
}
# Ninja's compile commands, with the launcher if there is one, are in CMakeFiles/rules.ninja.
for b in deb windows; do
  if grep -q ccache "$clon/build/$b/CMakeFiles/rules.ninja"; then
    echo "the clone's $b build went through ccache, which could hide a difference" >&2
    exit 1
  fi
done

distintos=0
for a in "${artefactos[@]}"; do
  uno=$(sha256sum <"$a" | cut -d' ' -f1)
  otro=$(sha256sum <"$clon/$a" | cut -d' ' -f1)
  if [ "$uno" = "$otro" ]; then
    echo "same      $uno  $(basename "$a")"
  else
    echo "DIFFERENT $(basename "$a"): $uno here, $otro in $clon" >&2
    cmp "$a" "$clon/$a" >&2 || true
    distintos=1
  fi
done
exit $distintos
