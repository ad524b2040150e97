# The Windows program, included by ui/: a program without a console window,
# whose resources hold the icon, the manifest that declares its density
# awareness, and its version information.
set(VANTREL_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR})
set(VANTREL_ICO ${CMAKE_CURRENT_BINARY_DIR}/vantrel.ico)
set(VANTREL_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/vantrel.manifest)
set(VANTREL_VERSION_QUAD "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(VANTREL_VERSION_QUAD_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

set(icon_images)
foreach(size 16 32 48 256)
    list(APPEND icon_images ${PROJECT_SOURCE_DIR}/resources/icons/vantrel-${size}.png)
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${VANTREL_ICO}
                   COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${VANTREL_ICO} ${icon_images}
                   DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${icon_images} VERBATIM)
configure_file(${VANTREL_WINDOWS_RESOURCES}/vantrel.manifest ${VANTREL_MANIFEST} @ONLY)
configure_file(${VANTREL_WINDOWS_RESOURCES}/vantrel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vantrel.rc @ONLY)
target_sources(vantrel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vantrel.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vantrel.rc PROPERTIES OBJECT_DEPENDS "${VANTREL_ICO};${VANTREL_MANIFEST}")
set_target_properties(vantrel PROPERTIES WIN32_EXECUTABLE ON)
# No link time in the program's header, so that two builds of one commit are
# the same bytes.
target_link_options(vantrel PRIVATE -Wl,--no-insert-timestamp)
