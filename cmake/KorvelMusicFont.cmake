# The music font, fetched into .deps/ by scripts/install-deps.sh (it is not
# kept in the repository), compiled into the library as ":/fonts/Bravura.otf".

set(KORVEL_MUSIC_FONT "${PROJECT_SOURCE_DIR}/.deps/bravura/bravura.otf")
if(NOT EXISTS "${KORVEL_MUSIC_FONT}")
  message(FATAL_ERROR "The music font ${KORVEL_MUSIC_FONT} is missing: run scripts/install-deps.sh")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVEL_MUSIC_FONT}")

korvel_embed_resources(fonts "${CMAKE_CURRENT_BINARY_DIR}/fonts/fonts.qrc"
  "<RCC>\n  <qresource prefix=\"/fonts\">\n    <file alias=\"Bravura.otf\">${KORVEL_MUSIC_FONT}</file>\n  </qresource>\n</RCC>\n"
  DEPENDS "${KORVEL_MUSIC_FONT}")
