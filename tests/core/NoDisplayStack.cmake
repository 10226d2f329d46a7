# Fails when one of the programs loads a library of a display stack: Qt Gui,
# Qt Widgets, X, xcb, Wayland, OpenGL or fonts.
#   cmake -DPROGRAMS=<file|file> -P NoDisplayStack.cmake
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(found "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT libraries MATCHES "libQt[56]Core")
    message(FATAL_ERROR "ldd could not list the libraries of ${program} (${status}):\n${libraries}")
  endif()
  string(REGEX MATCHALL "[^\n\t ]*lib(Qt[56](Gui|Widgets|OpenGL|XcbQpa|DBus)|X[a-zA-Z0-9]*|xcb[a-z0-9-]*|wayland-[a-z]*|GL[a-zA-Z]*|EGL|fontconfig|freetype)\\.so[^\n\t ]*"
    display "${libraries}")
  if(display)
    list(JOIN display "\n    " display)
    string(APPEND found "  ${program}:\n    ${display}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Programs on the core that load a display stack:\n${found}")
endif()
