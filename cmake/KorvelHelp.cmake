# The help collection: HTML pages in resources/help/doc/ compiled with
# qhelpgenerator into <build>/Resources/<app><major>-<language>.qhc (and its
# .qch), the files the help system hands to the help viewer. English has
# every page; another language's collection takes the pages of its twin
# folder resources/help/<language>/doc/ and the English page where it has
# no twin, with its own contents list (resources/help/<language>/help.qhp.in).
# Every drill topic asks for "topics/<level table>.html" and
# "<level table>_d.html"; each is the topic's own page where topics/ has
# one, else a copy of its family's page. The viewer itself (Qt Assistant) is
# linked beside the program as "Assistant".
set(KORVEL_RESOURCES_DIR "${CMAKE_BINARY_DIR}/Resources")
set(KORVEL_HELP_NAMESPACE "net.velmora.${PROJECT_NAME}.${PROJECT_VERSION_MAJOR}")
set(help_source "${PROJECT_SOURCE_DIR}/resources/help")
string(TOLOWER "${PROJECT_NAME}" help_app)

set(help_family_intervals V_INTCOM V_INTREC V_INTSIN V_INTIMI)
set(help_family_chords
  V_CHOREC V_CHOSIN V_CHOIMI V_CHOCOM V_CLUCHO V_JAZCHO V_JAZCHOSIN V_JAZCHOIMI)
set(help_family_rhythm
  V_RHYDIC V_RHYIMI V_METREC V_RHYSTY V_RHYELE V_RHYELEDIC V_PULTAP V_RHYCOM)
set(help_family_pitch V_PITCOM V_ABSPIT V_PITDIC V_TUN V_PITIMI V_NOTREC)
set(help_family_melody
  V_SCA V_JAZSCA V_SCASIN V_JAZSCASIN V_MELDIC V_MELCOM V_SIGSIN V_COUSIN)
set(help_family_harmony
  V_CHOPRO V_ADVCHOPRO V_JAZCHOPRO V_PARDIC V_ADVPARDIC V_CAD V_MOD V_FOR V_JAZFOR)

# korvel_help_collection(<language> <title> <contents list> [<twin folder>])
# compiles one language's collection; the pages of <twin folder> stand in
# for the English pages of the same name. Appends the collection to
# help_collections.
function(korvel_help_collection language title contents)
  set(twin_folder "${ARGN}")
  set(help_build "${CMAKE_CURRENT_BINARY_DIR}/help/${language}")
  set(help_name "${help_app}${PROJECT_VERSION_MAJOR}-${language}")
  set(help_qch "${KORVEL_RESOURCES_DIR}/${help_name}.qch")
  set(help_qhc "${KORVEL_RESOURCES_DIR}/${help_name}.qhc")
  set(help_title "${title}")

  # configure_file copies again whenever a page changes.
  set(help_files)
  file(GLOB_RECURSE help_pages RELATIVE "${help_source}/doc" CONFIGURE_DEPENDS
    "${help_source}/doc/*")
  if(twin_folder)
    file(GLOB_RECURSE twin_pages RELATIVE "${twin_folder}/doc" CONFIGURE_DEPENDS
      "${twin_folder}/doc/*")
    list(APPEND help_pages ${twin_pages})
    list(REMOVE_DUPLICATES help_pages)
  endif()
  foreach(page IN LISTS help_pages)
    set(page_source "${help_source}/doc/${page}")
    if(twin_folder AND EXISTS "${twin_folder}/doc/${page}")
      set(page_source "${twin_folder}/doc/${page}")
    endif()
    configure_file("${page_source}" "${help_build}/doc/${page}" COPYONLY)
    list(APPEND help_files "${help_build}/doc/${page}")
  endforeach()
  foreach(family IN ITEMS intervals chords rhythm pitch melody harmony)
    foreach(topic IN LISTS help_family_${family})
      string(TOLOWER "${topic}" topic)
      foreach(page IN ITEMS "${topic}.html" "${topic}_d.html")
        # A page of the topic's own was copied with the others above.
        if(NOT "topics/${page}" IN_LIST help_pages)
          configure_file("${help_build}/doc/topics/${family}.html"
            "${help_build}/doc/topics/${page}" COPYONLY)
          list(APPEND help_files "${help_build}/doc/topics/${page}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  # The main window's Help menu asks for the start page under the lower-case
  # application name; that copy reaches the other pages one folder up.
  file(READ "${help_build}/doc/index.html" start_page)
  string(REGEX REPLACE "(href|src)=\"([^\":#]+)\"" "\\1=\"../\\2\"" start_page "${start_page}")
  file(CONFIGURE OUTPUT "${help_build}/doc/${help_app}/index.html" CONTENT "${start_page}" @ONLY)
  list(APPEND help_files "${help_build}/doc/${help_app}/index.html")
  configure_file("${contents}" "${help_build}/doc/help.qhp" @ONLY)
  configure_file("${help_source}/help.qhcp.in" "${help_build}/help.qhcp" @ONLY)

  add_custom_command(
    OUTPUT "${help_qhc}" "${help_qch}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KORVEL_RESOURCES_DIR}"
    COMMAND Qt5::qhelpgenerator "${help_build}/help.qhcp" -o "${help_qhc}"
    DEPENDS ${help_files} "${help_build}/doc/help.qhp" "${help_build}/help.qhcp"
    COMMENT "Compiling the help collection ${help_name}"
    VERBATIM)
  set(help_collections ${help_collections} "${help_qhc}" PARENT_SCOPE)
endfunction()

set(help_collections)
korvel_help_collection(en_US "${PROJECT_NAME} Help" "${help_source}/help.qhp.in")
korvel_help_collection(de_DE "${PROJECT_NAME}-Hilfe" "${help_source}/de-DE/help.qhp.in"
  "${help_source}/de-DE")
korvel_help_collection(fr_FR "Aide de ${PROJECT_NAME}" "${help_source}/fr-FR/help.qhp.in"
  "${help_source}/fr-FR")

get_target_property(help_generator Qt5::qhelpgenerator IMPORTED_LOCATION)
get_filename_component(qt_tools_dir "${help_generator}" DIRECTORY)
find_program(KORVEL_HELP_VIEWER assistant HINTS "${qt_tools_dir}" REQUIRED)
set(help_viewer_link "${CMAKE_BINARY_DIR}/app/Assistant")
add_custom_command(
  OUTPUT "${help_viewer_link}"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "${KORVEL_HELP_VIEWER}" "${help_viewer_link}"
  COMMENT "Linking the help viewer beside the program"
  VERBATIM)

add_custom_target(korvel_help ALL DEPENDS ${help_collections} "${help_viewer_link}")
