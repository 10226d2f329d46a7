# Install rules for what the host application does not install itself, and
# the Debian packages (cpack -G DEB, see "./run.sh package"):
#   alarming      the page plug-in and the host application (component
#                 "application", which the host folder installs by default),
#                 with its desktop entry, icons, AppStream data, MIME type and
#                 manual page;
#   alarming-tools  alarming-host-cli, the command-line modes on Qt Core
#                 alone, and the translations both programs read (component
#                 "tools"); the application package depends on it;
#   alarming-dev  the host interface headers, the support library they need
#                 and a package file, so that a third-party host can
#                   find_package(Alarming) and link Alarming::interfaces
#                 (component "development").
if(ALARMING_SUPPORT_ONLY)
  return()
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ALARMING_PACKAGE_NAME alarming)
set(ALARMING_DEV_PACKAGE_NAME alarming-dev)
set(ALARMING_TOOLS_PACKAGE_NAME alarming-tools)
set(ALARMING_PACKAGE_MAINTAINER "Alarming developers <alarming-developers@example.org>"
  CACHE STRING "Maintainer of the Debian packages")
set(ALARMING_PACKAGE_LICENSE "other"
  CACHE STRING "License of the packages (a Debian copyright-format short name)")
set(ALARMING_PACKAGE_LICENSE_TEXT "No licence has been granted: all rights are reserved by the authors."
  CACHE STRING "License text of the packages' copyright file")
# The desktop entry, the AppStream data and the icon share the application's id.
set(ALARMING_APP_ID org.example.AlarmingHost)
set(ALARMING_ICON_NAME alarming-host)
target_compile_definitions(alarming-host PRIVATE
  ALARMING_APP_ID="${ALARMING_APP_ID}" ALARMING_ICON_NAME="${ALARMING_ICON_NAME}")

set(ALARMING_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/alarming)
set(ALARMING_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Alarming)

install(TARGETS alarming LIBRARY DESTINATION ${ALARMING_INSTALL_PLUGINDIR}
  COMPONENT application)

# The development package.
install(TARGETS orv_tesk ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# A stripped install (the packages') also drops the compiler's notes, as
# Debian's own tools do, and strips the archive of its debug information
# only: its symbols are what a host links against.
function(alarming_strip_more component file)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" ${ARGN} --remove-section=.comment
        --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()
alarming_strip_more(development ${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:orv_tesk> --strip-debug)
alarming_strip_more(application ${ALARMING_INSTALL_PLUGINDIR}/$<TARGET_FILE_NAME:alarming>)
alarming_strip_more(application ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:alarming-host>)
alarming_strip_more(tools ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:alarming-host-cli>)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/variable/dialog/
  DESTINATION ${ALARMING_INSTALL_INCLUDEDIR}/variable/dialog COMPONENT development
  FILES_MATCHING PATTERN "*.h" PATTERN "plugins" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/support/
  DESTINATION ${ALARMING_INSTALL_INCLUDEDIR}/support COMPONENT development
  FILES_MATCHING PATTERN "*.h" PATTERN "osdep" EXCLUDE)

# Written by hand rather than exported: the build targets name their include
# folders in the source tree, which an export may not carry.
set(ALARMING_TESK_ARCHIVE ${CMAKE_STATIC_LIBRARY_PREFIX}orv_tesk${CMAKE_STATIC_LIBRARY_SUFFIX})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/AlarmingConfig.cmake.in
  ${CMAKE_BINARY_DIR}/AlarmingConfig.cmake
  INSTALL_DESTINATION ${ALARMING_INSTALL_CMAKEDIR}
  PATH_VARS ALARMING_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR ALARMING_INSTALL_PLUGINDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/AlarmingConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/AlarmingConfig.cmake
  ${CMAKE_BINARY_DIR}/AlarmingConfigVersion.cmake
  DESTINATION ${ALARMING_INSTALL_CMAKEDIR} COMPONENT development)

# The desktop: entry, AppStream data, MIME type of project files, icons.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging}/${ALARMING_APP_ID}.metainfo.xml
  ${packaging_build}/${ALARMING_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging}/${ALARMING_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT application)
install(FILES ${packaging_build}/${ALARMING_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT application)
install(FILES ${packaging}/alarming-project.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT application)
install(FILES ${packaging}/icons/${ALARMING_ICON_NAME}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT application)
file(GLOB icon_sizes CONFIGURE_DEPENDS ${packaging}/icons/${ALARMING_ICON_NAME}-*.png)
foreach(icon ${icon_sizes})
  string(REGEX MATCH "([0-9]+)\\.png$" size ${icon})
  install(FILES ${icon} RENAME ${ALARMING_ICON_NAME}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps
    COMPONENT application)
endforeach()

# The manual page and each package's copyright and changelog, gzipped as
# Debian wants them (-n: no name or time stamp, so builds are reproducible).
configure_file(${packaging}/alarming-host.1.in ${packaging_build}/alarming-host.1 @ONLY)
configure_file(${packaging}/alarming-host-cli.1.in ${packaging_build}/alarming-host-cli.1 @ONLY)
configure_file(${packaging}/changelog.in ${packaging_build}/changelog @ONLY)
configure_file(${packaging}/copyright.in ${packaging_build}/copyright @ONLY)
find_program(ALARMING_GZIP gzip REQUIRED)
set(gzipped)
foreach(file alarming-host.1 alarming-host-cli.1 changelog)
  add_custom_command(OUTPUT ${packaging_build}/${file}.gz
    COMMAND ${ALARMING_GZIP} -9nc ${packaging_build}/${file} > ${packaging_build}/${file}.gz
    DEPENDS ${packaging_build}/${file}
    COMMENT "Compressing ${file}")
  list(APPEND gzipped ${packaging_build}/${file}.gz)
endforeach()
add_custom_target(alarming_package_files ALL DEPENDS ${gzipped})
install(FILES ${packaging}/lintian-overrides RENAME ${ALARMING_PACKAGE_NAME}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT application)
install(FILES ${packaging_build}/alarming-host.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT application)
install(FILES ${packaging_build}/alarming-host-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
foreach(component application development tools)
  if(component STREQUAL application)
    set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ALARMING_PACKAGE_NAME})
  elseif(component STREQUAL tools)
    set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ALARMING_TOOLS_PACKAGE_NAME})
  else()
    set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ALARMING_DEV_PACKAGE_NAME})
  endif()
  install(FILES ${packaging_build}/copyright ${packaging_build}/changelog.gz
    DESTINATION ${docdir} COMPONENT ${component})
endforeach()

# The packages.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL application tools development)
set(CPACK_PACKAGE_NAME ${ALARMING_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Alarming developers")
set(CPACK_PACKAGE_CONTACT ${ALARMING_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Stripped, without a debug-symbols package: the one CPack 3.25 makes lists
# its staging paths in its md5sums, which lintian rejects.
set(CPACK_STRIP_FILES ON)
# The libraries the binaries link, found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_APPLICATION_PACKAGE_NAME ${ALARMING_PACKAGE_NAME})
set(CPACK_DEBIAN_APPLICATION_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_APPLICATION_DESCRIPTION
"alarm configuration page for process variables, with a host application
Alarming is a plug-in page for the variable-properties dialog of a host
application. It configures the alarms of one process variable: four level
alarms with limits and deadbands and a rate-of-change alarm for numbers, an
alarm on a chosen state for Booleans, an alarm on masked bits for bit arrays,
and a bad-status alarm for every variable, each with its priority,
acknowledgement, area and description.

This package holds the page plug-in and alarming-host, a desktop application
that lists the variables of a project file and opens their properties dialog
with the page. Both speak English and German.")
# Qt's own texts (standard buttons, file dialogs) in the user's language; the
# translations of the application's own texts are in the tools package.
if(QT_VERSION_MAJOR EQUAL 6)
  set(qt_translations qt6-translations-l10n)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
else()
  set(qt_translations qttranslations5-l10n)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qtbase5-dev)
endif()
set(CPACK_DEBIAN_APPLICATION_PACKAGE_DEPENDS
  "${qt_translations}, ${ALARMING_TOOLS_PACKAGE_NAME} (= ${PROJECT_VERSION})")

# The command-line modes without a display stack: its libraries, which
# dpkg-shlibdeps finds, are Qt Core's and no graphics library's.
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME ${ALARMING_TOOLS_PACKAGE_NAME})
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION
"command-line checks and CSV import and export of Alarming projects
Alarming is a plug-in page for the variable-properties dialog of a host
application that configures the alarms of one process variable.

This package holds alarming-host-cli, which checks a project file's alarms
and writes them to or reads them from a CSV file, as alarming-host does on
its command line, but without a display and without a graphics library,
for servers and build machines; and the English and German texts of both
programs.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${ALARMING_DEV_PACKAGE_NAME})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# Alarming_PLUGIN_DIR of the package file names the plug-in folder of the
# application package.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_RECOMMENDS "${ALARMING_PACKAGE_NAME} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
"host interfaces of the Alarming page plug-in (development files)
Alarming is a plug-in page for the variable-properties dialog of a host
application that configures the alarms of one process variable.

This package holds what another host program needs to load and drive the
page: the C++ headers of the host interfaces, the static support library they
use, and a CMake package configuration (find_package(Alarming)).")
include(CPack)
