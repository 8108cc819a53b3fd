# Translations. resources/i18n/ks_<code>.ts hold the program's translated
# texts. The build brings a copy of each up to date with the sources
# (lupdate, so new texts are there, untranslated) and compiles its finished
# translations into <build>/Resources/i18n/ks_<code>.qm: lupdate's guesses
# for new texts (the translation of the same or a similar text elsewhere,
# "Perfect" the cadence for "Perfect" the interval) stay out until a
# translator confirms them. The toolkit's own translation of the
# language, from Debian's qttranslations5-l10n, is merged into one file
# qt_<language>.qm beside it (the toolkit's qt_<language>.qm only names
# other files that it cannot find from there).

set(KORVEL_RESOURCES_DIR "${CMAKE_BINARY_DIR}/Resources")
set(i18n_output "${KORVEL_RESOURCES_DIR}/i18n")
set(i18n_build "${CMAKE_CURRENT_BINARY_DIR}/i18n")

get_target_property(qmake_location Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND "${qmake_location}" -query QT_INSTALL_TRANSLATIONS
  OUTPUT_VARIABLE qt_translations_dir OUTPUT_STRIP_TRAILING_WHITESPACE)

file(GLOB app_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/app/*.cpp"
  "${PROJECT_SOURCE_DIR}/app/*.h")
# The database texts: tools/writetranslationsource writes those of the seed
# as a source that is never compiled, one translate call per text under its
# column's context, which lupdate reads with the program's sources.
add_executable(writetranslationsource "${PROJECT_SOURCE_DIR}/tools/writetranslationsource.cpp")
target_link_libraries(writetranslationsource PRIVATE korvel)
set(database_texts "${i18n_build}/databasetexts.cpp")
# The demo school's sample course and test are translated as the seed's
# courses are.
set(demo_exchange_files "${PROJECT_SOURCE_DIR}/resources/demo/sample-course.xml"
  "${PROJECT_SOURCE_DIR}/resources/demo/sample-test.xml")
set(demo_exchange_arguments)
foreach(demo_file IN LISTS demo_exchange_files)
  list(APPEND demo_exchange_arguments --exchange-file "${demo_file}")
endforeach()
add_custom_command(
  OUTPUT "${database_texts}"
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:writetranslationsource> "${CMAKE_BINARY_DIR}/database/korvel5.fdb"
          "${database_texts}" ${demo_exchange_arguments}
  DEPENDS "${CMAKE_BINARY_DIR}/database/korvel5.fdb" "${PROJECT_SOURCE_DIR}/tools/writetranslationsource.cpp"
          ${demo_exchange_files}
          "${PROJECT_SOURCE_DIR}/exchange/translationsource.cpp"
          "${PROJECT_SOURCE_DIR}/core/base/contenttranslation.cpp"
          "${PROJECT_SOURCE_DIR}/reports/reportlabels.cpp"
          "${PROJECT_SOURCE_DIR}/reports/scriptwords.cpp"
  COMMENT "Writing the database texts for translation"
  VERBATIM)

set(i18n_sources ${KORVEL_SOURCES} ${app_sources} "${database_texts}")
list(JOIN i18n_sources "\n" i18n_source_lines)
file(CONFIGURE OUTPUT "${i18n_build}/sources.lst" CONTENT "${i18n_source_lines}\n")

set(qm_files)
file(GLOB ts_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/i18n/ks_*.ts")
foreach(ts_source IN LISTS ts_sources)
  get_filename_component(ts_name "${ts_source}" NAME_WE)
  set(ts_build "${i18n_build}/${ts_name}.ts")
  set(qm "${i18n_output}/${ts_name}.qm")
  add_custom_command(
    OUTPUT "${qm}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${i18n_output}"
    COMMAND ${CMAKE_COMMAND} -E copy "${ts_source}" "${ts_build}"
    COMMAND Qt5::lupdate -silent -locations none -I "${PROJECT_SOURCE_DIR}" "@${i18n_build}/sources.lst" -ts "${ts_build}"
    COMMAND Qt5::lrelease -silent -nounfinished "${ts_build}" -qm "${qm}"
    DEPENDS "${ts_source}" ${i18n_sources} "${i18n_build}/sources.lst"
    COMMENT "Translating ${ts_name}"
    VERBATIM)
  list(APPEND qm_files "${qm}")

  string(REGEX REPLACE "^ks_([^_]+).*$" "\\1" language "${ts_name}")
  set(qt_qm "${i18n_output}/qt_${language}.qm")
  if(NOT "${qt_qm}" IN_LIST qm_files)
    set(toolkit_parts)
    foreach(module IN ITEMS qtbase qtscript)
      if(EXISTS "${qt_translations_dir}/${module}_${language}.qm")
        list(APPEND toolkit_parts "${qt_translations_dir}/${module}_${language}.qm")
      endif()
    endforeach()
    if(toolkit_parts)
      add_custom_command(
        OUTPUT "${qt_qm}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${i18n_output}"
        COMMAND Qt5::lconvert -o "${qt_qm}" ${toolkit_parts}
        DEPENDS ${toolkit_parts}
        COMMENT "Merging the toolkit's translation qt_${language}"
        VERBATIM)
      list(APPEND qm_files "${qt_qm}")
    endif()
  endif()
endforeach()

add_custom_target(korvel_translations ALL DEPENDS ${qm_files})

# update_translations brings resources/i18n/ks_*.ts themselves up to date with
# the same sources, so the repository's files hold every message (new ones
# unfinished) and none the sources no longer have.
add_custom_target(update_translations
  COMMAND Qt5::lupdate -silent -locations none -no-obsolete -I "${PROJECT_SOURCE_DIR}" "@${i18n_build}/sources.lst" -ts ${ts_sources}
  DEPENDS "${database_texts}" "${i18n_build}/sources.lst"
  COMMENT "Refreshing the translation sources in resources/i18n"
  VERBATIM)
