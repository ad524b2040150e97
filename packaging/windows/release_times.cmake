# Run by cpack once the files are staged, before the zip is made from them:
# every file and folder gets the time SOURCE_DATE_EPOCH (the release date
# unless set, see before_packaging.cmake), as CPack's zip takes the files'
# own times, so that two builds of one release give the same zip.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${CPACK_TEMPORARY_DIRECTORY} ${staged}
                COMMAND_ERROR_IS_FATAL ANY)
