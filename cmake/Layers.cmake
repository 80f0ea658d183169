# The layer rule, enforced by the build: a library's include directory is a
# view of the source tree that holds its own folder alone, as a link, so
# its sources find only that folder and the folders of the libraries it
# links (the layers below it). An include of a folder above or beside it
# is not found and fails the build.
#
#   psychotype_layer(<target> <folder under src/>)
function(psychotype_layer target folder)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
endfunction()
