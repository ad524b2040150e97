# Runs desktop-file-validate and appstreamcli on the desktop entry and the
# metadata installed under PREFIX.
# Usage: cmake -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DPREFIX=... -DDESKTOP_ID=...
#              -P check_installed_metadata.cmake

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
