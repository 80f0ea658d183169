# ---------------------------------------------------------------------------
# Installation and the Debian package
#
# `make install` and `make package` use these rules. They refer to the
# `psychotype` target only, never to its sources.
# ---------------------------------------------------------------------------
include(GNUInstallDirs)

install(TARGETS psychotype RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages get the version from the project and are installed
# compressed with `gzip -9n` (no name or time stamp in the file, so the
# package is reproducible), as Debian wants them; CPack does not compress.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(PSYCHOTYPE_MANUAL_PAGES)
foreach(language IN ITEMS en ru)
  if(language STREQUAL "en")
    set(page_dir man)
    set(install_dir ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(page_dir man/${language})
    set(install_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  set(page ${CMAKE_BINARY_DIR}/${page_dir}/psychotype.1)
  configure_file(${page_dir}/psychotype.1 ${page} @ONLY)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${page}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${page_dir}/psychotype.1"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${install_dir})
  list(APPEND PSYCHOTYPE_MANUAL_PAGES ${page})
endforeach()
add_custom_target(manual_pages ALL
  DEPENDS ${CMAKE_BINARY_DIR}/man/psychotype.1.gz ${CMAKE_BINARY_DIR}/man/ru/psychotype.1.gz)

# The copyright and the change log, compressed like the manual pages.
set(PSYCHOTYPE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(packaging/changelog ${PSYCHOTYPE_CHANGELOG} COPYONLY)
add_custom_command(
  OUTPUT ${PSYCHOTYPE_CHANGELOG}.gz
  COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${PSYCHOTYPE_CHANGELOG}
  DEPENDS ${PSYCHOTYPE_CHANGELOG}
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PSYCHOTYPE_CHANGELOG}.gz)
install(FILES packaging/copyright ${PSYCHOTYPE_CHANGELOG}.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `make uninstall`: removes what the last `make install` from this build
# tree put in place, as listed in install_manifest.txt.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  VERBATIM)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME psychotype)
set(CPACK_PACKAGE_VENDOR "Psychotype Developers")
set(CPACK_PACKAGE_CONTACT "Psychotype Developers <psychotype@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personality-type test for the text terminal")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/description.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
include(CPack)

if(PSYCHOTYPE_TESTS)
  # The install and package tests use a Release tree of this same source,
  # built beside the test build: what users install is never sanitized.
  include(ExternalProject)
  set(PSYCHOTYPE_RELEASE_TREE ${CMAKE_BINARY_DIR}/release)
  ExternalProject_Add(psychotype_release
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${PSYCHOTYPE_RELEASE_TREE}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    CMAKE_CACHE_ARGS -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)

  set(PACKAGE_TESTS ${CMAKE_SOURCE_DIR}/tests/package)
  add_test(NAME manual_pages_render_without_warnings
    COMMAND ${PACKAGE_TESTS}/check-manual-pages.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  add_test(NAME make_install_and_uninstall
    COMMAND ${PACKAGE_TESTS}/check-install.sh
            ${CMAKE_SOURCE_DIR} ${PSYCHOTYPE_RELEASE_TREE} ${PROJECT_VERSION})
  add_test(NAME make_package_passes_lintian
    COMMAND ${PACKAGE_TESTS}/check-package.sh
            ${CMAKE_SOURCE_DIR} ${PSYCHOTYPE_RELEASE_TREE} ${PROJECT_VERSION})
  # Both reconfigure and install from the one Release tree.
  set_tests_properties(make_install_and_uninstall make_package_passes_lintian
    PROPERTIES RESOURCE_LOCK psychotype_release_tree)
  set_tests_properties(manual_pages_render_without_warnings make_install_and_uninstall
    PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  # lintian takes a few seconds here, far longer on a slow machine.
  set_tests_properties(make_package_passes_lintian
    PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
