# The answer sounds and the program's start and finish sounds: short phrases
# written as text in resources/sounds/phrases.txt, played by tools/rendersounds
# through FluidSynth with Debian's General MIDI sound font, encoded to Ogg
# Vorbis and compiled into the library as the resource folder :/wave/.

set(KORVEL_SOUND_FONT "/usr/share/sounds/sf2/FluidR3_GM.sf2" CACHE FILEPATH
  "General MIDI sound font the program's sounds are played with")
if(NOT EXISTS "${KORVEL_SOUND_FONT}")
  message(FATAL_ERROR "The sound font ${KORVEL_SOUND_FONT} is missing: run scripts/install-deps.sh")
endif()

korvel_add_host_tool(rendersounds "${PROJECT_SOURCE_DIR}/tools/rendersounds.cpp")
target_link_libraries(rendersounds PRIVATE Qt5::Core FluidSynth::fluidsynth Vorbis::vorbisenc)
target_include_directories(rendersounds PRIVATE "${PROJECT_SOURCE_DIR}")

set(KORVEL_SOUND_PHRASES "${PROJECT_SOURCE_DIR}/resources/sounds/phrases.txt")
set(KORVEL_SOUND_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/sounds")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVEL_SOUND_PHRASES}")

# Every "sound <file> <tempo>" line names one file of the folder.
file(STRINGS "${KORVEL_SOUND_PHRASES}" sound_lines REGEX "^[ \t]*sound[ \t]")
set(sound_files)
set(qrc_entries)
foreach(line IN LISTS sound_lines)
  string(REGEX REPLACE "^[ \t]*sound[ \t]+([^ \t]+).*$" "\\1" name "${line}")
  list(APPEND sound_files "${KORVEL_SOUND_OUTPUT}/${name}")
  string(APPEND qrc_entries "    <file>${name}</file>\n")
endforeach()

add_custom_command(
  OUTPUT ${sound_files}
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:rendersounds>
          "${KORVEL_SOUND_FONT}" "${KORVEL_SOUND_PHRASES}" "${KORVEL_SOUND_OUTPUT}"
  DEPENDS rendersounds "${KORVEL_SOUND_PHRASES}" "${KORVEL_SOUND_FONT}"
  COMMENT "Playing the program's sounds"
  VERBATIM)

korvel_embed_resources(sounds "${KORVEL_SOUND_OUTPUT}/sounds.qrc"
  "<RCC>\n  <qresource prefix=\"/wave\">\n${qrc_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${sound_files})

# The instrument samples: one phrase per pitched instrument in
# resources/sounds/instruments.txt, played the same way and packed by rcc
# into Resources/instruments.rcc beside the database bundle, where the
# instrument catalogue finds them as /topics/instruments/<file>.
set(KORVEL_INSTRUMENT_PHRASES "${PROJECT_SOURCE_DIR}/resources/sounds/instruments.txt")
set(KORVEL_INSTRUMENT_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/instruments")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVEL_INSTRUMENT_PHRASES}")

file(STRINGS "${KORVEL_INSTRUMENT_PHRASES}" instrument_lines REGEX "^[ \t]*sound[ \t]")
set(instrument_files)
set(instrument_entries)
foreach(line IN LISTS instrument_lines)
  string(REGEX REPLACE "^[ \t]*sound[ \t]+([^ \t]+).*$" "\\1" name "${line}")
  list(APPEND instrument_files "${KORVEL_INSTRUMENT_OUTPUT}/${name}")
  string(APPEND instrument_entries "    <file>${name}</file>\n")
endforeach()

add_custom_command(
  OUTPUT ${instrument_files}
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:rendersounds>
          "${KORVEL_SOUND_FONT}" "${KORVEL_INSTRUMENT_PHRASES}" "${KORVEL_INSTRUMENT_OUTPUT}"
  DEPENDS rendersounds "${KORVEL_INSTRUMENT_PHRASES}" "${KORVEL_SOUND_FONT}"
  COMMENT "Playing the instrument samples"
  VERBATIM)

set(instrument_qrc "${KORVEL_INSTRUMENT_OUTPUT}/instruments.qrc")
korvel_write_if_changed("${instrument_qrc}"
  "<RCC>\n  <qresource prefix=\"/topics/instruments\">\n${instrument_entries}  </qresource>\n</RCC>\n")
set(KORVEL_INSTRUMENT_BUNDLE "${CMAKE_BINARY_DIR}/Resources/instruments.rcc")
add_custom_command(
  OUTPUT "${KORVEL_INSTRUMENT_BUNDLE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/Resources"
  COMMAND Qt5::rcc -binary --output "${KORVEL_INSTRUMENT_BUNDLE}" "${instrument_qrc}"
  DEPENDS "${instrument_qrc}" ${instrument_files}
  COMMENT "Packing the instrument samples bundle"
  VERBATIM)
add_custom_target(instrument_bundle ALL DEPENDS "${KORVEL_INSTRUMENT_BUNDLE}")
