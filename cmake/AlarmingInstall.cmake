# Install rules for what the host application does not install itself: the
# page plug-in, the host interface headers with the support library they
# need, and a package file so that a third-party host can
#   find_package(Alarming) and link Alarming::interfaces.
# Then CPack, for a Debian package of the whole.
if(ALARMING_SUPPORT_ONLY)
  return()
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ALARMING_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/alarming)
set(ALARMING_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Alarming)
if(NOT ALARMING_INSTALL_PLUGINDIR)
  set(ALARMING_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/alarming/plugins)
endif()

install(TARGETS alarming LIBRARY DESTINATION ${ALARMING_INSTALL_PLUGINDIR})
install(TARGETS orv_tesk ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/variable/dialog/
  DESTINATION ${ALARMING_INSTALL_INCLUDEDIR}/variable/dialog
  FILES_MATCHING PATTERN "*.h" PATTERN "plugins" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/support/
  DESTINATION ${ALARMING_INSTALL_INCLUDEDIR}/support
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
  DESTINATION ${ALARMING_INSTALL_CMAKEDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME alarming)
set(CPACK_PACKAGE_VENDOR "Alarming developers")
set(CPACK_PACKAGE_CONTACT "Alarming developers <alarming@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Alarm configuration page for variable-properties dialogs, with its host application")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the binaries link, found by dpkg-shlibdeps (package dpkg-dev);
# without it, the Qt libraries are named by hand.
find_program(ALARMING_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ALARMING_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
elseif(QT_VERSION_MAJOR EQUAL 6)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4)")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5widgets5 (>= 5.15), libqt5gui5 (>= 5.15), libqt5core5a (>= 5.15)")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
