# Installs the build into PREFIX, checks that every installed file is there and
# runs desktop-file-validate and appstreamcli on the desktop entry and the
# metadata. Exits with 77 (skipped) when a validator is not installed.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_ID=... -P check_installed_files.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/vantrel
    share/applications/${DESKTOP_ID}.desktop
    share/metainfo/${DESKTOP_ID}.metainfo.xml
    share/doc/vantrel/copyright
    share/doc/vantrel/changelog.Debian.gz
    share/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message("desktop-file-validate or appstreamcli is not installed (packages desktop-file-utils, appstream)")
    cmake_language(EXIT 77)
endif()

# desktop-file-validate reports errors and warnings on its output, and exits
# with 0 after warnings: any output fails.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${DESKTOP_ID}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${PREFIX}/share/metainfo/${DESKTOP_ID}.metainfo.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate failed")
endif()
