# Runs a generator into an empty folder and compares every file it writes,
# byte for byte, with the committed file of the same name: a generator
# changed without its output, or an output edited by hand, fails. FILES names
# every file the generator writes, relative to the folder: one it no longer
# writes fails, and so does one it writes that is not named.
#
#   cmake -DPYTHON=python3 -DGENERATOR=tools/gen_glyphs.py [-DOPTIONS=...]
#         -DFILES=glyph_bitmaps.h;glyphs.h -DCOMMITTED=resources -DWORK_DIR=folder
#         -P check_generated.cmake
# A generator that is a program of the build is given without PYTHON.

cmake_minimum_required(VERSION 3.25)

foreach(required GENERATOR FILES COMMITTED WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "check_generated.cmake needs -D${required}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(DEFINED PYTHON)
    # -B: no byte code left beside the generators in the source tree.
    set(command "${PYTHON}" -B "${GENERATOR}")
else()
    set(command "${GENERATOR}")
endif()
execute_process(COMMAND ${command} ${OPTIONS} "${WORK_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()

file(GLOB_RECURSE written RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
set(missing ${FILES})
list(REMOVE_ITEM missing ${written})
set(unnamed ${written})
list(REMOVE_ITEM unnamed ${FILES})
if(missing OR unnamed)
    list(JOIN missing ", " missing)
    list(JOIN unnamed ", " unnamed)
    message(FATAL_ERROR "${GENERATOR} does not write the files it must: missing [${missing}], "
                        "not named [${unnamed}] (its output is in ${WORK_DIR})")
endif()
set(differing)
foreach(file IN LISTS written)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/${file}" "${COMMITTED}/${file}"
                    RESULT_VARIABLE differ)
    if(differ)
        list(APPEND differing "${file}")
    endif()
endforeach()
if(differing)
    list(JOIN differing ", " differing)
    message(FATAL_ERROR "${GENERATOR} writes otherwise than committed in ${COMMITTED}: ${differing} "
                        "(its output is in ${WORK_DIR})")
endif()
list(JOIN written ", " written)
message(STATUS "${GENERATOR}: ${written} as committed")
