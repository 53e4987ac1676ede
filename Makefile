# The two commands of a fresh Debian 12 machine:
#   make run    builds the calculator and opens its window
#   make test   builds everything and runs every test
# Each installs the Debian packages it lacks first; a second run redoes nothing that is done.
# For Windows, cross-built here (QT6_MINGW names the Qt for MinGW-w64 to use):
#   make windows               the installer and the portable .zip, in build/windows
#   make test-windows-ventana  the window's tests under Wine, the DLL check, the smoke test

SHELL := /bin/bash
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Build and test tools, the toolkit, the fonts the window substitutes, a virtual display with
# the X tools that the screenshot test uses, and clang with its runtime for libFuzzer.
PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libbenchmark-dev \
            fonts-liberation xvfb xauth x11-utils imagemagick clang libclang-rt-14-dev
# The Windows program: the cross compiler, the installer maker, Qt's Spanish texts, Wine with
# the fonts the window falls back on there, and the X tools that drive it.
PACKAGES += g++-mingw-w64-x86-64-posix nsis zip qt6-translations-l10n wine wine64 fonts-wine \
            fonts-dejavu-core xdotool xclip

PROGRAM := build/dev/window/perdidas-tramo

# Debian has no Qt built for Windows; this one is made by ../shared/qt6-mingw/build-qt6-mingw.sh.
QT6_MINGW ?= $(CURDIR)/../shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz

.PHONY: run test bench deps build windows test-windows-ventana

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on: run it on a desktop, or under a virtual one with: xvfb-run -a $(PROGRAM)" >&2; \
	  exit 1; \
	fi
	$(PROGRAM)

# Every test; each fuzz target for a bounded time; then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
FUZZ_SECONDS ?= 30

test: build
	ctest --preset dev
	@[ -f build/fuzz/build.ninja ] || cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)
	@[ -f build/asan/build.ninja ] || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	@[ -f build/release/build.ninja ] || cmake --preset release
	cmake --build --preset release --target calculo_tramo_bench
	build/release/bench/calculo_tramo_bench

windows: deps
	cmake --preset windows -DQT6_MINGW="$(QT6_MINGW)"
	cmake --build --preset windows --target entrega

test-windows-ventana: windows
	cmake --build --preset windows
	ctest --preset windows

build: deps
	@[ -f build/dev/build.ninja ] || cmake --preset dev
	cmake --build --preset dev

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
