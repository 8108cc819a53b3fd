# The program's own MIDI files: each resources/midi/<name>.txt is a readable
# listing of the file's events (the grammar is described in tools/makemidi),
# written by tools/makemidi as <name>.mid and compiled into the library as
# the resource folder :/midi/. A new listing needs no edit here.

korvel_add_host_tool(makemidi "${PROJECT_SOURCE_DIR}/tools/makemidi.cpp")
target_link_libraries(makemidi PRIVATE Qt5::Core)

set(KORVEL_MIDI_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/midi")
file(GLOB midi_listings CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/midi/*.txt")
list(SORT midi_listings)
set(midi_files)
set(midi_entries)
foreach(listing IN LISTS midi_listings)
  get_filename_component(name "${listing}" NAME_WE)
  set(midi_file "${KORVEL_MIDI_OUTPUT}/${name}.mid")
  add_custom_command(
    OUTPUT "${midi_file}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${KORVEL_MIDI_OUTPUT}"
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:makemidi>
            "${listing}" "${midi_file}"
    DEPENDS makemidi "${listing}"
    COMMENT "Writing the MIDI file ${name}.mid"
    VERBATIM)
  list(APPEND midi_files "${midi_file}")
  string(APPEND midi_entries "    <file>${name}.mid</file>\n")
endforeach()

korvel_embed_resources(midi "${KORVEL_MIDI_OUTPUT}/midi.qrc"
  "<RCC>\n  <qresource prefix=\"/midi\">\n${midi_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${midi_files})
