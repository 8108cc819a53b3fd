# The seed database. resources/database/ holds it as source text: SQL
# scripts that run in the order of their names (tables 1x, key sources 2x,
# views and procedures 3x, built-in rows 4x) and the version catalogue.
# The tool makedatabase runs the scripts through the program's own script
# runner into korvel5.fdb, which rcc packs with versions.xml into the
# bundle Resources/database.rcc beside the program. Both are made again
# only when the scripts, the catalogue or the runner change.

add_executable(makedatabase "${PROJECT_SOURCE_DIR}/tools/makedatabase.cpp")
target_link_libraries(makedatabase PRIVATE korvel)

set(database_sources "${PROJECT_SOURCE_DIR}/resources/database")
file(GLOB KORVEL_DATABASE_SCRIPTS CONFIGURE_DEPENDS "${database_sources}/*.sql")
list(SORT KORVEL_DATABASE_SCRIPTS)

# The script runner and the engine session, whose behaviour the seed
# depends on (the session creates the file with its page size and
# character set).
set(database_runner_sources
  "${PROJECT_SOURCE_DIR}/tools/makedatabase.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/localdatabase.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/dbupgrade.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/dbupgradescript.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/sqlscriptreader.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/fbdatabase.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/fbtransaction.cpp"
  "${PROJECT_SOURCE_DIR}/data/db/fbstatement.cpp")

set(seed_folder "${CMAKE_BINARY_DIR}/database")
set(seed_file "${seed_folder}/korvel5.fdb")
# The tool is named through a generator expression: that orders the builds
# but adds no file dependency, so relinking the library does not make the
# seed again.
# The symbol questions' pictures: glyphs of the music font drawn by
# tools/rendersymbols, which makedatabase binds into C_SYMBOL.QUESTION.
korvel_add_host_tool(rendersymbols "${PROJECT_SOURCE_DIR}/tools/rendersymbols.cpp")
target_link_libraries(rendersymbols PRIVATE Qt5::Gui)
set(symbol_list "${PROJECT_SOURCE_DIR}/resources/symbols/symbols.txt")
set(symbol_folder "${CMAKE_BINARY_DIR}/database/symbols")
set(symbol_stamp "${symbol_folder}/symbols.stamp")
add_custom_command(
  OUTPUT "${symbol_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:rendersymbols> "${KORVEL_MUSIC_FONT}" "${symbol_list}" "${symbol_folder}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${symbol_stamp}"
  DEPENDS rendersymbols "${symbol_list}" "${KORVEL_MUSIC_FONT}"
  COMMENT "Drawing the symbol pictures"
  VERBATIM)

# The polyrhythms' notation, which makedatabase binds into
# C_POLRHY_PATTERN.NOTATION_XML.
set(polyrhythm_folder "${PROJECT_SOURCE_DIR}/resources/polyrhythms")
file(GLOB KORVEL_POLYRHYTHM_FILES CONFIGURE_DEPENDS "${polyrhythm_folder}/*.musicxml")

# The rhythm-style recordings: tools/makerhythmstyles writes the patterns of
# resources/rhythmstyles/styles.txt as listings, makemidi turns them into
# MIDI files, and makedatabase binds each into C_RHYTHMSTYLE.MIDIFILE_BLOB
# by its MIDIFILE_NAME.
korvel_add_host_tool(makerhythmstyles "${PROJECT_SOURCE_DIR}/tools/makerhythmstyles.cpp")
target_link_libraries(makerhythmstyles PRIVATE Qt5::Core)
set(rhythm_style_source "${PROJECT_SOURCE_DIR}/resources/rhythmstyles/styles.txt")
set(rhythm_style_listings "${CMAKE_BINARY_DIR}/database/rhythmstyles/listings")
set(rhythm_style_folder "${CMAKE_BINARY_DIR}/database/rhythmstyles/midi")
set(rhythm_style_stamp "${CMAKE_BINARY_DIR}/database/rhythmstyles/rhythmstyles.stamp")
add_custom_command(
  OUTPUT "${rhythm_style_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E remove_directory "${rhythm_style_listings}"
  COMMAND "${CMAKE_COMMAND}" -E remove_directory "${rhythm_style_folder}"
  COMMAND $<TARGET_FILE:makerhythmstyles> "${rhythm_style_source}" "${rhythm_style_listings}"
  COMMAND "${CMAKE_COMMAND}" -DMAKEMIDI=$<TARGET_FILE:makemidi>
          "-DLISTING_FOLDER=${rhythm_style_listings}" "-DMIDI_FOLDER=${rhythm_style_folder}"
          -P "${PROJECT_SOURCE_DIR}/cmake/RhythmStyleFiles.cmake"
  COMMAND "${CMAKE_COMMAND}" -E touch "${rhythm_style_stamp}"
  DEPENDS makerhythmstyles makemidi "${rhythm_style_source}"
          "${PROJECT_SOURCE_DIR}/cmake/RhythmStyleFiles.cmake"
  COMMENT "Writing the rhythm-style recordings"
  VERBATIM)

# The cadence pieces: tools/makecadences writes every piece of
# resources/cadences/cadences.txt as MusicXML with the program's writer,
# and makedatabase binds each into C_CADENCE_MIDI_FILES.XML_BLOB by its
# FILENAME. The tool links the library, so, as for the seed, it is named
# through a generator expression: the pieces are written again when their
# source or the code that writes them changes, not at every relink.
add_executable(makecadences "${PROJECT_SOURCE_DIR}/tools/makecadences.cpp")
target_link_libraries(makecadences PRIVATE korvel)
set(cadence_source "${PROJECT_SOURCE_DIR}/resources/cadences/cadences.txt")
set(cadence_folder "${CMAKE_BINARY_DIR}/database/cadences")
set(cadence_stamp "${cadence_folder}.stamp")
set(cadence_writer_sources
  "${PROJECT_SOURCE_DIR}/tools/makecadences.cpp"
  "${PROJECT_SOURCE_DIR}/notation/io/musicxmlwriter.cpp"
  "${PROJECT_SOURCE_DIR}/notation/io/notationxmlwriter.cpp"
  "${PROJECT_SOURCE_DIR}/notation/model/notationpartmusic.cpp"
  "${PROJECT_SOURCE_DIR}/theory/notes/musicstring.cpp")
add_custom_command(
  OUTPUT "${cadence_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E remove_directory "${cadence_folder}"
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:makecadences> "${cadence_source}" "${cadence_folder}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${cadence_stamp}"
  DEPENDS "${cadence_source}" ${cadence_writer_sources}
  COMMENT "Writing the cadence pieces"
  VERBATIM)

add_custom_command(
  OUTPUT "${seed_file}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${seed_folder}"
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
          "$<TARGET_FILE:makedatabase>" "${seed_file}" --symbol-pictures "${symbol_folder}"
          --polyrhythm-notation "${polyrhythm_folder}"
          --rhythm-styles "${rhythm_style_folder}"
          --cadence-notation "${cadence_folder}"
          ${KORVEL_DATABASE_SCRIPTS}
  DEPENDS ${KORVEL_DATABASE_SCRIPTS} ${database_runner_sources} "${symbol_stamp}"
          ${KORVEL_POLYRHYTHM_FILES} "${rhythm_style_stamp}" "${cadence_stamp}"
  COMMENT "Creating the seed database"
  VERBATIM)

set(bundle_qrc "${seed_folder}/database.qrc")
file(CONFIGURE OUTPUT "${bundle_qrc}" CONTENT "<RCC>
  <qresource prefix=\"/database\">
    <file alias=\"korvel5.fdb\">${seed_file}</file>
    <file alias=\"versions.xml\">${database_sources}/versions.xml</file>
  </qresource>
</RCC>
")

set(KORVEL_DATABASE_BUNDLE "${CMAKE_BINARY_DIR}/Resources/database.rcc")
add_custom_command(
  OUTPUT "${KORVEL_DATABASE_BUNDLE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/Resources"
  COMMAND Qt5::rcc -binary --output "${KORVEL_DATABASE_BUNDLE}" "${bundle_qrc}"
  DEPENDS "${bundle_qrc}" "${seed_file}" "${database_sources}/versions.xml"
  COMMENT "Packing the database bundle"
  VERBATIM)
add_custom_target(database_bundle ALL DEPENDS "${KORVEL_DATABASE_BUNDLE}")
