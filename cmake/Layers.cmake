# The layer rule, enforced by the build. Which folder may include which is
# written once, in src/layers.txt. A library's include directory is a view
# of the source tree that holds its own folder alone, as a link; the
# library links the libraries of the folders that file names for it, and
# so sees their folders too (and, through them, those below). An include of
# a folder above or beside it is not found and fails the build.
#
#   psychotype_layer(<target> <folder under src/>)
#
# The folders a folder builds on must have their libraries made first.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/layers.txt)

# The folders src/layers.txt names for <folder>, into <out>; an error when
# the file does not name the folder.
function(psychotype_layer_uses folder out)
  file(STRINGS ${CMAKE_SOURCE_DIR}/src/layers.txt lines REGEX "^[^#].*:")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^:]+):(.*)$")
      string(STRIP "${CMAKE_MATCH_1}" named)
      if(named STREQUAL folder)
        separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_2}")
        set(${out} "${uses}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "src/layers.txt names no folder ${folder}")
endfunction()

function(psychotype_layer target folder)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
  set_property(GLOBAL PROPERTY psychotype_layer_target_${folder} ${target})

  psychotype_layer_uses(${folder} uses)
  foreach(used IN LISTS uses)
    get_property(used_target GLOBAL PROPERTY psychotype_layer_target_${used})
    if(NOT used_target)
      message(FATAL_ERROR "${folder} builds on ${used}, whose library is not made yet")
    endif()
    target_link_libraries(${target} PUBLIC ${used_target})
  endforeach()
endfunction()
