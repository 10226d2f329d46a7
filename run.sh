#!/usr/bin/env bash
# Sets up what is missing on a Debian 12 machine, builds, and runs.
#   ./run.sh             build and run the host dialog on its built-in sample project
#   ./run.sh test        build and run every test
#   ./run.sh wine        cross-build the support library for Windows, run its tests under Wine
#   ./run.sh windows     cross-build Qt (once, cached in build/windows), the page DLL, the host and
#                        the tests for Windows; run the tests under Wine and the host on Xvfb
#   ./run.sh asan        build and run every test with AddressSanitizer and UBSan (leaks fail)
#   ./run.sh fuzz        build the libFuzzer targets (clang), run them side by side FUZZ_SECONDS (20) s each
#   ./run.sh bench       build and run the benchmarks (arguments go to Google Benchmark)
#   ./run.sh package     build the Debian packages, check them with lintian and appstreamcli
#   ./run.sh format      check that the C++ sources follow .clang-format (changes nothing)
# QT=6 picks the Qt 6 build (default 5); BUILD_DIR overrides build/qt$QT (build/asan-qt$QT
# for asan); JOBS overrides the number of parallel build and test jobs (default: every CPU).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-app}
qt=${QT:-5}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

common_packages="cmake ninja-build g++ pkg-config googletest libgtest-dev libsimdjson-dev libxxhash-dev strace poppler-utils python3 libxlsxwriter-dev libzip-dev libdeflate-dev libexpat1-dev"
qt5_packages="qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n"
qt6_packages="qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev"
wine_packages="wine wine64 g++-mingw-w64-x86-64"
package_packages="dpkg-dev lintian appstream"
# The spreadsheets the workbook and table tests round-trip through.
spreadsheet_packages="libreoffice-calc-nogui python3-openpyxl"

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

qt_packages() { if [ "$qt" = 6 ]; then echo "$qt6_packages"; else echo "$qt5_packages"; fi; }

build_native() {
  # shellcheck disable=SC2046
  install_missing $common_packages $(qt_packages)
  build=${BUILD_DIR:-build/qt$qt}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DALARMING_QT_MAJOR="$qt" -DALARMING_WERROR=ON ${CMAKE_ARGS:-}
  cmake --build "$build" -j "$jobs"
}

# Sanitizer reports fail the run: leaks too, with full stacks so that the one
# suppression (a Qt-internal leak) matches by its caller.
sanitizer_environment() {
  export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
  export LSAN_OPTIONS=suppressions=$PWD/tests/evidence/lsan.supp
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}

# A fresh Wine prefix for this run, without a display, removed at exit.
start_wine() {
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d"
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  WINEPREFIX=$(mktemp -d)
  unset DISPLAY
  trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
  # Wine's services inherit ctest's pipes unless they are up before it starts;
  # test discovery runs the test program under Wine too, so this comes first.
  wineserver -p >/dev/null 2>&1
  wine wineboot -i >/dev/null 2>&1
}

case "$mode" in
app)
  build_native
  exec "$build/host/alarming-host" "${@:2}"
  ;;
test)
  # shellcheck disable=SC2086
  install_missing $spreadsheet_packages
  build_native
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
  ;;
wine)
  install_missing cmake ninja-build googletest $wine_packages
  build=${BUILD_DIR:-build/mingw}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DALARMING_SUPPORT_ONLY=ON -DALARMING_WERROR=ON
  cmake --build "$build" -j "$jobs"
  start_wine
  # A test program that Wine fails to start (seen once on a fresh CI machine:
  # failed after 0.01 s with no output) runs again; a real failure fails all
  # three runs and the run still fails.
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 120 --repeat until-pass:3
  ;;
windows)
  install_missing cmake ninja-build googletest dpkg-dev xvfb fonts-dejavu-core $wine_packages
  started=$(date +%s)
  cache=build/windows
  # Qt's build is the long part: at most 8 jobs, whatever the machine has.
  qt_prefix=$(packaging/windows/build-qt.sh "$cache" "${QT_JOBS:-$((jobs < 8 ? jobs : 8))}")
  libraries=$(packaging/windows/build-libraries.sh "$cache" "$jobs")
  build=${BUILD_DIR:-$cache/alarming}
  # lrelease runs here, so the translations take the build machine's Qt tools.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-qt.cmake -DCMAKE_PREFIX_PATH="$qt_prefix;$libraries" \
    -DQt5LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools -DALARMING_WERROR=ON
  cmake --build "$build" -j "$jobs"
  x86_64-w64-mingw32-objdump -p "$build/plugins/libalarming.dll" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p'
  # The programs find Qt's DLLs, its plug-ins and the compiler's runtime DLLs
  # through Wine's PATH.
  runtime_dirs=("$qt_prefix/bin")
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")
  done
  start_wine
  WINEPATH=$(for dir in "${runtime_dirs[@]}"; do winepath -w "$dir"; done | paste -sd ';')
  export WINEPATH
  # Wine hands no QT_* variable to a Windows program, but WINEQT_* ones as
  # QT_*: the tests' offscreen platform, QtTest's report on standard output
  # rather than the debugger's channel, and fonts, which Qt on Windows finds
  # offscreen only in the folder it is given.
  export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
  WINEQT_QPA_FONTDIR=$(winepath -w /usr/share/fonts/truetype/dejavu)
  export WINEQT_QPA_FONTDIR
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
  # The host application on an X server, with Qt's windows platform: the main
  # window and every variable's dialog on its first page's tab (TankLevel's
  # Alarming tab is variable-01-TankLevel.png). Wine's desktop keeps the
  # display, or none, that the prefix started with: a fresh prefix starts on
  # this one (and no Wine program runs before it is up on the display).
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w
  rm -rf "$WINEPREFIX"
  WINEPREFIX=$(mktemp -d)
  shots=$build/screenshots
  rm -rf "$shots"
  WINEQT_QPA_PLATFORM=windows xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'wineserver -p >/dev/null 2>&1; wine wineboot -i >/dev/null 2>&1
      exec wine "$0" --screenshot "$(winepath -w "$1")"' "$build/host/alarming-host.exe" "$shots"
  ls "$shots"/*.png
  echo "Windows build, tests and screenshots: $(($(date +%s) - started)) s"
  ;;
asan)
  # Optimised a little and with line tables only: the build is part of CI.
  BUILD_DIR=${BUILD_DIR:-build/asan-qt$qt} CMAKE_ARGS="-DALARMING_SANITIZE=address,undefined \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DCMAKE_CXX_FLAGS=-g1 ${CMAKE_ARGS:-}" build_native
  # shellcheck disable=SC2086
  install_missing $spreadsheet_packages
  sanitizer_environment
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
  ;;
fuzz)
  # shellcheck disable=SC2046
  install_missing $common_packages $(qt_packages) clang-14 libclang-rt-14-dev
  build=${BUILD_DIR:-build/fuzz}
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DALARMING_QT_MAJOR="$qt" -DALARMING_WERROR=ON -DALARMING_BUILD_TESTS=OFF \
    -DALARMING_BUILD_FUZZERS=ON -DALARMING_SANITIZE=address,undefined
  cmake --build "$build" -j "$jobs" --target fuzzers
  fuzz/run-fuzzers.sh "$build" "${FUZZ_SECONDS:-20}"
  ;;
bench)
  # shellcheck disable=SC2046
  install_missing $common_packages $(qt_packages) libbenchmark-dev
  build=${BUILD_DIR:-build/bench}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALARMING_QT_MAJOR="$qt" \
    -DALARMING_WERROR=ON -DALARMING_BUILD_TESTS=OFF -DALARMING_BUILD_BENCHMARKS=ON
  cmake --build "$build" -j "$jobs" --target benchmarks
  QT_QPA_PLATFORM=offscreen "$build/bench/alarming_benchmarks" "${@:2}"
  ;;
package)
  # shellcheck disable=SC2046
  install_missing $common_packages $(qt_packages) $package_packages
  build=${BUILD_DIR:-build/package-qt$qt}
  # Debian's own compiler and linker flags (hardening included), as a
  # package build of the distribution gets them.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DALARMING_QT_MAJOR="$qt" -DALARMING_WERROR=ON -DALARMING_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  cmake --build "$build" -j "$jobs"
  rm -rf "$build/packages"
  (cd "$build" && cpack -G DEB -B "$PWD/packages")
  packages=("$build"/packages/*.deb)
  for deb in "${packages[@]}"; do
    echo "== $(basename "$deb") =="
    dpkg-deb --info "$deb"
  done
  # Every warning is fixed or explained in the packages' lintian overrides.
  lintian --fail-on error,warning --display-info "${packages[@]}"
  metainfo=$(mktemp -d)
  dpkg-deb -x "$build"/packages/alarming_*.deb "$metainfo"
  appstreamcli validate --no-net "$metainfo"/usr/share/metainfo/*.metainfo.xml
  rm -rf "$metainfo"
  ;;
format)
  # clang-format 14 exactly: other versions read the same style a little differently.
  install_missing clang-format-14
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
  ;;
*)
  echo "usage: $0 [app|test|wine|windows|asan|fuzz|bench|package|format] [arguments for the host]" >&2
  exit 2
  ;;
esac
