# Feeds the same random probe commands to two probes and requires the same
# output and exit status. Variables: COMMANDS (the command generator), PROBE
# and OTHER_PROBE (each a command line as a list, so that a probe can run
# under an emulator) and WORK_DIR. Every comparison of the project (CTest's
# core_differential, tools/ci-aarch64.sh, tools/windows-check) takes its seed
# and its number of commands from here: VANTREL_PROBE_SEED and
# VANTREL_PROBE_COUNT in the environment, or the project's default seed and
# 200000 commands, which take seconds even with one probe emulated (7 s for
# the ARM probe under QEMU on one core).

include(${CMAKE_CURRENT_LIST_DIR}/../random_seed.cmake)
set(SEED "$ENV{VANTREL_PROBE_SEED}")
if(SEED STREQUAL "")
    set(SEED ${VANTREL_DEFAULT_SEED})
endif()
set(COUNT "$ENV{VANTREL_PROBE_COUNT}")
if(COUNT STREQUAL "")
    set(COUNT 200000)
endif()

set(commands ${WORK_DIR}/probe_commands_${SEED}.txt)
execute_process(COMMAND ${COMMANDS} ${SEED} ${COUNT} OUTPUT_FILE ${commands} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the command generator failed: ${status}")
endif()

foreach(probe PROBE OTHER_PROBE)
    set(output_${probe} ${WORK_DIR}/probe_output_${SEED}_${probe}.txt)
    execute_process(COMMAND ${${probe}} INPUT_FILE ${commands} OUTPUT_FILE ${output_${probe}}
                    RESULT_VARIABLE status_${probe})
endforeach()

if(NOT status_PROBE STREQUAL status_OTHER_PROBE)
    message(FATAL_ERROR "exit status ${status_PROBE} against ${status_OTHER_PROBE} (seed ${SEED})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output_PROBE} ${output_OTHER_PROBE} RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "the probes disagree (seed ${SEED}, ${COUNT} commands): "
                        "compare ${output_PROBE} with ${output_OTHER_PROBE}; commands in ${commands}")
endif()
message(STATUS "${COUNT} commands (seed ${SEED}): identical output")
