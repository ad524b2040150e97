# Read by cpack before it builds a package.
#
# Every file in the package gets the time SOURCE_DATE_EPOCH where that is
# set, and the release date otherwise, so that two builds of one release
# give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VANTREL_RELEASE_EPOCH})
endif()

# The Debian package finds the packages of the libraries that the program
# links with dpkg-shlibdeps; without it CPack would only note its absence and
# write a package that depends on the font alone, and the program would not
# start where that package is installed. So the build stops unless the tool
# runs.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    execute_process(COMMAND dpkg-shlibdeps --version RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR
            "dpkg-shlibdeps cannot be run (${result}), so the package's dependencies on the libraries cannot be "
            "found. Install it (package dpkg-dev), for example with: tools/install-deps package")
    endif()
endif()
