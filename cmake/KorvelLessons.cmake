# The lesson pages, kept as HTML under resources/lessons/<language>/, packed
# per language into Resources/lessons/lessons-<language>.rcc, which the
# language system registers under /lessons/<language>/.
#
# The topics' lessons: the lesson runner shows a lesson's page from html/ of
# the language folder, the file its G_LESSON row names (LESSON_FILENAME
# <topic>_<n>.html, LESSON_NUM <topic> * 100 + n; the lessons course of a
# topic is the built-in G_COURSE row 900000 + <topic>, seeded with its
# entries in resources/database/6x_lessons_*.sql). A page names its
# notation examples as ../examples/<topic>/<name>.xml and its pictures as
# ../images/lessons/<name>.png: one folder up, so that a page of another
# language takes from en-US what its own folder lacks.
set(KORVEL_LESSON_SOURCE "${PROJECT_SOURCE_DIR}/resources/lessons")
set(KORVEL_LESSON_OUTPUT "${CMAKE_BINARY_DIR}/Resources/lessons")

# The instrument pictures, one SVG source per picture name of the instrument
# catalogue in resources/instrumentpictures/, drawn to PNG files, 1x and @2x,
# and packed into every language's pack as images/instruments/<name>.png.
set(KORVEL_INSTRUMENT_PICTURE_SOURCE "${PROJECT_SOURCE_DIR}/resources/instrumentpictures")
set(KORVEL_INSTRUMENT_PICTURE_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/lessons/instruments")
file(GLOB instrument_pictures CONFIGURE_DEPENDS "${KORVEL_INSTRUMENT_PICTURE_SOURCE}/*.svg")
set(instrument_picture_entries)
foreach(source IN LISTS instrument_pictures)
  get_filename_component(name "${source}" NAME_WE)
  set(output "${KORVEL_INSTRUMENT_PICTURE_OUTPUT}/${name}")
  korvel_svg_image(instrumentpictures "${source}" "${output}.png" 1)
  korvel_svg_image(instrumentpictures "${source}" "${output}@2x.png" 2)
  string(APPEND instrument_picture_entries
    "    <file alias=\"images/instruments/${name}.png\">${output}.png</file>\n"
    "    <file alias=\"images/instruments/${name}@2x.png\">${output}@2x.png</file>\n")
endforeach()
korvel_svg_render(instrumentpictures instrument_picture_pngs)

# The pictures of the topics' lessons, one SVG source per picture in
# resources/lessonpictures/, drawn the same way and packed into every
# language's pack as images/lessons/<name>.png. They carry no words, so a
# translated page shows them as they are.
set(KORVEL_LESSON_PICTURE_SOURCE "${PROJECT_SOURCE_DIR}/resources/lessonpictures")
set(KORVEL_LESSON_PICTURE_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/lessons/pictures")
file(GLOB lesson_pictures CONFIGURE_DEPENDS "${KORVEL_LESSON_PICTURE_SOURCE}/*.svg")
set(lesson_picture_entries)
foreach(source IN LISTS lesson_pictures)
  get_filename_component(name "${source}" NAME_WE)
  set(output "${KORVEL_LESSON_PICTURE_OUTPUT}/${name}")
  korvel_svg_image(lessonpictures "${source}" "${output}.png" 1)
  korvel_svg_image(lessonpictures "${source}" "${output}@2x.png" 2)
  string(APPEND lesson_picture_entries
    "    <file alias=\"images/lessons/${name}.png\">${output}.png</file>\n"
    "    <file alias=\"images/lessons/${name}@2x.png\">${output}@2x.png</file>\n")
endforeach()
korvel_svg_render(lessonpictures lesson_picture_pngs)

file(GLOB lesson_languages LIST_DIRECTORIES true RELATIVE "${KORVEL_LESSON_SOURCE}"
  CONFIGURE_DEPENDS "${KORVEL_LESSON_SOURCE}/*")
set(lesson_bundles)
foreach(language IN LISTS lesson_languages)
  if(NOT IS_DIRECTORY "${KORVEL_LESSON_SOURCE}/${language}")
    continue()
  endif()
  file(GLOB_RECURSE lesson_files RELATIVE "${KORVEL_LESSON_SOURCE}/${language}"
    CONFIGURE_DEPENDS "${KORVEL_LESSON_SOURCE}/${language}/*")
  set(lesson_entries)
  set(lesson_paths)
  foreach(file IN LISTS lesson_files)
    string(APPEND lesson_entries
      "    <file alias=\"${file}\">${KORVEL_LESSON_SOURCE}/${language}/${file}</file>\n")
    list(APPEND lesson_paths "${KORVEL_LESSON_SOURCE}/${language}/${file}")
  endforeach()
  set(lesson_qrc "${CMAKE_CURRENT_BINARY_DIR}/lessons/lessons-${language}.qrc")
  korvel_write_if_changed("${lesson_qrc}"
    "<RCC>\n  <qresource prefix=\"/lessons/${language}\">\n${lesson_entries}${instrument_picture_entries}${lesson_picture_entries}  </qresource>\n</RCC>\n")
  set(bundle "${KORVEL_LESSON_OUTPUT}/lessons-${language}.rcc")
  add_custom_command(
    OUTPUT "${bundle}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${KORVEL_LESSON_OUTPUT}"
    COMMAND Qt5::rcc -binary --output "${bundle}" "${lesson_qrc}"
    DEPENDS "${lesson_qrc}" ${lesson_paths} ${instrument_picture_pngs} ${lesson_picture_pngs}
    COMMENT "Packing the ${language} lesson pages"
    VERBATIM)
  list(APPEND lesson_bundles "${bundle}")
endforeach()
add_custom_target(lesson_bundles ALL DEPENDS ${lesson_bundles})
