# Runs a probe over a vector file and compares its answers, byte for byte,
# with the expected answers written in the file: each line that starts with
# "#= " holds, after those three characters, the answer expected for the
# command before it. The probe itself skips those lines as comments.
#
#   cmake -DPROBE=path/to/vantrel-probe -DVECTORS=file.vectors
#         [-DEMULATOR="runner args"] -P check_vectors.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required PROBE VECTORS)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "check_vectors.cmake needs -D${required}=...")
    endif()
endforeach()

file(READ "${VECTORS}" content)
string(REPLACE "\r" "" content "${content}")

# The expected answers in order, without lists: answers may hold any
# printable character, semicolons and brackets included.
set(rest "\n${content}")
set(expected "")
set(expected_count 0)
while(TRUE)
    string(FIND "${rest}" "\n#= " at)
    if(at EQUAL -1)
        break()
    endif()
    math(EXPR start "${at} + 4")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "\n" end)
    if(end EQUAL -1)
        set(answer "${rest}")
        set(rest "")
    else()
        string(SUBSTRING "${rest}" 0 ${end} answer)
        string(SUBSTRING "${rest}" ${end} -1 rest)
    endif()
    string(APPEND expected "${answer}\n")
    math(EXPR expected_count "${expected_count} + 1")
endwhile()

separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(
    COMMAND ${emulator} "${PROBE}"
    INPUT_FILE "${VECTORS}"
    OUTPUT_VARIABLE actual
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROBE} ended with ${result}")
endif()

if(actual STREQUAL expected)
    message(STATUS "${expected_count} answers as expected")
    return()
endif()

# Report the first answer that differs, counted from 1.
function(take_line text_var line_var)
    string(FIND "${${text_var}}" "\n" end)
    if(end EQUAL -1)
        if("${${text_var}}" STREQUAL "")
            set(${line_var} "(no answer)" PARENT_SCOPE)
        else()
            set(${line_var} "${${text_var}} (no line end)" PARENT_SCOPE)
        endif()
        set(${text_var} "" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${${text_var}}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${${text_var}}" ${end} -1 remainder)
    set(${line_var} "${line}" PARENT_SCOPE)
    set(${text_var} "${remainder}" PARENT_SCOPE)
endfunction()

set(index 1)
while(TRUE)
    take_line(expected expected_line)
    take_line(actual actual_line)
    if(NOT expected_line STREQUAL actual_line OR (expected STREQUAL "" AND actual STREQUAL ""))
        break()
    endif()
    math(EXPR index "${index} + 1")
endwhile()
message(FATAL_ERROR "answer ${index} differs\n"
    "expected: ${expected_line}\n"
    "actual:   ${actual_line}\n"
    "(${expected_count} answers expected)")
