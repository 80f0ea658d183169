# The editions: each folder under src/content/ is one language, named by its
# folder (src/content/<code>/). A folder is an edition only when it is
# complete, and the build says what is missing rather than leaving the
# language out in silence:
#   - src/content/<code>/edition.cpp, which gives <code>::kEdition;
#   - its row {"<code>", <code>::kEdition} in src/content/editions.cpp;
#   - its manual page: man/psychotype.1 for en, man/<code>/psychotype.1
#     for every other language.
# Sets PSYCHOTYPE_EDITIONS to the editions' edition.cpp files, and
# PSYCHOTYPE_MANUAL_PAGE_SOURCES to their manual pages (from the top of the
# source tree).
set(editions_table ${CMAKE_SOURCE_DIR}/src/content/editions.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${editions_table})
file(READ ${editions_table} editions_table_text)

file(GLOB content_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true
  ${CMAKE_SOURCE_DIR}/src/content/*)
set(PSYCHOTYPE_EDITIONS)
set(PSYCHOTYPE_MANUAL_PAGE_SOURCES)
set(incomplete)
foreach(entry IN LISTS content_entries)
  if(NOT IS_DIRECTORY ${entry})
    continue()
  endif()
  get_filename_component(code ${entry} NAME)
  if(NOT EXISTS ${entry}/edition.cpp)
    list(APPEND incomplete "src/content/${code}/ has no edition.cpp")
  else()
    list(APPEND PSYCHOTYPE_EDITIONS ${entry}/edition.cpp)
  endif()
  string(REGEX MATCH "{\"${code}\", *${code}::kEdition}" row "${editions_table_text}")
  if(NOT row)
    list(APPEND incomplete
      "src/content/${code}/ has no row {\"${code}\", ${code}::kEdition} in src/content/editions.cpp")
  endif()
  if(code STREQUAL "en")
    set(page man/psychotype.1)
  else()
    set(page man/${code}/psychotype.1)
  endif()
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${page})
    list(APPEND incomplete "src/content/${code}/ has no manual page ${page}")
  else()
    list(APPEND PSYCHOTYPE_MANUAL_PAGE_SOURCES ${page})
  endif()
endforeach()
if(incomplete)
  list(JOIN incomplete "\n  " lines)
  message(FATAL_ERROR "An edition is incomplete (docs/architecture.md, \"Adding a language\"):\n  ${lines}")
endif()
