# Cross build of the page, the host application and their tests for 64-bit
# Windows, against Qt and the libraries that "./run.sh windows" cross-builds.
# CMAKE_PREFIX_PATH names their install folders; tests run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
# Qt's DLLs use the compiler's runtime DLLs: the programs share them, so that a
# process holds one C++ runtime (the plug-in's boundary is tested as such).
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
# Found as parts of the target system, never the build machine's Linux Qt.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "")
foreach(prefix ${CMAKE_PREFIX_PATH})
  set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:${prefix}/lib/pkgconfig")
endforeach()
