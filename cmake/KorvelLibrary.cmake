# The one shared library that holds every area of the program except app/.
# Sources are collected per area folder, so adding a file needs no edit here.

set(KORVEL_AREAS
  core widgets theory data cloud sound notation drill topics editors
  student admin reports exchange)

set(KORVEL_SOURCES)
foreach(area IN LISTS KORVEL_AREAS)
  file(GLOB_RECURSE area_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${area}/*.cpp"
    "${PROJECT_SOURCE_DIR}/${area}/*.h"
    "${PROJECT_SOURCE_DIR}/${area}/*.ui")
  list(APPEND KORVEL_SOURCES ${area_sources})
endforeach()

add_library(korvel SHARED ${KORVEL_SOURCES})
# Each source compiles on its own, so a new file costs its own compile and
# nothing else (unity batches shifted with every new file and missed the
# compiler cache), unless KORVEL_UNITY_BATCH_SIZE asks for batches. There
# is no precompiled header: on parallel builds, loading one of the
# toolkit's headers in every compile cost more than parsing what each
# source includes.
if(KORVEL_UNITY_BATCH_SIZE GREATER 0)
  set_target_properties(korvel PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${KORVEL_UNITY_BATCH_SIZE})
endif()

# Ninja reruns moc only when a file it already knows changes. When files come
# or go, forget its last run so that it scans the new list.
korvel_write_if_changed("${CMAKE_CURRENT_BINARY_DIR}/korvel_sources.txt" "${KORVEL_SOURCES}"
  CHANGED korvel_sources_changed)
if(korvel_sources_changed)
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/korvel_autogen/timestamp")
endif()
target_include_directories(korvel PUBLIC "${PROJECT_SOURCE_DIR}")
set_target_properties(korvel PROPERTIES
  AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}"
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})

# The version record reads these instead of an application bundle: the
# copyright here, the build's version from the file that
# cmake/KorvelBuildVersion.cmake writes, seen by that one source alone.
target_compile_definitions(korvel PRIVATE
  KORVEL_COPYRIGHT="Copyright © 2026 Velmora developers")
include("${PROJECT_SOURCE_DIR}/cmake/KorvelBuildVersion.cmake")
add_dependencies(korvel korvel_build_version)
set_source_files_properties("${PROJECT_SOURCE_DIR}/core/base/programversion.cpp" PROPERTIES
  INCLUDE_DIRECTORIES "${KORVEL_BUILD_VERSION_FOLDER}")

target_link_libraries(korvel PUBLIC
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Sql Qt5::Network Qt5::Xml
  Qt5::Concurrent Qt5::PrintSupport Qt5::Svg)
target_link_libraries(korvel PRIVATE Sass::sass Argon2::argon2 QuaZip::quazip ZLIB::ZLIB
  OpenSSL::Crypto Alsa::asound "${PULSE_LIBRARY}" Vorbis::vorbisfile Korvel::soundcodecs Korvel::mpeg4audio)

# The database upgrade talks to the engine through its client library.
target_link_libraries(korvel PRIVATE Firebird::fbclient)

# The MIDI timer asks the desktop's real-time service for its priority. Only
# that source sees the toolkit's D-Bus headers: linked as a target, its
# include folders and definitions would change every compile command and
# miss the compiler cache.
set_source_files_properties("${PROJECT_SOURCE_DIR}/sound/midi/threadpriority.cpp" PROPERTIES
  INCLUDE_DIRECTORIES "${Qt5DBus_INCLUDE_DIRS}")
target_link_libraries(korvel PRIVATE "$<TARGET_FILE:Qt5::DBus>")

# The report kit's expressions run in the toolkit's script engine. Only the
# evaluator's source sees its headers, for the reason given above.
set_source_files_properties("${PROJECT_SOURCE_DIR}/reports/kit/ncreportevaluator.cpp" PROPERTIES
  INCLUDE_DIRECTORIES "${Qt5Script_INCLUDE_DIRS}")
target_link_libraries(korvel PRIVATE "$<TARGET_FILE:Qt5::Script>")

# The built-in synthesizer renders the MIDI output; the tests drive it too.
target_link_libraries(korvel PUBLIC FluidSynth::fluidsynth)

include(cmake/KorvelSvgImages.cmake)
include(cmake/KorvelButtonImages.cmake)
include(cmake/KorvelStyleSheet.cmake)
include(cmake/KorvelTranslations.cmake)
include(cmake/KorvelHelp.cmake)
include(cmake/KorvelImages.cmake)
include(cmake/KorvelAnimations.cmake)
include(cmake/KorvelToolBarIcons.cmake)
include(cmake/KorvelPageIcons.cmake)
include(cmake/KorvelMusicFont.cmake)
include(cmake/KorvelSounds.cmake)
include(cmake/KorvelMidi.cmake)
include(cmake/KorvelLessons.cmake)
include(cmake/KorvelSetupPages.cmake)
