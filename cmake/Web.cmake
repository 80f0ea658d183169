# The web page: its program, built with `make web` (emcmake) in a tree of
# its own, and, in the test build, its test in a browser.
if(EMSCRIPTEN)
  add_subdirectory(src/frontends/web)
  return()
endif()

# The web page in headless Chromium and in headless Firefox ESR, screen for
# screen against the native core, its copied and printed result against the
# plain-mode transcripts. The script builds the page (`make web`) and
# reports the test skipped, naming what is missing, when a tool is.
add_executable(web_expected_screens tests/web/expected_screens.cpp)
target_link_libraries(web_expected_screens PRIVATE psychotype_core psychotype_test_support)
foreach(engine chromium firefox)
  add_test(NAME web_page_in_${engine}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/web/run-browser-test.sh ${engine} $<TARGET_FILE:web_expected_screens>)
  set_tests_properties(web_page_in_${engine} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endforeach()
foreach(tool emcc node chromium firefox-esr pdftotext)
  find_program(PSYCHOTYPE_HAS_${tool} ${tool})
  if(NOT PSYCHOTYPE_HAS_${tool})
    message(STATUS "A web page test will be skipped: ${tool} is not installed (make deps installs it)")
  endif()
endforeach()
