# Read by cpack once per generator (CPACK_PROJECT_CONFIG_FILE; generated into the build folder
# with the program's path filled in). For the .deb it asks dpkg-shlibdeps which packages hold
# the libraries the program links and adds them to the fixed dependencies. CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS does the same but first runs `file` on each of the package's
# four thousand files, which takes a minute; the program is the package's only ELF file.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(program "$<TARGET_FILE:gigsmith>")
  find_program(GIGSMITH_SHLIBDEPS dpkg-shlibdeps)
  if(NOT GIGSMITH_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (Debian's dpkg-dev) is needed to find the package's library dependencies")
  endif()
  # dpkg-shlibdeps wants to stand in a source tree: an empty debian/control makes one.
  set(work "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
  file(MAKE_DIRECTORY "${work}/debian")
  file(TOUCH "${work}/debian/control")
  execute_process(COMMAND "${GIGSMITH_SHLIBDEPS}" -O "${program}" WORKING_DIRECTORY "${work}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_VARIABLE complaints
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps could not read ${program}: ${complaints}")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
endif()
