# cmake -DNM=<nm> -DLIBRARY=<plug-in module> -P CheckExports.cmake
#
# Fails unless the module's defined dynamic symbols are GetInterface plus the
# linker's own markers. Prints every other symbol, demangled, and says which of
# them are ours (orv::).
cmake_minimum_required(VERSION 3.16)

foreach(var NM LIBRARY)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckExports: -D${var}=... is required")
  endif()
endforeach()
if(NOT EXISTS "${LIBRARY}")
  message(FATAL_ERROR "CheckExports: no such file: ${LIBRARY}")
endif()

# The one export of ours, and what the toolchain puts into every shared object.
set(allowed GetInterface _init _fini _edata _end __bss_start __end__ __bss_start__
  _bss_end__ __bss_end__)

# --format=posix: "name type value size", one symbol a line.
execute_process(COMMAND ${NM} -D --defined-only --format=posix "${LIBRARY}"
  OUTPUT_VARIABLE mangled RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckExports: ${NM} failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${NM} -D --defined-only --format=posix --demangle "${LIBRARY}"
  OUTPUT_VARIABLE demangled RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckExports: ${NM} --demangle failed (${status}): ${errors}")
endif()

string(REPLACE ";" "\\;" mangled "${mangled}")
string(REPLACE ";" "\\;" demangled "${demangled}")
string(REPLACE "\n" ";" mangledLines "${mangled}")
string(REPLACE "\n" ";" demangledLines "${demangled}")
list(LENGTH mangledLines count)
list(LENGTH demangledLines demangledCount)
if(NOT count EQUAL demangledCount)
  message(FATAL_ERROR "CheckExports: nm listed ${count} and ${demangledCount} lines")
endif()

set(found FALSE)
set(offending "")
set(ours 0)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET mangledLines ${i} line)
    if(line STREQUAL "")
      continue()
    endif()
    # The name is everything before the last three fields (type, value, size).
    string(REGEX REPLACE "^(.*) [A-Za-z] [0-9a-fA-F]*( [0-9a-fA-F]*)?$" "\\1" name "${line}")
    if(name STREQUAL "GetInterface")
      set(found TRUE)
    endif()
    list(FIND allowed "${name}" at)
    if(at GREATER -1)
      continue()
    endif()
    list(GET demangledLines ${i} pretty)
    string(REGEX REPLACE "^(.*) [A-Za-z] [0-9a-fA-F]*( [0-9a-fA-F]*)?$" "\\1" pretty "${pretty}")
    # Ours: in our namespaces (also inside typeinfo names, vtables, guards...).
    if(pretty MATCHES "(^|[^A-Za-z0-9_:])orv::")
      math(EXPR ours "${ours} + 1")
      string(APPEND offending "\n  ours:  ${pretty}   [${name}]")
    else()
      string(APPEND offending "\n  other: ${pretty}   [${name}]")
    endif()
  endforeach()
endif()

if(NOT found)
  message(FATAL_ERROR "CheckExports: ${LIBRARY} does not export GetInterface")
endif()
if(NOT offending STREQUAL "")
  message(FATAL_ERROR "CheckExports: ${LIBRARY} exports more than GetInterface "
    "(${ours} of ours):${offending}")
endif()
message(STATUS "CheckExports: ${LIBRARY} exports GetInterface and nothing else of ours")
