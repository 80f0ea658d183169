# The tests (`make test`): unit, front-end, plain-mode and terminal tests, the
# layer check, and the browser test of the web page.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# What the tests share (the expected screens, the terminal model, the
# scripted keyboard and the dialog driver), included by name from here.
add_library(psychotype_test_support INTERFACE)
target_include_directories(psychotype_test_support INTERFACE ${CMAKE_SOURCE_DIR}/tests/support)

# The unit tests link the core alone.
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp)
add_executable(unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(unit_tests PRIVATE psychotype_core psychotype_test_support GTest::gtest
  GTest::gtest_main)
# The transcripts that a run opened on a result page is compared with.
target_compile_definitions(unit_tests PRIVATE
  PSYCHOTYPE_GOLDEN="${CMAKE_SOURCE_DIR}/tests/plain/golden")
# Label "fast": the tests that start no program, which make check also runs
# in the Release build.
gtest_discover_tests(unit_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30 PROPERTIES LABELS fast)

file(GLOB TERMINAL_TEST_SOURCES CONFIGURE_DEPENDS tests/terminal/*.cpp)
add_executable(terminal_tests ${TERMINAL_TEST_SOURCES})
# util: openpty and login_tty, for the tests on a terminal that stops reading.
target_link_libraries(terminal_tests PRIVATE psychotype_test_support GTest::gtest GTest::gtest_main
  util)
target_compile_definitions(terminal_tests PRIVATE
  PSYCHOTYPE_BINARY="$<TARGET_FILE:psychotype>"
  PSYCHOTYPE_GOLDEN="${CMAKE_SOURCE_DIR}/tests/plain/golden")
add_dependencies(terminal_tests psychotype)
gtest_discover_tests(terminal_tests DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)

# The front ends' own parts: the command line and the encoding tables.
file(GLOB FRONTEND_TEST_SOURCES CONFIGURE_DEPENDS tests/frontends/*.cpp)
add_executable(frontend_tests ${FRONTEND_TEST_SOURCES})
target_link_libraries(frontend_tests PRIVATE psychotype_frontends GTest::gtest GTest::gtest_main)
gtest_discover_tests(frontend_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30 PROPERTIES LABELS fast)

# The real program in plain mode through pipes, compared with transcripts,
# and runs in a KOI8-R locale built into the build tree (plain mode, and the
# drawn screen on a pseudo-terminal).
set(PSYCHOTYPE_TEST_LOCALES ${CMAKE_BINARY_DIR}/locales)
file(GLOB PLAIN_TEST_SOURCES CONFIGURE_DEPENDS tests/plain/*.cpp)
add_executable(plain_tests ${PLAIN_TEST_SOURCES})
target_link_libraries(plain_tests PRIVATE psychotype_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(plain_tests PRIVATE
  PSYCHOTYPE_BINARY="$<TARGET_FILE:psychotype>"
  PSYCHOTYPE_GOLDEN="${CMAKE_SOURCE_DIR}/tests/plain/golden"
  PSYCHOTYPE_TEST_LOCALES="${PSYCHOTYPE_TEST_LOCALES}"
  PSYCHOTYPE_VERSION="${PROJECT_VERSION}")
add_dependencies(plain_tests psychotype)
gtest_discover_tests(plain_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30
  PROPERTIES TIMEOUT 60 FIXTURES_REQUIRED test_locales)
add_test(NAME build_test_locales
  COMMAND ${CMAKE_SOURCE_DIR}/tests/support/build-test-locales.sh ${PSYCHOTYPE_TEST_LOCALES})
set_tests_properties(build_test_locales PROPERTIES FIXTURES_SETUP test_locales)

# The layer rule in the sources: the core includes no POSIX header, no file
# includes a folder above or beside it, nothing includes by a relative path.
add_test(NAME layers_include_only_downward
  COMMAND ${CMAKE_SOURCE_DIR}/tests/layers/check-layers.sh ${CMAKE_SOURCE_DIR})

# The test offered over SSH (contrib/ssh) against a private sshd on
# 127.0.0.1 with a throwaway account: they need root and openssh-server and
# report themselves skipped without them.
foreach(check pass endings refusals guest setup-and-removal removal bounds scale-out limits)
  add_test(NAME ssh_${check}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/ssh/${check}.sh $<TARGET_FILE:psychotype>
            ${CMAKE_SOURCE_DIR}/tests/plain/golden)
  set_tests_properties(ssh_${check} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()

include(Web)
