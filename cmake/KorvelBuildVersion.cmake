# The build's version: the release's version of project() with the number
# of commits up to the built one as its fourth part, so that two commits'
# builds, and their packages, never share a version. The script
# cmake/WriteBuildVersion.cmake writes it at every build into
# <build>/buildversion/buildversion.h, which only core/base/programversion.cpp
# includes (every other compile command stays the same, for the compiler
# cache), and into <build>/version.txt, which scripts/package.sh reads.

set(KORVEL_BUILD_VERSION_FOLDER "${CMAKE_BINARY_DIR}/buildversion")
set(KORVEL_BUILD_VERSION_FILE "${CMAKE_BINARY_DIR}/version.txt")
find_package(Git QUIET)
add_custom_target(korvel_build_version
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "-DRELEASE_VERSION=${PROJECT_VERSION}" "-DGIT=${GIT_EXECUTABLE}"
          "-DHEADER=${KORVEL_BUILD_VERSION_FOLDER}/buildversion.h"
          "-DTEXT=${KORVEL_BUILD_VERSION_FILE}"
          -P "${PROJECT_SOURCE_DIR}/cmake/WriteBuildVersion.cmake"
  BYPRODUCTS "${KORVEL_BUILD_VERSION_FOLDER}/buildversion.h" "${KORVEL_BUILD_VERSION_FILE}"
  COMMENT "Reading the build's version"
  VERBATIM)
