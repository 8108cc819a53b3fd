# The music font, fetched into .deps/ by scripts/install-deps.sh (it is not
# kept in the repository), compiled into the library as ":/fonts/Bravura.otf".

set(KORVEL_MUSIC_FONT "${PROJECT_SOURCE_DIR}/.deps/bravura/bravura.otf")
if(NOT EXISTS "${KORVEL_MUSIC_FONT}")
  message(FATAL_ERROR "The music font ${KORVEL_MUSIC_FONT} is missing: run scripts/install-deps.sh")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVEL_MUSIC_FONT}")

set(font_qrc "${CMAKE_CURRENT_BINARY_DIR}/fonts/fonts.qrc")
file(CONFIGURE OUTPUT "${font_qrc}"
  CONTENT "<RCC>\n  <qresource prefix=\"/fonts\">\n    <file alias=\"Bravura.otf\">${KORVEL_MUSIC_FONT}</file>\n  </qresource>\n</RCC>\n")

set(font_rcc_source "${CMAKE_CURRENT_BINARY_DIR}/qrc_fonts.cpp")
add_custom_command(
  OUTPUT "${font_rcc_source}"
  COMMAND Qt5::rcc --name fonts --output "${font_rcc_source}" "${font_qrc}"
  DEPENDS "${font_qrc}" "${KORVEL_MUSIC_FONT}"
  COMMENT "Compiling the music font"
  VERBATIM)
set_source_files_properties("${font_rcc_source}" PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
target_sources(korvel PRIVATE "${font_rcc_source}")
