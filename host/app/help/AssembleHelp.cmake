# The help pages: one source per topic (help/<topic>.html.in) serves every
# language and every help file ("book"), so the normal help and the mode's
# are one text, and English and German stand side by side in it. Marker lines
# of the source choose who gets the lines after them:
#   <!-- de -->          German only, in every book
#   <!-- de brask -->    German only, in the book "brask" only
#   <!-- all -->         everyone again
# Other lines that are a comment alone are notes for the source's editors and
# are dropped.
# Assembled when the build is configured (again whenever a source changes)
# into <folder>/<language>/<book>/<topic>.html, the layout the application
# reads, installed as it is.
function(alarming_assemble_help source_folder output_folder)
  set(languages en de)
  set(books quillet brask)
  file(GLOB sources CONFIGURE_DEPENDS ${source_folder}/*.html.in)
  foreach(source ${sources})
    get_filename_component(topic ${source} NAME)
    string(REGEX REPLACE "\\.in$" "" topic ${topic})
    file(READ ${source} text)
    # Lines as a list: the text's own semicolons are set aside first.
    string(REPLACE ";" "@SEMICOLON@" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    foreach(language ${languages})
      foreach(book ${books})
        set(page "")
        set(keep ON)
        foreach(line IN LISTS lines)
          if(line MATCHES "^<!-- (all|([a-z][a-z]) ?([a-z]*)) -->$")
            # An empty group may leave its match unset: compare the values.
            set(keep OFF)
            if("${CMAKE_MATCH_1}" STREQUAL "all" OR ("${CMAKE_MATCH_2}" STREQUAL "${language}"
               AND ("${CMAKE_MATCH_3}" STREQUAL "" OR "${CMAKE_MATCH_3}" STREQUAL "${book}")))
              set(keep ON)
            endif()
          elseif(keep AND NOT line MATCHES "^<!--.*-->$")
            string(APPEND page "${line}\n")
          endif()
        endforeach()
        string(REPLACE "@SEMICOLON@" ";" page "${page}")
        string(REPLACE "@HELP_LANGUAGE@" "${language}" page "${page}")
        file(WRITE ${output_folder}/${language}/${book}/${topic} "${page}")
      endforeach()
    endforeach()
  endforeach()
endfunction()
