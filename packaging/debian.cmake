# The Debian package: cpack -G DEB --config build/CPackConfig.cmake, or
# `cmake --build build --target package`. Libraries the programs link are
# found by dpkg-shlibdeps; the CAPI library (loaded at run time) and the Qt
# platform plugins are declared here. It is a native package (built from
# this tree, version without a Debian revision): its changelog,
# debian/changelog, must have an entry for the project's version.
set(debian_dir ${CMAKE_CURRENT_LIST_DIR}/debian)
file(STRINGS ${debian_dir}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^parlavo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: add an entry for ${PROJECT_VERSION} on top")
endif()

# The copyright file and the changelog, gzipped as Debian's policy asks.
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${debian_dir}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${debian_dir}/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${debian_dir}/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Parlavo developers <developers@parlavo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "telephone answering machine for ISDN (CAPI 2.0) and voice modems")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${debian_dir}/description)
set(CPACK_PACKAGE_HOMEPAGE_URL https://parlavo.example.org/)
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
