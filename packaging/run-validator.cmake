# Runs one validator on one file for ctest. The tool is looked up when the test runs, so a
# missing tool fails the test with the package to install, and installing it needs no
# reconfigure.
#
#   cmake -DTOOL=<program> -DPACKAGE=<Debian package> -DFILE=<file>
#         [-DARGS="<arguments before the file>"] [-DFAIL_REGEX=<regex>] -P run-validator.cmake
#
# The test fails when the tool exits non-zero or, with FAIL_REGEX, when its output matches.
find_program(tool_path ${TOOL} NO_CACHE)
if(NOT tool_path)
    message(FATAL_ERROR "${TOOL} not found: install the Debian package ${PACKAGE}")
endif()
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${tool_path} ${args} ${FILE}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${TOOL} ${ARGS} ${FILE}\n${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} rejected ${FILE} (exit status ${status})")
endif()
if(FAIL_REGEX AND output MATCHES "${FAIL_REGEX}")
    message(FATAL_ERROR "${TOOL} reported a problem in ${FILE}")
endif()
