#!/usr/bin/env bash
# Cross-builds the host application's other libraries (simdjson, xxHash) for
# 64-bit Windows from Debian's source packages, as static libraries:
#   build-libraries.sh CACHE JOBS
# installs into CACHE/libraries and prints that folder. Finished builds are
# reused; a stopped one goes on where it stopped.
set -euo pipefail

cache=$(realpath -m "$1")
jobs=$2
here=$(dirname "$(realpath "$0")")
toolchain=$(realpath "$here/../../cmake/mingw-w64-x86_64.cmake")
prefix=$cache/libraries

# build PACKAGE CMAKE-SUBFOLDER CMAKE-OPTIONS...
build() {
  local package=$1 subfolder=$2
  shift 2
  [ -f "$prefix/.$package-built" ] && return 0
  local source_dir
  source_dir=$("$here/fetch-source.sh" "$cache" "$package")
  local build_dir=$cache/build-$package
  cmake -S "$source_dir/$subfolder" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    "$@" >&2
  cmake --build "$build_dir" -j "$jobs" >&2
  cmake --install "$build_dir" >&2
  touch "$prefix/.$package-built"
}

build simdjson . -DSIMDJSON_DEVELOPER_MODE=OFF
build xxhash cmake_unofficial -DXXHASH_BUILD_XXHSUM=OFF
echo "$prefix"
