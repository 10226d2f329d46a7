#!/usr/bin/env bash
# Sets up what is missing on a Debian 12 machine, builds, and runs.
#   ./run.sh             build and run the host dialog on its built-in sample project
#   ./run.sh test        build and run every test
#   ./run.sh wine        cross-build the support library for Windows, run its tests under Wine
#   ./run.sh asan        build and run every test with AddressSanitizer and UBSan (leaks fail)
#   ./run.sh fuzz        build the libFuzzer targets (clang), run them side by side FUZZ_SECONDS (20) s each
#   ./run.sh bench       build and run the benchmarks (arguments go to Google Benchmark)
#   ./run.sh package     build the Debian packages, check them with lintian and appstreamcli
#   ./run.sh format      check that the C++ sources follow .clang-format (changes nothing)
# QT=6 picks the Qt 6 build (default 5); BUILD_DIR overrides build/qt$QT.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-app}
qt=${QT:-5}
jobs=$(nproc 2>/dev/null || echo 2)

common_packages="cmake ninja-build g++ pkg-config googletest libgtest-dev libsimdjson-dev libxxhash-dev strace"
qt5_packages="qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n"
qt6_packages="qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev"
wine_packages="wine wine64 g++-mingw-w64-x86-64"
package_packages="dpkg-dev lintian appstream"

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

case "$mode" in
app)
  build_native
  app="$build/host/alarming-host"
  if [ -x "$app" ]; then
    exec "$app" "${@:2}"
  fi
  echo "Built. The host application ($app) is not part of the build yet; run './run.sh test' for the tests."
  ;;
test)
  build_native
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
  ;;
wine)
  install_missing cmake ninja-build googletest $wine_packages
  build=${BUILD_DIR:-build/mingw}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DALARMING_SUPPORT_ONLY=ON -DALARMING_WERROR=ON
  cmake --build "$build" -j "$jobs"
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d"
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  WINEPREFIX=$(mktemp -d)
  unset DISPLAY
  trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
  # Wine's services inherit ctest's pipes unless they are up before it starts;
  # test discovery runs the test program under Wine too, so this comes first.
  wineserver -p >/dev/null 2>&1
  wine wineboot -i >/dev/null 2>&1
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 120
  ;;
asan)
  # Optimised a little and with line tables only: the build is part of CI.
  BUILD_DIR=${BUILD_DIR:-build/asan} CMAKE_ARGS="-DALARMING_SANITIZE=address,undefined \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DCMAKE_CXX_FLAGS=-g1 ${CMAKE_ARGS:-}" build_native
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
  # Fast unwinding: a slow unwind on every allocation costs the fuzzers most of
  # their speed, and they need no suppression (they ignore Qt's start-up leak
  # themselves).
  export ASAN_OPTIONS=detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  # Every target side by side, each FUZZ_SECONDS from its seed corpus. New
  # inputs go to a scratch folder, the committed corpus stays as it is; an
  # input that fails a target is saved under $build/fuzz-findings/<target>/.
  seconds=${FUZZ_SECONDS:-20}
  findings="$build/fuzz-findings"
  rm -rf "$findings"
  names=()
  pids=()
  for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    mkdir -p "$findings/$name/new"
    options=()
    [ -f "fuzz/$name.options" ] && read -r -a options <"fuzz/$name.options"
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -max_len=1024 "${options[@]}" \
      -print_final_stats=1 -artifact_prefix="$findings/$name/" \
      "$findings/$name/new" "$corpus" >"$findings/$name/log" 2>&1 &
    names+=("$name")
    pids+=($!)
  done
  echo "== ${#names[@]} fuzzers side by side, $seconds s each (logs in $findings) =="
  failed=()
  for i in "${!names[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
      result=passed
    else
      result=FAILED
      failed+=("$name")
    fi
    stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$findings/$name/log" |
      sed 's/^stat:://; s/: */ /' | tr '\n' ' ')
    coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$findings/$name/log" | tail -n 1)
    echo "$name: $result; $stats$coverage"
  done
  for name in "${failed[@]}"; do
    echo "FAILED: $name; input: $(ls "$findings/$name/"{crash,leak,timeout,oom,slow-unit}-* 2>/dev/null |
      tr '\n' ' ')log: $findings/$name/log" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY)' "$findings/$name/log" | head -n 3 >&2 || true
  done
  [ ${#failed[@]} -eq 0 ]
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
  echo "usage: $0 [app|test|wine|asan|fuzz|bench|package|format] [arguments for the host]" >&2
  exit 2
  ;;
esac
