# Writes the build's version (see KorvelBuildVersion.cmake); a file whose
# text is unchanged keeps its time, so nothing is compiled again.
# -DSOURCE_DIR -DRELEASE_VERSION -DGIT -DHEADER -DTEXT

set(commits 0)
if(GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-list --count HEAD
    OUTPUT_VARIABLE counted OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND counted MATCHES "^[0-9]+$")
    set(commits "${counted}")
  endif()
endif()
if(commits EQUAL 0)
  message(WARNING "No git history in ${SOURCE_DIR}: the build's version ends in .0")
endif()
set(version "${RELEASE_VERSION}.${commits}")

function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

write_if_changed("${HEADER}" "#define KORVEL_BUILD_VERSION \"${version}\"\n")
write_if_changed("${TEXT}" "${version}\n")
