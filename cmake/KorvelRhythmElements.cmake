# The rhythm elements' pictures, ":/topics/v_rhyele/element_<n>.png" and
# their "@2x" copies, drawn from the elements' music strings by
# tools/renderrhythmelements with the program's own notation engine and
# music font, beamed by the time-signature catalogue read from the seed's
# reference rows. The tool links the library, so the pictures cannot be
# compiled into it: their resources form an object library that the
# program and the test programs link, and that registers them when the
# program loads.

add_executable(renderrhythmelements "${PROJECT_SOURCE_DIR}/tools/renderrhythmelements.cpp")
target_link_libraries(renderrhythmelements PRIVATE korvel)

set(rhythm_element_folder "${CMAKE_BINARY_DIR}/rhythmelements")
set(rhythm_element_metre_rows "${PROJECT_SOURCE_DIR}/resources/database/41_c_rows.sql")
set(rhythm_element_pictures)
set(rhythm_element_entries)
foreach(element RANGE 0 50)
  foreach(name IN ITEMS "element_${element}.png" "element_${element}@2x.png")
    list(APPEND rhythm_element_pictures "${rhythm_element_folder}/${name}")
    string(APPEND rhythm_element_entries "    <file>${name}</file>\n")
  endforeach()
endforeach()

# What the pictures are drawn from; the tool itself is named through a
# generator expression, which orders the builds without making the
# pictures again whenever the library relinks.
add_custom_command(
  OUTPUT ${rhythm_element_pictures}
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:renderrhythmelements> "${rhythm_element_metre_rows}"
          "${rhythm_element_folder}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/renderrhythmelements.cpp"
          "${PROJECT_SOURCE_DIR}/tools/metrerows.h"
          "${PROJECT_SOURCE_DIR}/notation/model/rhythmelementscore.cpp"
          "${PROJECT_SOURCE_DIR}/theory/catalogues/rhythmelementcodes.cpp"
          "${rhythm_element_metre_rows}"
          "${KORVEL_MUSIC_FONT}"
  COMMENT "Drawing the rhythm element pictures"
  VERBATIM)

set(rhythm_element_qrc "${rhythm_element_folder}/rhythmelements.qrc")
korvel_write_if_changed("${rhythm_element_qrc}"
  "<RCC>\n  <qresource prefix=\"/topics/v_rhyele\">\n${rhythm_element_entries}  </qresource>\n</RCC>\n")
set(rhythm_element_source "${CMAKE_CURRENT_BINARY_DIR}/qrc_rhythmelements.cpp")
add_custom_command(
  OUTPUT "${rhythm_element_source}"
  COMMAND Qt5::rcc --name rhythmelements --output "${rhythm_element_source}" "${rhythm_element_qrc}"
  DEPENDS "${rhythm_element_qrc}" ${rhythm_element_pictures}
  COMMENT "Compiling the rhythm element pictures"
  VERBATIM)
set_source_files_properties("${rhythm_element_source}" PROPERTIES SKIP_AUTOGEN ON)
add_library(korvel_rhythm_elements OBJECT "${rhythm_element_source}")
target_link_libraries(korvel_rhythm_elements PRIVATE Qt5::Core)
set_target_properties(korvel_rhythm_elements PROPERTIES POSITION_INDEPENDENT_CODE ON)
