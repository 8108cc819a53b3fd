# The build's version in every place that shows it: the release's version
# of project() with the commit count as its last part, as both programs'
# --version and scripts/package.sh (the package's version) give it.
# Usage: cmake -DRELEASE_VERSION=<x.y.z> -DSOURCE_DIR=<folder> -DBUILD_DIR=<folder>
#        -DGIT=<git> -DPROGRAM=<velmora> -DSERVICE=<velmora-cloud> -P checkbuildversion.cmake

execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-list --count HEAD
  OUTPUT_VARIABLE commits OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(expected "${RELEASE_VERSION}.${commits}")
if(NOT expected MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[1-9][0-9]*$")
  message(FATAL_ERROR "The build's version would be \"${expected}\"")
endif()

function(expect_output what wanted)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT said STREQUAL wanted)
    message(FATAL_ERROR "${what} said \"${said}\" (exit ${status}), not \"${wanted}\"")
  endif()
endfunction()

expect_output("velmora --version" "velmora ${expected}" "${PROGRAM}" --version)
expect_output("velmora-cloud --version" "velmora-cloud ${expected}" "${SERVICE}" --version)
expect_output("scripts/package.sh --version" "${expected}"
  sh "${SOURCE_DIR}/scripts/package.sh" --version "${BUILD_DIR}")
