# Runs desktop-file-validate and appstreamcli on the desktop entry and the
# metadata installed under PREFIX, and checks that the program and the icon
# that the entry names are installed there.
# Usage: cmake -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DPREFIX=... -DDESKTOP_ID=...
#              -P check_installed_metadata.cmake

# desktop-file-validate reports errors and warnings on its output, and exits
# with 0 after warnings: any output fails.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${DESKTOP_ID}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()
# What the entry names is installed: the program it runs, and its icon as a
# scalable picture and as bitmaps.
set(entry ${PREFIX}/share/applications/${DESKTOP_ID}.desktop)
file(STRINGS ${entry} exec_line REGEX "^Exec=")
file(STRINGS ${entry} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
if(NOT program OR NOT EXISTS ${PREFIX}/bin/${program})
    message(FATAL_ERROR "the desktop entry runs \"${program}\", which is not installed in bin/")
endif()
file(GLOB bitmaps ${PREFIX}/share/icons/hicolor/*x*/apps/${icon}.png)
if(NOT icon OR NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg OR NOT bitmaps)
    message(FATAL_ERROR "the desktop entry's icon \"${icon}\" is not installed as SVG and PNG")
endif()

# The project has no web site, so the metadata can name no homepage; AppStream
# 1.0 (Debian 13) warns of that, and the check lowers that one warning to an
# information rather than name an address that does not exist. Earlier
# validators do not know the warning and refuse to override it.
set(overrides)
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version)
if(version MATCHES "version: ([0-9.]+)" AND CMAKE_MATCH_1 VERSION_GREATER_EQUAL 1.0)
    list(APPEND overrides --override=url-homepage-missing=info)
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${overrides}
                        ${PREFIX}/share/metainfo/${DESKTOP_ID}.metainfo.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate failed")
endif()
