#!/usr/bin/env bash
# Cross-builds Debian's own qt6-base source for 64-bit Windows (MinGW-w64, posix threads,
# shared DLLs, stripped), for the machines that have no ready Qt for MinGW-w64:
#   packaging/windows/construir_qt.sh FOLDER
# leaves the Qt in FOLDER/qt6-mingw-VERSION, for QT6_MINGW. It takes about 22 minutes on two
# cores and about 1.5 GB of scratch space in FOLDER, which it frees at the end. Once done, a
# second run does nothing; an interrupted one resumes where the build stopped.
#
# The source is the one of the Linux Qt installed here (qt6-base-dev-tools), since the
# Windows build runs that Qt's moc and rcc. It comes through apt, checked against Debian's
# signed index, from a list of deb-src lines of its own in FOLDER: the machine's apt sources
# are neither needed nor changed. JOBS sets the build's parallelism (default: every core).
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
mkdir -p "$1"
carpeta=$(cd "$1" && pwd)
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)  # e.g. 6.4.2+dfsg-10
qt=$carpeta/qt6-mingw-${version%%+*}
hecho=$qt/.completo
# A Qt built by this recipe before it had print support is built again.
if [ -f "$hecho" ] && [ -f "$qt/bin/Qt6PrintSupport.dll" ]; then
  echo "Qt for MinGW-w64 is ready in $qt"
  exit 0
fi

inicio=$SECONDS
paso() {
  local t=$((SECONDS - inicio))
  printf '[qt-mingw %02d:%02d] %s\n' $((t / 60)) $((t % 60)) "$*"
}
echo "Cross-building Debian's qt6-base $version for Windows into $qt."
echo "This is done once; it takes about 22 minutes on two cores."

# 1. The source, through apt with deb-src lines for the suites this machine already uses.
fuente=$carpeta/fuente
if [ ! -f "$fuente/CMakeLists.txt" ]; then
  paso "fetching the source of qt6-base $version"
  apt=$carpeta/apt
  rm -rf "$apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/descarga"
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    sort -u | sed 's/^/deb-src /' >"$apt/sources.list"
  if [ ! -s "$apt/sources.list" ]; then
    echo "apt knows no package source to take the source from" >&2
    exit 1
  fi
  opciones=(-q -o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
            -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
            -o APT::Sandbox::User="$(id -un)")
  apt-get "${opciones[@]}" update >"$apt/update.log" || { cat "$apt/update.log" >&2; exit 1; }
  (cd "$apt/descarga" && apt-get "${opciones[@]}" source --download-only "qt6-base=$version")
  rm -rf "$fuente"
  # dpkg-source checks the tarballs against the .dsc and applies Debian's patches.
  dpkg-source --no-copy -x "$apt/descarga/qt6-base_${version#*:}.dsc" "$fuente" >/dev/null
  rm -rf "$apt"
fi

# 2. Configure: Core, Gui, Widgets, PrintSupport (the print dialog and printing, on which
# "Imprimir el cálculo…" rests) and Test; the windows, offscreen and minimal platform plugins; everything bundled rather than found on the system. Why some switches are needed:
# - src/3rdparty/wintab is not in Debian's +dfsg source, so there are no tablet events;
# - Debian's patches let androiddeployqt build when cross-compiling: it is not wanted;
# - INPUT_opengl=no, not only FEATURE_opengl=OFF, or "dynamic GL" stays on and qwindows.dll
#   does not link;
# - direct2d stays on: QtGui builds its DirectWrite font database only with it; only the
#   separate qdirect2d platform plugin (direct2d1_1) is left out.
construccion=$carpeta/construccion
if [ ! -f "$construccion/build.ninja" ]; then
  paso "configuring"
  mkdir -p "$construccion"
  cmake -S "$fuente" -B "$construccion" -G Ninja \
    --toolchain "$(cd "$(dirname "$0")/../../cmake" && pwd)/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON >"$carpeta/configuracion.log" ||
    { tail -n 30 "$carpeta/configuracion.log" >&2; exit 1; }
fi

# 3. Build (about 1000 steps; ninja shows its progress), install, strip the DLLs.
paso "compiling"
nice -n 10 ninja -C "$construccion" ${JOBS:+-j"$JOBS"}
paso "installing"
rm -rf "$qt"
ninja -C "$construccion" install >/dev/null
find "$qt" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
touch "$hecho"
rm -rf "$construccion" "$fuente"
paso "done: Qt for MinGW-w64 in $qt"
