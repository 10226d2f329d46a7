#!/usr/bin/env bash
# Cross-builds the part of Qt 5 that the page, the host and their tests use
# (Core, Gui, Widgets, Test, the "windows" and "offscreen" platform plug-ins)
# for 64-bit Windows from Debian's source package, with Debian's mingw-w64:
#   build-qt.sh CACHE JOBS
# installs into CACHE/qt and prints that folder. A finished build is reused;
# a stopped one goes on where it stopped (configure runs again only when its
# options changed).
set -euo pipefail

cache=$(realpath -m "$1")
jobs=$2
here=$(dirname "$(realpath "$0")")
prefix=$cache/qt
build=$cache/qt-build

# Built as Qt's own MinGW builds are: DLLs that share the compiler's runtime
# DLLs (libstdc++, libgcc_s, libwinpthread), which the programs find on their
# PATH. The -posix compiler, as for the rest of the Windows build. No tablet
# events: Debian's source leaves out the tablet header that the windows
# plug-in needs.
options=(-prefix "$prefix" -opensource -confirm-license -release -shared
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -nomake examples -nomake tests -silent
  -no-opengl -no-vulkan -no-dbus -no-icu -no-feature-network -no-feature-sql -no-feature-xml
  -no-feature-concurrent -no-feature-printer -no-feature-direct2d -no-feature-style-windowsvista
  -no-feature-tabletevent -no-gif -no-ico -no-libjpeg -qt-libpng -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz
  QMAKE_CC=x86_64-w64-mingw32-gcc-posix QMAKE_LINK_C=x86_64-w64-mingw32-gcc-posix
  QMAKE_CXX=x86_64-w64-mingw32-g++-posix QMAKE_LINK=x86_64-w64-mingw32-g++-posix)
stamp="${options[*]}"

if [ -f "$prefix/.alarming-qt-built" ] && [ "$(cat "$prefix/.alarming-qt-built")" = "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

source_dir=$("$here/fetch-source.sh" "$cache" qtbase-opensource-src)
mkdir -p "$build"
if [ ! -f "$build/.configured" ] || [ "$(cat "$build/.configured")" != "$stamp" ]; then
  rm -rf "$build" "$prefix"
  mkdir -p "$build"
  (cd "$build" && MAKEFLAGS=-j$jobs "$source_dir/configure" "${options[@]}") >&2
  echo "$stamp" >"$build/.configured"
fi
# The libraries, the tools they need, and only the two platform plug-ins:
# qmake makes one target per subfolder, so the rest of src/ is not built.
if [ ! -f "$build/src/Makefile" ]; then
  mkdir -p "$build/src"
  (cd "$build/src" && ../bin/qmake -o Makefile "$source_dir/src/src.pro") >&2
fi
# The plug-ins' Makefiles come first: making them makes the modules' Makefiles
# again, which would have the modules built twice.
if [ ! -f "$build/src/plugins/platforms/Makefile" ]; then
  make -C "$build/src" sub-plugins-qmake_all >&2
fi
modules=(sub-winmain sub-corelib sub-gui sub-platformsupport sub-platformheaders sub-widgets
  sub-testlib)
make -C "$build/src" -j "$jobs" "${modules[@]}" >&2
for plugin in windows offscreen; do
  make -C "$build/src/plugins/platforms/$plugin" -j "$jobs" >&2
done
# Installs: qmake and the mkspecs (the CMake package files name them), the
# tools, the modules with their CMake package files, and the plug-ins.
make -C "$build" sub-qmake-qmake-aux-pro-install_subtargets install_mkspecs >&2
make -C "$build/src" sub-moc-install_subtargets sub-rcc-install_subtargets \
  sub-uic-install_subtargets sub-qlalr-install_subtargets sub-tracegen-install_subtargets \
  "${modules[@]/%/-install_subtargets}" >&2
for plugin in windows offscreen; do
  make -C "$build/src/plugins/platforms/$plugin" install >&2
done
echo "$stamp" >"$prefix/.alarming-qt-built"
echo "$prefix"
