# Removes every file that the last installation from this build tree put in
# place, as listed in its install manifest. The manifest holds the paths
# under the prefix; a DESTDIR in the environment is put in front of them,
# so uninstall with the DESTDIR that the installation used.
# Usage: [DESTDIR=dir] cmake -DMANIFEST=<build>/install_manifest.txt -P uninstall.cmake

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist")
endif()

file(STRINGS "${MANIFEST}" manifest_entries)
foreach(entry IN LISTS manifest_entries)
  set(installed_file "$ENV{DESTDIR}${entry}")
  if(EXISTS "${installed_file}" OR IS_SYMLINK "${installed_file}")
    message(STATUS "Removing ${installed_file}")
    file(REMOVE "${installed_file}")
    # The program's own directories (share/doc/psychotype and its ssh/)
    # go with their last file; shared ones such as bin/ or share/man/man1/
    # stay.
    get_filename_component(directory "${installed_file}" DIRECTORY)
    foreach(level RANGE 1)
      get_filename_component(directory_name "${directory}" NAME)
      get_filename_component(parent "${directory}" DIRECTORY)
      get_filename_component(parent_name "${parent}" NAME)
      file(GLOB remaining LIST_DIRECTORIES true "${directory}/*" "${directory}/.*")
      if(remaining OR NOT (directory_name STREQUAL "psychotype" OR
          (directory_name STREQUAL "ssh" AND parent_name STREQUAL "psychotype")))
        break()
      endif()
      file(REMOVE_RECURSE "${directory}")
      set(directory "${parent}")
    endforeach()
  endif()
endforeach()
