# The web page: its program, built with `make web` (emcmake) in a tree of
# its own, and, in the test build, its test in a browser.
if(EMSCRIPTEN)
  add_subdirectory(src/frontends/web)
  return()
endif()

# The web page in headless Chromium, screen for screen against the native
# core. The script builds the page (`make web`) and reports the test
# skipped when emscripten, node or chromium is missing.
add_executable(web_expected_screens tests/web/expected_screens.cpp)
target_link_libraries(web_expected_screens PRIVATE psychotype_core psychotype_test_support)
add_test(NAME web_page_in_browser
  COMMAND ${CMAKE_SOURCE_DIR}/tests/web/run-browser-test.sh $<TARGET_FILE:web_expected_screens>)
set_tests_properties(web_page_in_browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
foreach(tool emcc node chromium)
  find_program(PSYCHOTYPE_HAS_${tool} ${tool})
  if(NOT PSYCHOTYPE_HAS_${tool})
    message(STATUS "The web page test will be skipped: ${tool} is not installed (bash .ci/run installs it)")
  endif()
endforeach()
