# Installs the build into PREFIX and checks the installation against the
# install manifest that CMake writes: every file listed there is installed and
# nothing else is. The install rules are the one list of installed files.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_installed_files.cmake

file(REMOVE_RECURSE ${PREFIX})
file(REMOVE ${BUILD_DIR}/install_manifest.txt)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(STRINGS ${BUILD_DIR}/install_manifest.txt listed)
list(SORT listed)
file(GLOB_RECURSE found LIST_DIRECTORIES false ${PREFIX}/*)
list(SORT found)
if(NOT listed)
    message(FATAL_ERROR "the install manifest lists no files")
endif()
if(NOT listed STREQUAL found)
    string(REPLACE ";" "\n  " listed_lines "${listed}")
    string(REPLACE ";" "\n  " found_lines "${found}")
    message(FATAL_ERROR "the installed files differ from the install manifest:\n"
                        "listed:\n  ${listed_lines}\ninstalled:\n  ${found_lines}")
endif()
foreach(file IN LISTS listed)
    file(SIZE ${file} size)
    if(size EQUAL 0)
        message(FATAL_ERROR "installed empty: ${file}")
    endif()
endforeach()
list(LENGTH listed count)
message("${count} files installed, as the install manifest lists them")
