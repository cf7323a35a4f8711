# The Debian package: cpack -G DEB --config build/CPackConfig.cmake, or
# `cmake --build build --target package`. Libraries the programs link are
# found by dpkg-shlibdeps; the CAPI library (loaded at run time) and the Qt
# platform plugins are declared here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Parlavo developers <parlavo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "telephone answering machine for ISDN (CAPI 2.0) and voice modems")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(parlavo_depends "libcapi20-3")
if(TARGET parlavo)
  string(APPEND parlavo_depends ", libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${parlavo_depends}")
include(CPack)
