# Removes every file that the last installation from this build tree put in
# place, as listed in its install manifest, then every folder that the
# installations created (install_dirs.txt beside it, written by
# scripts/install-from-build.sh) once it is empty. Both lists hold the paths
# under the prefix; a DESTDIR in the environment is put in front of them, so
# uninstall with the DESTDIR that the installation used.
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
  endif()
endforeach()

# The folders the installation created, the deepest first; one that holds
# anything else (a file another program put there) stays.
get_filename_component(build_dir "${MANIFEST}" DIRECTORY)
set(dirs_list "${build_dir}/install_dirs.txt")
if(EXISTS "${dirs_list}")
  file(STRINGS "${dirs_list}" created_dirs)
  list(SORT created_dirs)
  list(REVERSE created_dirs)
  foreach(entry IN LISTS created_dirs)
    set(folder "$ENV{DESTDIR}${entry}")
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      file(GLOB remaining LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
      if(NOT remaining)
        message(STATUS "Removing ${folder}/")
        file(REMOVE_RECURSE "${folder}")
      endif()
    endif()
  endforeach()
  file(REMOVE "${dirs_list}")
endif()
