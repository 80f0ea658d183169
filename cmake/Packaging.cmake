# ---------------------------------------------------------------------------
# Installation and the Debian package
#
# `make install` and the Debian package (debian/, built by `make package`)
# use these rules. They refer to the `psychotype` target only, never to its
# sources.
# ---------------------------------------------------------------------------
include(GNUInstallDirs)

install(TARGETS psychotype RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages get the version from the project and are installed
# compressed with `gzip -9n` (no name or time stamp in the file, so the
# package is reproducible), as Debian wants them.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
# Each edition's page, as Editions.cmake found it: the English page is
# man/psychotype.1, each translation man/<language>/psychotype.1.
set(PSYCHOTYPE_MANUAL_PAGES)
foreach(source IN LISTS PSYCHOTYPE_MANUAL_PAGE_SOURCES)
  get_filename_component(page_dir ${source} DIRECTORY)
  if(page_dir STREQUAL "man")
    set(install_dir ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    get_filename_component(language ${page_dir} NAME)
    set(install_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  set(page ${CMAKE_BINARY_DIR}/${source})
  configure_file(${source} ${page} @ONLY)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${page}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${source}"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${install_dir})
  list(APPEND PSYCHOTYPE_MANUAL_PAGES ${page})
endforeach()
list(TRANSFORM PSYCHOTYPE_MANUAL_PAGES APPEND .gz OUTPUT_VARIABLE compressed_pages)
add_custom_target(manual_pages ALL DEPENDS ${compressed_pages})

# For `make install`, the licence and the change log go with the program,
# the change log compressed like the manual pages. The Debian package turns
# this off: debhelper installs both from debian/ itself.
option(PSYCHOTYPE_INSTALL_DOCS "Install the copyright file and the change log" ON)
if(PSYCHOTYPE_INSTALL_DOCS)
  set(PSYCHOTYPE_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog)
  configure_file(debian/changelog ${PSYCHOTYPE_CHANGELOG} COPYONLY)
  add_custom_command(
    OUTPUT ${PSYCHOTYPE_CHANGELOG}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${PSYCHOTYPE_CHANGELOG}
    DEPENDS ${PSYCHOTYPE_CHANGELOG}
    VERBATIM)
  add_custom_target(changelog ALL DEPENDS ${PSYCHOTYPE_CHANGELOG}.gz)
  install(FILES debian/copyright ${PSYCHOTYPE_CHANGELOG}.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The recipe for offering the test over SSH, for the administrator to run
# (`bash .../ssh/psychotype-ssh-setup`); nothing of it is enabled by
# installing.
install(FILES contrib/ssh/psychotype.conf contrib/ssh/psychotype-ssh-shell contrib/ssh/psychotype-ssh-common
              contrib/ssh/psychotype-ssh-setup contrib/ssh/psychotype-ssh-remove contrib/ssh/haproxy.cfg
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/ssh)

# `make uninstall`: removes what the last `make install` from this build
# tree put in place, as listed in install_manifest.txt.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  VERBATIM)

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
  add_test(NAME exit_statuses_documented_are_returned
    COMMAND ${PACKAGE_TESTS}/check-exit-statuses.sh $<TARGET_FILE:psychotype> ${CMAKE_SOURCE_DIR})
  set_tests_properties(exit_statuses_documented_are_returned PROPERTIES TIMEOUT 120)
  add_test(NAME make_install_and_uninstall
    COMMAND ${PACKAGE_TESTS}/check-install.sh
            ${CMAKE_SOURCE_DIR} ${PSYCHOTYPE_RELEASE_TREE} ${PROJECT_VERSION})
  add_test(NAME make_install_under_sudo_leaves_the_build_to_its_user
    COMMAND ${PACKAGE_TESTS}/check-install-under-sudo.sh ${CMAKE_SOURCE_DIR} 4)
  set_tests_properties(make_install_under_sudo_leaves_the_build_to_its_user
    PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
  # Both build the whole package with dpkg-buildpackage, each in build
  # directories of its own.
  add_test(NAME make_package_passes_lintian_and_autopkgtest
    COMMAND ${PACKAGE_TESTS}/check-package.sh ${CMAKE_SOURCE_DIR} 4)
  add_test(NAME package_is_reproducible
    COMMAND ${PACKAGE_TESTS}/check-reproducible.sh ${CMAKE_SOURCE_DIR} 4)
  set_tests_properties(manual_pages_render_without_warnings make_install_and_uninstall
    PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  # lintian takes a few seconds here, the builds far longer on a slow machine.
  set_tests_properties(make_package_passes_lintian_and_autopkgtest package_is_reproducible
    PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()

if(PSYCHOTYPE_TESTS)
  # The package tests compile the whole program with several jobs, and the
  # browser cases wait for text within time bounds: run them one at a time,
  # so that a build at full speed never pushes a browser case past its bound.
  set(PSYCHOTYPE_HEAVY_TESTS make_install_under_sudo_leaves_the_build_to_its_user
      make_package_passes_lintian_and_autopkgtest package_is_reproducible)
  foreach(engine chromium firefox)
    if(TEST web_page_in_${engine})
      list(APPEND PSYCHOTYPE_HEAVY_TESTS web_page_in_${engine})
    endif()
  endforeach()
  set_property(TEST ${PSYCHOTYPE_HEAVY_TESTS} APPEND PROPERTY RESOURCE_LOCK psychotype_busy_machine)
endif()
