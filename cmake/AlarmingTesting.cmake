# alarming_add_qtests(<label> <library>...): every *Test.cpp of the calling
# folder becomes one QtTest executable and one CTest test, linked with the
# given libraries. Tests run on Qt's offscreen platform in a UTF-8 locale.
function(alarming_add_qtests label)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(target ${label}_${name})
    add_executable(${target} ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE ${ARGN} Qt${QT_VERSION_MAJOR}::Test)
    add_test(NAME ${label}.${name} COMMAND ${target})
    set_tests_properties(${label}.${name} PROPERTIES
      LABELS ${label}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
  endforeach()
endfunction()
