# The commands of a fresh Debian 12 machine:
#   make run            builds the calculator and opens its window
#   make test           builds everything and runs every test
#   make test-windows   cross-builds everything for Windows and runs its tests under Wine: the
#                       plain C++ suites, the window's suite, the DLL check, the smoke test
#   make test-arm64     cross-builds the plain C++ suites for Linux on ARM64 and runs them under
#                       qemu-aarch64
#   make web            the web page in build/web: static files, the calculation in WebAssembly
#   make test-web-nucleo  builds the plain C++ suites with Emscripten and runs them under Node
#   make windows        the Windows installer and portable .zip, in build/windows
#   make deb            builds the Debian package and has lintian check it
#   make presets        builds every Linux preset, every target, warnings as errors
#   make check-log      the long check of the logarithm against LLVM's C library (not in CI)
#   make qt-mingw       cross-builds Debian's Qt source for Windows into build/qt-mingw (once)
#   make reproducible   builds the package, the installer and the zip again in a clone
#                       elsewhere, and fails unless they are byte-identical
#   make test-web       builds the page, runs the core's suites under Node, then drives the page
#                       in headless Chromium; screenshots in build/web-pruebas
#   make serve-web      serves the page (build/web) on 127.0.0.1, for a look in a browser
#   make deps-all       installs the Debian packages of all the above at once
# Each installs the Debian packages it lacks first; a second run redoes nothing that is done.
# QT6_MINGW names the Qt built for MinGW-w64 that the Windows program uses.

SHELL := /bin/bash
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Every date in the package, the installer and the zip is the last commit's time, so that the
# same commit builds the same bytes anywhere (make reproducible checks it).
ifeq ($(SOURCE_DATE_EPOCH),)
SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null)
endif
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

# The package's build (build/deb) compiles what the release preset compiles, with the same
# compiler and flags: both go through Debian's ccache, so that each file is compiled once.
# The other folders each compile with a compiler or flags of their own, where ccache within
# one run would only add its hashing and storing. Its cache is build/ccache, which goes with
# the build folders (nothing outside the checkout, unless CCACHE_DIR names another cache).
# Paths are taken relative to the checkout, so that the two folders' commands hash alike; the
# precompiled headers are cached only with this sloppiness; depend mode spares a file not in
# the cache a run of the preprocessor, and the inode cache (kept in the cache's folder) hashes
# a precompiled header of 160 MB once rather than for every file that includes it. A folder
# configured before keeps the launcher it was configured with; the clone that make
# reproducible builds has none (tests/reproducible.sh).
CCACHE_LAUNCHER ?= ccache
export CCACHE_DIR ?= $(CURDIR)/build/ccache
export CCACHE_TEMPDIR ?= $(CCACHE_DIR)/tmp
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DEPEND ?= true
export CCACHE_INODECACHE ?= true
CON_CCACHE = -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE_LAUNCHER)

# Build and test tools, the toolkit and its Spanish translations, the fonts the window
# substitutes, a virtual display with the X tools that the screenshot and keyboard tests use and
# a D-Bus session of their own for them (dbus-run-session), the accessibility bus with its Python
# bindings for the screen-reader tests, the screen reader that listens to the window with its
# speech and Spanish locale data, clang with its runtime for libFuzzer, the validators of the
# menu entry, the metainfo and the manual page, and what makes and checks the Debian package
# (dpkg-shlibdeps, file, lintian), poppler's tools that read the sheet the window prints, and
# ccache for the release and package builds.
PACKAGES := ccache cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev \
            libbenchmark-dev fonts-liberation xvfb xauth x11-utils xdotool imagemagick \
            at-spi2-core dbus-daemon python3-pyatspi orca speech-dispatcher \
            speech-dispatcher-espeak-ng locales clang \
            libclang-rt-14-dev desktop-file-utils appstream groff man-db dpkg-dev file lintian \
            poppler-utils
# GNU MPFR, the reference the logarithm's test compares with, and LLVM's C library, whose
# correctly rounded log the long check (make check-log) compares with.
PACKAGES += libmpfr-dev libllvmlibc-19-dev
# Python's mpmath: the tests make the logarithm's tables (tablas_ln_al_dia) and the tables of
# typical values (tablas_calculadas) again with it and compare them with those committed.
PACKAGES += python3-mpmath
# nlohmann/json, the header-only JSON library the line's file and link are read and written
# with; every cross build below takes the same header from it (cmake/NlohmannJson.cmake).
JSON_PACKAGES := nlohmann-json3-dev
PACKAGES += $(JSON_PACKAGES)

# The Windows program and its tests: the MinGW-w64 cross compiler, the GoogleTest source to
# build for Windows with it, Linux Qt's moc and rcc, the installer maker, Qt's Spanish texts,
# ImageMagick for the icon, Wine with the fonts the window falls back on there, and the X
# tools, with a D-Bus session of its own, that drive it in the smoke test, and poppler's tools
# that read the sheet it prints.
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64-posix googletest qt6-base-dev \
                    qt6-base-dev-tools nsis zip qt6-translations-l10n imagemagick wine wine64 \
                    fonts-wine fonts-dejavu-core fonts-liberation xvfb xauth x11-utils xdotool \
                    xclip dbus-daemon poppler-utils $(JSON_PACKAGES)

# The plain C++ suites on 64-bit ARM Linux: Debian's cross compiler, the GoogleTest source to
# build with it, and qemu's user-mode emulator to run them.
ARM64_PACKAGES := cmake ninja-build g++-aarch64-linux-gnu googletest qemu-user $(JSON_PACKAGES)

# The web page: Debian's Emscripten, Node to run what it builds (and its optimiser), and the
# GoogleTest source to build with it; Chromium with its WebDriver and Debian's Selenium to drive
# the page, poppler's tools to read the sheet it prints, and esbuild to minify the page's
# scripts and style. npm installs the page tests' axe-core; NodeSource's nodejs carries its own
# npm, Debian's does not.
WEB_PACKAGES := cmake ninja-build emscripten nodejs googletest chromium chromium-driver \
                python3-selenium poppler-utils esbuild $(JSON_PACKAGES) \
                $(if $(shell command -v npm),,npm)
WEB_PORT ?= 8000

PROGRAM := build/dev/window/perdidas-tramo
WINDOWS_TESTS := build/windows-tests
WINDOWS_GTEST := $(WINDOWS_TESTS)/googletest
ARM64_TESTS := build/arm64-tests
ARM64_GTEST := $(ARM64_TESTS)/googletest
WASM := build/wasm
WASM_GTEST := $(WASM)/googletest
# The page's own files: those at the top of web/ (its subfolders hold sources, not the page);
# the calculator's icon, the app's in the manifest, comes from packaging/.
WEB_PAGINA = $(wildcard $(addprefix web/*.,html css js webmanifest json svg png ico))
# All of build/web together, uncompressed, at most: the calculator (about 175 KB) and the line
# of sections (nucleo_linea.js, linea.js, linea.css: about 210 KB), which the page fetches only
# when the line is opened (docs/web.md, "Size"). What the calculator's first visit loads is held
# apart, by the page's test (Sitio).
WEB_TOPE_BYTES := 430080

# What cross-builds Debian's qt6-base source for Windows (packaging/windows/construir_qt.sh).
QT_MINGW_PACKAGES := g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build \
                     perl python3 dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools

# Debian has no Qt built for Windows. The archive beside this repository is used where it is
# there; otherwise make qt-mingw builds one into the build folder, once.
QT6_MINGW_ARCHIVO := $(CURDIR)/../shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz
QT6_MINGW_PROPIO := $(CURDIR)/build/qt-mingw/qt6-mingw-6.4.2
QT6_MINGW ?= $(if $(wildcard $(QT6_MINGW_ARCHIVO)),$(QT6_MINGW_ARCHIVO),$(QT6_MINGW_PROPIO))

.PHONY: run test test-windows test-arm64 windows bench check-log deb presets deps \
        deps-windows deps-arm64 deps-web build qt-mingw reproducible web test-web-nucleo \
        test-web serve-web deps-all

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on: run it on a desktop, or under a virtual one with: xvfb-run -a $(PROGRAM)" >&2; \
	  exit 1; \
	fi
	$(PROGRAM)

# Every test; the same suite built with clang++, so that no answer, not even the kind of a
# failure, depends on the compiler; each fuzz target for a bounded time; then the whole suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
FUZZ_SECONDS ?= 30

test: build
	ctest --preset dev
	@[ -f build/clang/build.ninja ] || cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang
	@[ -f build/fuzz/build.ninja ] || cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)
	@[ -f build/asan/build.ninja ] || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Every plain C++ suite, built for Windows and statically linked, run by CTest under Wine (a
# prefix of its own in the build folder, no display); then the Windows program: the window's
# suite under Wine, the check of the DLLs it ships, and the installer's smoke test.
test-windows: deps-windows $(WINDOWS_GTEST)/lib/libgtest.a windows
	@[ -f $(WINDOWS_TESTS)/build.ninja ] || cmake --preset windows-tests
	cmake --build --preset windows-tests
	ctest --preset windows-tests
	cmake --build --preset windows
	ctest --preset windows

# Every plain C++ suite, cross-built for 64-bit ARM Linux and statically linked, run by CTest
# under qemu-aarch64: the same expected bits as on x86-64, from a processor that has FMA.
test-arm64: deps-arm64 $(ARM64_GTEST)/lib/libgtest.a
	@[ -f $(ARM64_TESTS)/build.ninja ] || cmake --preset arm64-tests
	cmake --build --preset arm64-tests
	ctest --preset arm64-tests

# The web page in build/web, a folder to copy to any web host or open from the disk: the
# calculation (nucleo.js, the WebAssembly inside it) and the page's files from web/. It fails
# where they weigh more than WEB_TOPE_BYTES together.
# Debian's Node does not look where Debian puts the acorn that Emscripten's optimiser needs.
web test-web-nucleo $(WASM_GTEST)/lib/libgtest.a: export NODE_PATH := /usr/share/nodejs

web: deps-web $(WASM_GTEST)/lib/libgtest.a
	@[ -f $(WASM)/build.ninja ] || cmake --preset web
	cmake --build --preset web --target nucleo nucleo_linea
	rm -rf build/web
	mkdir -p build/web
	cp $(WASM)/web/nucleo/nucleo.js $(WASM)/web/nucleo/nucleo_linea.js $(WEB_PAGINA) \
	   packaging/perdidas-tramo.svg ayuda/ayuda.html build/web/
	# The page without its comments and indents, which are for whoever edits web/index.html (it
	# has no <pre> or <textarea>): so the first visit carries the line's way in and still no more
	# than before it.
	python3 -c 'import re,sys; p=sys.argv[1]; s=open(p,encoding="utf-8").read(); \
	  s=re.sub(r"[ \t]*<!--.*?-->[ \t]*\n?", "", s, flags=re.S); \
	  open(p,"w",encoding="utf-8").write(re.sub(r"\n[ \t]+", "\n", s))' build/web/index.html
	# The page's scripts and style without their comments and blanks: the sources in web/ are
	# the ones to read. It keeps the folder under its limit with the tables and the help.
	for f in $(filter %.js %.css,$(WEB_PAGINA)); do \
	  esbuild --minify --log-level=warning $$f --outfile=build/web/$${f#web/} || exit 1; \
	done
	@bytes=$$(cat build/web/* | wc -c); \
	echo "build/web: $$bytes bytes in $$(ls build/web | wc -l) files"; \
	if [ "$$bytes" -gt $(WEB_TOPE_BYTES) ]; then \
	  echo "build/web weighs more than $(WEB_TOPE_BYTES) bytes" >&2; exit 1; \
	fi

# Every plain C++ suite, built by Emscripten into WebAssembly and run by CTest under Node: the
# table of sections' bits, the reading and showing of numbers, the CALCULAR command.
test-web-nucleo: web
	cmake --build --preset web
	ctest --preset web

# Debian ships GoogleTest for other systems and processors only as source: build it with the
# same toolchain, once. $(call gtest_cruzado,FOLDER,TOOLCHAIN FILE[,MORE CMAKE ARGUMENTS])
define gtest_cruzado
cmake -S /usr/src/googletest -B $(1)/build -G Ninja --toolchain $(CURDIR)/cmake/$(2) \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX=$(CURDIR)/$(1) $(3)
cmake --build $(1)/build
cmake --install $(1)/build
endef

$(WINDOWS_GTEST)/lib/libgtest.a: | deps-windows
	$(call gtest_cruzado,$(WINDOWS_GTEST),mingw-w64-x86_64.cmake)

$(ARM64_GTEST)/lib/libgtest.a: | deps-arm64
	$(call gtest_cruzado,$(ARM64_GTEST),aarch64-linux-gnu.cmake)

# With C++ exceptions caught, as the suites need, in WebAssembly's own form as the core's (the
# two forms do not link together), and without threads, which the page has not.
$(WASM_GTEST)/lib/libgtest.a: | deps-web
	$(call gtest_cruzado,$(WASM_GTEST),emscripten.cmake,-DCMAKE_CXX_FLAGS=-fwasm-exceptions -Dgtest_disable_pthreads=ON)

bench: deps
	@[ -f build/release/build.ninja ] || cmake --preset release $(CON_CCACHE)
	cmake --build --preset release --target calculo_tramo_bench
	build/release/bench/calculo_tramo_bench

# The long check of the logarithm, outside CI: LOG_MUESTRAS random arguments (10^9 by default)
# against the correctly rounded log of LLVM's C library, on two threads at low priority; it
# prints how many differ.
LOG_MUESTRAS ?= 1000000000

check-log: deps
	@[ -f build/release/build.ninja ] || cmake --preset release $(CON_CCACHE)
	cmake --build --preset release --target comparar_log_llvm
	nice build/release/tests/comparar_log_llvm $(LOG_MUESTRAS)

# The package is made from an optimised build of what it ships, without tests or benchmark.
# Its maintainer is kept in build/deb; make deb MAINTAINER="Name <address>" sets it. CPack gives
# the members of the .deb the modes of its own files, which the umask would otherwise set.
deb: deps
	@[ -f build/deb/build.ninja ] || \
	  cmake --preset release -B build/deb -DPERDIDAS_TESTS=OFF -DPERDIDAS_BENCH=OFF $(CON_CCACHE)
	$(if $(MAINTAINER),cmake build/deb '-DPERDIDAS_MAINTAINER=$(MAINTAINER)')
	cmake --build build/deb
	rm -f build/deb/perdidas-tramo_*.deb
	cd build/deb && umask 022 && cpack -G DEB
	lintian --fail-on error,warning build/deb/perdidas-tramo_*.deb

windows: deps-windows $(if $(filter $(QT6_MINGW_PROPIO),$(QT6_MINGW)),qt-mingw)
	cmake --preset windows -DQT6_MINGW="$(QT6_MINGW)"
	cmake --build --preset windows --target entrega

# The clone is built in another folder, in another time zone, with another umask and without
# SOURCE_DATE_EPOCH, which it takes from git; it uses the same Qt for MinGW-w64.
reproducible: deb windows
	tests/reproducible.sh build/reproducible "$(QT6_MINGW)"

# The page as a user meets it, in headless Chromium: the worked example, a failure, the decimal
# comma, the Tab key, the phone's and the desk's layouts, offline, from the disk, and axe-core.
test-web: deps-web web test-web-nucleo tests/web/node_modules/.package-lock.json
	nice /usr/bin/python3 tests/web/pagina_test.py build/web build/web-pruebas

tests/web/node_modules/.package-lock.json: tests/web/package-lock.json | deps-web
	cd tests/web && npm ci --no-audit --no-fund

serve-web: web
	@echo "The page: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

qt-mingw:
	@$(MAKE) --no-print-directory deps PACKAGES="$(QT_MINGW_PACKAGES)"
	packaging/windows/construir_qt.sh build/qt-mingw

# The Linux presets, each with all it holds, not only what make test uses; make test-windows
# builds the two Windows ones.
PRESETS := dev clang release asan fuzz

presets: deps
	@for p in $(PRESETS); do \
	  [ -f build/$$p/build.ninja ] || \
	    cmake --preset $$p $$([ $$p = release ] && echo '$(CON_CCACHE)') || exit 1; \
	  echo "cmake --build --preset $$p"; \
	  cmake --build --preset $$p || exit 1; \
	done

build: deps
	@[ -f build/dev/build.ninja ] || cmake --preset dev
	cmake --build --preset dev

# Every package of every target above in one apt-get: on a fresh machine one update and one run
# of dpkg's triggers (the manual pages' index, the fonts', the libraries') instead of four.
deps-all:
	@$(MAKE) --no-print-directory deps \
	  PACKAGES="$(sort $(PACKAGES) $(WINDOWS_PACKAGES) $(ARM64_PACKAGES) $(WEB_PACKAGES))"

deps-windows:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WINDOWS_PACKAGES)"

deps-arm64:
	@$(MAKE) --no-print-directory deps PACKAGES="$(ARM64_PACKAGES)"

deps-web:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi
