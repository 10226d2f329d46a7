# cmake -DOBJDUMP=<objdump> -DLIBRARY=<plug-in DLL> -P CheckDllExports.cmake
#
# Fails unless the DLL's export table names GetInterface and nothing else.
cmake_minimum_required(VERSION 3.16)

foreach(var OBJDUMP LIBRARY)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckDllExports: -D${var}=... is required")
  endif()
endforeach()
if(NOT EXISTS "${LIBRARY}")
  message(FATAL_ERROR "CheckDllExports: no such file: ${LIBRARY}")
endif()

execute_process(COMMAND ${OBJDUMP} -p "${LIBRARY}"
  OUTPUT_VARIABLE headers RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckDllExports: ${OBJDUMP} failed (${status}): ${errors}")
endif()

# The names follow "[Ordinal/Name Pointer] Table", one "[ n] name" a line, up
# to the next blank line. Exports by ordinal only have no name and no line
# there, so the export address table's size is compared too.
string(REPLACE ";" "\\;" headers "${headers}")
string(REPLACE "\n" ";" lines "${headers}")
set(names "")
set(inTable FALSE)
set(addresses -1)
foreach(line ${lines})
  # The first such line is the table's number of entries, later ones addresses.
  if(addresses EQUAL -1 AND line MATCHES "^[ \t]*Export Address Table[ \t]+([0-9a-fA-F]+)$")
    math(EXPR addresses "0x${CMAKE_MATCH_1}")
  elseif(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(inTable TRUE)
  elseif(inTable)
    if(line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    else()
      set(inTable FALSE)
    endif()
  endif()
endforeach()

if(NOT names STREQUAL "GetInterface" OR NOT addresses EQUAL 1)
  string(REPLACE ";" "\n  " listed "${names}")
  message(FATAL_ERROR "CheckDllExports: ${LIBRARY} must export GetInterface alone; "
    "its export table has ${addresses} entries, named:\n  ${listed}")
endif()
message(STATUS "CheckDllExports: ${LIBRARY} exports GetInterface and nothing else")
