# The seed database. resources/database/ holds it as source text: SQL
# scripts that run in the order of their names (tables 1x, key sources 2x,
# views and procedures 3x, built-in rows 4x) and the version catalogue.
# The tool makedatabase runs the scripts through the program's own script
# runner into korvel5.fdb, which rcc packs with versions.xml and the upgrade
# packages into the bundle Resources/database.rcc beside the program. Both
# are made again only when the scripts, the catalogue, the packages or the
# runner change.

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
  "${PROJECT_SOURCE_DIR}/data/db/fbstatement.cpp"
  "${PROJECT_SOURCE_DIR}/exchange/contentbuildloaders.cpp"
  "${PROJECT_SOURCE_DIR}/exchange/contentbuildrebuilds.cpp"
  "${PROJECT_SOURCE_DIR}/exchange/loaderrun.cpp")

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
# C_POLRHY_PATTERN.NOTATION_XML. The loader reads pattern n from the file
# <n + 1000>.xml, so polyrhythm_<n>.musicxml is copied under that name.
set(polyrhythm_sources "${PROJECT_SOURCE_DIR}/resources/polyrhythms")
set(polyrhythm_folder "${CMAKE_BINARY_DIR}/database/polyrhythms")
file(GLOB polyrhythm_source_files CONFIGURE_DEPENDS "${polyrhythm_sources}/polyrhythm_*.musicxml")
set(KORVEL_POLYRHYTHM_FILES)
foreach(source IN LISTS polyrhythm_source_files)
  get_filename_component(name "${source}" NAME_WE)
  string(REPLACE "polyrhythm_" "" pattern "${name}")
  math(EXPR file_number "${pattern} + 1000")
  set(staged "${polyrhythm_folder}/${file_number}.xml")
  add_custom_command(
    OUTPUT "${staged}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${staged}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND KORVEL_POLYRHYTHM_FILES "${staged}")
endforeach()

# The rhythm-style recordings: tools/makerhythmstyles writes the patterns of
# resources/rhythmstyles/styles.txt as listings, makemidi turns them into
# MIDI files, and makedatabase binds each into C_RHYTHMSTYLE.MIDIFILE_BLOB
# by its MIDIFILE_NAME (which keeps its ".mid": the loader reads
# <MIDIFILE_NAME>.mid).
korvel_add_host_tool(makerhythmstyles "${PROJECT_SOURCE_DIR}/tools/makerhythmstyles.cpp")
target_link_libraries(makerhythmstyles PRIVATE Qt5::Core)
target_include_directories(makerhythmstyles PRIVATE "${PROJECT_SOURCE_DIR}")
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
          -DMIDI_SUFFIX=.mid.mid
          -P "${PROJECT_SOURCE_DIR}/cmake/RhythmStyleFiles.cmake"
  COMMAND "${CMAKE_COMMAND}" -E touch "${rhythm_style_stamp}"
  DEPENDS makerhythmstyles makemidi "${rhythm_style_source}"
          "${PROJECT_SOURCE_DIR}/cmake/RhythmStyleFiles.cmake"
  COMMENT "Writing the rhythm-style recordings"
  VERBATIM)

# korvel_add_midi_listings(<name> <source> [<suffix>]): the host tool
# tools/<name>.cpp writes the listings of the source, makemidi turns each
# into a MIDI file of <build>/database/<name>/midi (<listing><suffix>, .mid
# unless given), and <name>_folder and <name>_stamp name the folder and the
# stamp of the step for the seed's command.
function(korvel_add_midi_listings name source)
  set(suffix ".mid")
  if(ARGC GREATER 2)
    set(suffix "${ARGV2}")
  endif()
  korvel_add_host_tool(${name} "${PROJECT_SOURCE_DIR}/tools/${name}.cpp")
  target_link_libraries(${name} PRIVATE Qt5::Core)
  # For the shared music and MIDI numbers of theory/, which are header-only.
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  set(listings "${CMAKE_BINARY_DIR}/database/${name}/listings")
  set(folder "${CMAKE_BINARY_DIR}/database/${name}/midi")
  set(stamp "${CMAKE_BINARY_DIR}/database/${name}/${name}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -E remove_directory "${listings}"
    COMMAND "${CMAKE_COMMAND}" -E remove_directory "${folder}"
    COMMAND $<TARGET_FILE:${name}> "${source}" "${listings}"
    COMMAND "${CMAKE_COMMAND}" -DMAKEMIDI=$<TARGET_FILE:makemidi>
            "-DLISTING_FOLDER=${listings}" "-DMIDI_FOLDER=${folder}" "-DMIDI_SUFFIX=${suffix}"
            -P "${PROJECT_SOURCE_DIR}/cmake/RhythmStyleFiles.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${name} makemidi "${source}" "${PROJECT_SOURCE_DIR}/cmake/RhythmStyleFiles.cmake"
    COMMENT "Writing the listings of ${name}"
    VERBATIM)
  set(${name}_folder "${folder}" PARENT_SCOPE)
  set(${name}_stamp "${stamp}" PARENT_SCOPE)
endfunction()

# The modulation recordings: tools/makemodulations sets every progression
# of resources/modulations/modulations.txt in four parts, metres and
# textures, and makedatabase binds each into C_MODULATION_MIDI.MIDIFILE_BLOB
# by its MODULATION_ID and FILE_ID.
korvel_add_midi_listings(makemodulations "${PROJECT_SOURCE_DIR}/resources/modulations/modulations.txt")

# The song-form extracts: tools/makesongforms writes every extract of
# resources/songforms/songforms.txt, its sections on tracks and channels 1
# to 4, and makedatabase binds each into C_SONG_FORM_MIDI.MIDI_BLOB by its
# MIDI_NAME.
korvel_add_midi_listings(makesongforms "${PROJECT_SOURCE_DIR}/resources/songforms/songforms.txt")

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

# The starter content library: tools/makelibrary writes every item of
# resources/library/items.txt as MusicXML with the program's writer and its
# recording played through FluidSynth and encoded to Ogg Opus with the
# program's encoder, each file named by its key in the content store, and
# makedatabase binds each into C_CONTENT_FILE_DATA under that key. As for
# the cadence pieces, the items are made again when their source, the sound
# font or the code that writes them changes, not at every relink.
add_executable(makelibrary "${PROJECT_SOURCE_DIR}/tools/makelibrary.cpp")
target_link_libraries(makelibrary PRIVATE korvel FluidSynth::fluidsynth)
set(library_source "${PROJECT_SOURCE_DIR}/resources/library/items.txt")
# The rows the time-signature catalogue is read from.
set(library_reference_rows "${database_sources}/41_c_rows.sql")
set(library_folder "${CMAKE_BINARY_DIR}/database/library")
set(library_stamp "${library_folder}.stamp")
set(library_writer_sources
  "${PROJECT_SOURCE_DIR}/tools/makelibrary.cpp"
  "${PROJECT_SOURCE_DIR}/tools/metrerows.h"
  "${PROJECT_SOURCE_DIR}/notation/io/musicxmlwriter.cpp"
  "${PROJECT_SOURCE_DIR}/notation/model/notationpartmusic.cpp"
  "${PROJECT_SOURCE_DIR}/sound/media/opusencoder.cpp"
  "${PROJECT_SOURCE_DIR}/theory/midifile/smf.cpp"
  "${PROJECT_SOURCE_DIR}/theory/notes/musicstring.cpp")
add_custom_command(
  OUTPUT "${library_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E remove_directory "${library_folder}"
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:makelibrary> "${KORVEL_SOUND_FONT}" "${library_source}"
          "${library_reference_rows}" "${library_folder}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${library_stamp}"
  DEPENDS "${library_source}" "${library_reference_rows}" "${KORVEL_SOUND_FONT}"
          ${library_writer_sources}
  COMMENT "Writing the starter content library"
  VERBATIM)

# The jazz progression backings and jazz form recordings:
# tools/makejazzbackings writes the chords of resources/jazz/backings.txt as
# listings, makemidi turns them into MIDI files (<name>.mid.mid, as the
# rhythm styles'), and makedatabase binds each into
# C_JAZCHOPRO_MIDI.MIDIFILE_BLOB or C_SONG_FORM_MIDI.MIDI_BLOB by its name.
korvel_add_midi_listings(makejazzbackings "${PROJECT_SOURCE_DIR}/resources/jazz/backings.txt" ".mid.mid")

# The report definitions that the rows of G_REPORT_XML name by
# REPORT_FILENAME; until the folder exists every definition is written in
# its row.
set(report_folder "${PROJECT_SOURCE_DIR}/resources/reports")
set(report_definitions_option)
if(EXISTS "${report_folder}")
  file(GLOB_RECURSE KORVEL_REPORT_FILES CONFIGURE_DEPENDS "${report_folder}/*.xml")
  set(report_definitions_option --report-definitions "${report_folder}")
endif()

add_custom_command(
  OUTPUT "${seed_file}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${seed_folder}"
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
          "$<TARGET_FILE:makedatabase>" "${seed_file}" --symbol-pictures "${symbol_folder}"
          --polyrhythm-notation "${polyrhythm_folder}"
          --rhythm-styles "${rhythm_style_folder}"
          --cadence-notation "${cadence_folder}"
          --jazz-recordings "${makejazzbackings_folder}"
          --modulations "${makemodulations_folder}"
          --song-forms "${makesongforms_folder}"
          --content-files "${library_folder}"
          ${report_definitions_option}
          ${KORVEL_DATABASE_SCRIPTS}
  DEPENDS ${KORVEL_DATABASE_SCRIPTS} ${database_runner_sources} "${symbol_stamp}"
          ${KORVEL_POLYRHYTHM_FILES} "${rhythm_style_stamp}" "${cadence_stamp}"
          "${makejazzbackings_stamp}" "${makemodulations_stamp}" "${makesongforms_stamp}"
          "${library_stamp}"
          ${KORVEL_REPORT_FILES}
  COMMENT "Creating the seed database"
  VERBATIM)

# The upgrade packages: resources/database/packages/ holds each package's
# folder as the bundle names it (upgrade_<schema>/..., content_<content>/...),
# with its task list, scripts and data files.
set(package_folder "${database_sources}/packages")
file(GLOB_RECURSE KORVEL_PACKAGE_FILES CONFIGURE_DEPENDS RELATIVE "${package_folder}"
  "${package_folder}/*")
list(SORT KORVEL_PACKAGE_FILES)
set(package_entries "")
set(package_paths)
foreach(file IN LISTS KORVEL_PACKAGE_FILES)
  string(APPEND package_entries "    <file alias=\"${file}\">${package_folder}/${file}</file>\n")
  list(APPEND package_paths "${package_folder}/${file}")
endforeach()

# Content 11402 brings the starter library and the topics' lessons courses
# to a database installed before them: the library's and the lessons' seed
# scripts (which may run again) under the package's names, the rows of the
# library's media, a blob task that writes each item's bytes from the files
# tools/makelibrary wrote, and the version. The task list
# names every item of resources/library/items.txt by its key.
set(library_package "content_11402")
set(library_package_folder "${library_package}/upgrade_content/11402")
file(STRINGS "${library_source}" library_item_lines REGEX "^item [0-9]+ [0-9]+ ")
set(library_blob_items "")
foreach(line IN LISTS library_item_lines)
  string(REGEX REPLACE "^item ([0-9]+) ([0-9]+) .*$" "\\1;\\2" numbers "${line}")
  list(GET numbers 0 notation_num)
  list(GET numbers 1 recording_num)
  foreach(pair IN ITEMS "${notation_num}:musicxml" "${recording_num}:opus")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 file_num)
    list(GET pair 1 extension)
    if(file_num EQUAL 0)
      continue()
    endif()
    string(LENGTH "${file_num}" digits)
    math(EXPR padding "12 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    set(uuid "{5eed0000-0000-4000-8000-${zeros}${file_num}}")
    string(APPEND library_blob_items
      "    <item resource=\"${uuid}.${extension}\" key1_value=\"${uuid}\" key1_type=\"string\"/>\n")
    string(APPEND package_entries
      "    <file alias=\"${library_package}/blobs/${uuid}.${extension}\">${library_folder}/${uuid}.${extension}</file>\n")
  endforeach()
endforeach()
set(library_tasks "${seed_folder}/${library_package}_tasks.xml")
korvel_write_if_changed("${library_tasks}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<tasks>
  <sql resource=\"library_rows.sql\"/>
  <sql resource=\"library_question_rows.sql\"/>
  <sql resource=\"lessons_intervals_scales_chords.sql\"/>
  <sql resource=\"lessons_rhythm_pitch_melody_form.sql\"/>
  <sql resource=\"library_media.sql\"/>
  <blob table=\"C_CONTENT_FILE_DATA\" key1_field=\"UUID\" blob_field=\"FILE_BLOB\">
${library_blob_items}  </blob>
  <sql resource=\"library_version.sql\"/>
</tasks>
")
string(APPEND package_entries
  "    <file alias=\"${library_package_folder}/tasks.xml\">${library_tasks}</file>\n"
  "    <file alias=\"${library_package_folder}/library_rows.sql\">${database_sources}/57_library_rows.sql</file>\n"
  "    <file alias=\"${library_package_folder}/library_question_rows.sql\">${database_sources}/58_library_question_rows.sql</file>\n"
  "    <file alias=\"${library_package_folder}/lessons_intervals_scales_chords.sql\">${database_sources}/67_lessons_intervals_scales_chords.sql</file>\n"
  "    <file alias=\"${library_package_folder}/lessons_rhythm_pitch_melody_form.sql\">${database_sources}/67_lessons_rhythm_pitch_melody_form.sql</file>\n")

# Content 11404 brings the delete rules and the consistency check, which
# may run again, under the package's names; its own script removes what
# names nothing and logs it.
set(rules_package_folder "content_11404/upgrade_content/11404")
string(APPEND package_entries
  "    <file alias=\"${rules_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${rules_package_folder}/reference_check.sql\">${database_sources}/38_reference_check.sql</file>\n")

# Content 11405 brings the foreign keys: the delete rules again, content
# 11404's removal of what names nothing (the keys refuse it), then the
# keys and the course procedures, which may run again; its own script
# drops the trigger the keys make needless.
set(keys_package_folder "content_11405/upgrade_content/11405")
string(APPEND package_entries
  "    <file alias=\"${keys_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${keys_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n"
  "    <file alias=\"${keys_package_folder}/reference_keys.sql\">${database_sources}/97_reference_keys.sql</file>\n"
  "    <file alias=\"${keys_package_folder}/course_procs.sql\">${database_sources}/33_course_procs.sql</file>\n")

# Content 11407 brings the keys of the references the triggers alone kept
# (lessons, a drill's level, a class's syllabi, platform tasks, the
# library's links) in the same way; its own script drops
# the trigger the keys make needless.
set(more_keys_package_folder "content_11407/upgrade_content/11407")
string(APPEND package_entries
  "    <file alias=\"${more_keys_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${more_keys_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n"
  "    <file alias=\"${more_keys_package_folder}/reference_keys.sql\">${database_sources}/97_reference_keys.sql</file>\n")

# Content 11410 brings the keys of the levels' settings in the same way,
# after the level's delete trigger and the replace imports' level delete
# lose the settings' deletes; its own script drops the procedures the keys
# make needless.
set(level_keys_package_folder "content_11410/upgrade_content/11410")
string(APPEND package_entries
  "    <file alias=\"${level_keys_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${level_keys_package_folder}/replace_procs.sql\">${database_sources}/36_replace_procs.sql</file>\n"
  "    <file alias=\"${level_keys_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n"
  "    <file alias=\"${level_keys_package_folder}/reference_keys.sql\">${database_sources}/97_reference_keys.sql</file>\n")

# Content 11411 brings the key of a class level's level in the same way,
# after the replace import empties a class level with NULL.
set(class_level_key_package_folder "content_11411/upgrade_content/11411")
string(APPEND package_entries
  "    <file alias=\"${class_level_key_package_folder}/replace_procs.sql\">${database_sources}/36_replace_procs.sql</file>\n"
  "    <file alias=\"${class_level_key_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n"
  "    <file alias=\"${class_level_key_package_folder}/reference_keys.sql\">${database_sources}/97_reference_keys.sql</file>\n")

# Content 11412 brings the keys of the drill options that courses,
# syllabi and users name in the same way, after the delete rules let a
# deleted user take its own drill options.
set(options_keys_package_folder "content_11412/upgrade_content/11412")
string(APPEND package_entries
  "    <file alias=\"${options_keys_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${options_keys_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n"
  "    <file alias=\"${options_keys_package_folder}/reference_keys.sql\">${database_sources}/97_reference_keys.sql</file>\n")

# Content 11413 brings the delete rules that keep every entry number and
# the check that knows them, removes what names nothing, then declares the
# keys of the references to users, classes and library questions.
set(entry_numbers_package_folder "content_11413/upgrade_content/11413")
string(APPEND package_entries
  "    <file alias=\"${entry_numbers_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${entry_numbers_package_folder}/reference_check.sql\">${database_sources}/38_reference_check.sql</file>\n"
  "    <file alias=\"${entry_numbers_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n"
  "    <file alias=\"${entry_numbers_package_folder}/reference_keys.sql\">${database_sources}/97_reference_keys.sql</file>\n")
# It also brings the report definitions that print a time spent alike in
# rows and totals.
foreach(definition 7_0 8_0 11_0 13_1 23_0 24_0)
  string(APPEND package_entries
    "    <file alias=\"content_11413/blobs/${definition}.xml\">${report_folder}/${definition}.xml</file>\n")
endforeach()

# Content 11414 brings what a session learns of other users: the reader
# rights, which may run again, then its own script of the classes, the
# guards of the newly built-in rows and the roles' rights.
set(reader_rights_package_folder "content_11414/upgrade_content/11414")
string(APPEND package_entries
  "    <file alias=\"${reader_rights_package_folder}/reader_rights.sql\">${database_sources}/39_reader_rights.sql</file>\n")

# Content 11417 brings the procedure that keeps a session's last
# transaction, after the package's own table, and the role the service
# serves a school on a server with: the seed's scripts, which may run again.
set(service_role_package_folder "content_11417/upgrade_content/11417")
string(APPEND package_entries
  "    <file alias=\"${service_role_package_folder}/remember.sql\">${database_sources}/39_session_transactions_remember.sql</file>\n"
  "    <file alias=\"${service_role_package_folder}/service_role.sql\">${database_sources}/99_session_service_role.sql</file>\n")

# Content 11418 brings the delete rules that keep a library item that
# questions use, and the check that knows a drill entry without its drill
# row with the removal of what names nothing.
set(items_in_use_package_folder "content_11418/upgrade_content/11418")
string(APPEND package_entries
  "    <file alias=\"${items_in_use_package_folder}/delete_rules.sql\">${database_sources}/37_delete_rules.sql</file>\n"
  "    <file alias=\"${items_in_use_package_folder}/reference_check.sql\">${database_sources}/38_reference_check.sql</file>\n"
  "    <file alias=\"${items_in_use_package_folder}/orphans.sql\">${package_folder}/${rules_package_folder}/orphans.sql</file>\n")

# Content 11420 brings the drill entry rules and the course copy that
# writes its drill entries in their order: the seed's scripts, which may
# run again.
set(drill_entry_package_folder "content_11420/upgrade_content/11420")
string(APPEND package_entries
  "    <file alias=\"${drill_entry_package_folder}/drill_entry_guard.sql\">${database_sources}/38_drill_entry_guard.sql</file>\n"
  "    <file alias=\"${drill_entry_package_folder}/course_procs.sql\">${database_sources}/33_course_procs.sql</file>\n")

# Content 11409 brings the cadence pieces: it empties their catalogue,
# runs the seed's rows under the package's name and writes each piece's
# MusicXML, as tools/makecadences wrote it, into its row. The blob task
# names every row of the seed's script by its file name.
set(cadence_package "content_11409")
set(cadence_package_folder "${cadence_package}/upgrade_content/11409")
set(cadence_rows "${database_sources}/55_cadence_rows.sql")
file(STRINGS "${cadence_rows}" cadence_row_lines REGEX "^INSERT INTO C_CADENCE_MIDI_FILES ")
set(cadence_blob_items "")
foreach(line IN LISTS cadence_row_lines)
  string(REGEX REPLACE "^.* VALUES \\('([^']+)'.*$" "\\1" piece "${line}")
  string(APPEND cadence_blob_items
    "    <item resource=\"${piece}\" key1_value=\"${piece}\" key1_type=\"string\"/>\n")
  string(APPEND package_entries
    "    <file alias=\"${cadence_package}/blobs/${piece}\">${cadence_folder}/${piece}</file>\n")
endforeach()
set(cadence_tasks "${seed_folder}/${cadence_package}_tasks.xml")
korvel_write_if_changed("${cadence_tasks}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<tasks>
  <sql resource=\"cadence_clear.sql\"/>
  <sql resource=\"cadence_rows.sql\"/>
  <blob table=\"C_CADENCE_MIDI_FILES\" key1_field=\"FILENAME\" blob_field=\"XML_BLOB\">
${cadence_blob_items}  </blob>
  <sql resource=\"cadence_version.sql\"/>
</tasks>
")
string(APPEND package_entries
  "    <file alias=\"${cadence_package_folder}/tasks.xml\">${cadence_tasks}</file>\n"
  "    <file alias=\"${cadence_package_folder}/cadence_rows.sql\">${cadence_rows}</file>\n")

set(bundle_qrc "${seed_folder}/database.qrc")
file(CONFIGURE OUTPUT "${bundle_qrc}" CONTENT "<RCC>
  <qresource prefix=\"/database\">
    <file alias=\"korvel5.fdb\">${seed_file}</file>
    <file alias=\"versions.xml\">${database_sources}/versions.xml</file>
  </qresource>
  <qresource prefix=\"/\">
${package_entries}  </qresource>
</RCC>
")

set(KORVEL_DATABASE_BUNDLE "${CMAKE_BINARY_DIR}/Resources/database.rcc")
add_custom_command(
  OUTPUT "${KORVEL_DATABASE_BUNDLE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/Resources"
  COMMAND Qt5::rcc -binary --output "${KORVEL_DATABASE_BUNDLE}" "${bundle_qrc}"
  DEPENDS "${bundle_qrc}" "${seed_file}" "${database_sources}/versions.xml" ${package_paths}
          "${library_stamp}" "${library_tasks}" "${cadence_stamp}" "${cadence_tasks}"
          ${KORVEL_REPORT_FILES}
  COMMENT "Packing the database bundle"
  VERBATIM)
add_custom_target(database_bundle ALL DEPENDS "${KORVEL_DATABASE_BUNDLE}")
