# The button images: SVG sources in resources/images/buttons/, drawn to PNG
# files (1x and @2x, with state variants) in the build folder and compiled
# into the library as the resource folder :/images/buttons/.

set(KORVEL_BUTTON_IMAGE_SIZE 24)
set(KORVEL_BUTTON_SOURCES "${PROJECT_SOURCE_DIR}/resources/images/buttons")
set(KORVEL_BUTTON_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/buttonimages")
# Sources in the dark symbolic colour also give the state variants, the same
# drawing in the colour of that state.
set(KORVEL_BUTTON_SYMBOLIC "#2e3436")
set(KORVEL_BUTTON_STATES
  "_disabled:#b4bbc0" "_click:#1c5fb8" "_white:#ffffff" "_over:#3584e4")

# Image name, or image name:source name where they differ.
set(KORVEL_BUTTON_IMAGES
  add alarmclock_red all_exclude attempted audio checkresults clear clock cog copy
  course_navigator custom delete display down drill edit exit eye
  figurechords help highlight image info jazzchords lesson lock midi misc
  multchoice next notation ok play previous print range_end range_start
  replay reset run skip_back skip_forward start stop tap test text
  transparent up zoomin zoomout
  part_tick:ok part_edit:edit part_highlight:highlight
  part_percussion:percussion part_speaker2:speaker part_eye:eye
  dblflat dblsharp flat sharp natural
  dur_1 dur_2 dur_4 dur_5 dur_8 dur_16 dur_32 dur_dot1 dur_dot2
  rest tie voice1 voice2 tuplet)

set(qrc_entries)
foreach(entry IN LISTS KORVEL_BUTTON_IMAGES)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts -1 source_name)
  set(source "${KORVEL_BUTTON_SOURCES}/${source_name}.svg")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")

  set(states ":${KORVEL_BUTTON_SYMBOLIC}")
  file(STRINGS "${source}" symbolic REGEX "${KORVEL_BUTTON_SYMBOLIC}")
  if(symbolic)
    list(APPEND states ${KORVEL_BUTTON_STATES})
  endif()
  foreach(state IN LISTS states)
    string(REPLACE ":" ";" state_parts "${state}")
    list(GET state_parts 0 suffix)
    list(GET state_parts 1 colour)
    math(EXPR double_size "${KORVEL_BUTTON_IMAGE_SIZE} * 2")
    foreach(density IN ITEMS "" "@2x")
      set(file "btn_${name}${suffix}${density}.png")
      if(density STREQUAL "")
        set(size "${KORVEL_BUTTON_IMAGE_SIZE}x${KORVEL_BUTTON_IMAGE_SIZE}")
      else()
        set(size "${double_size}x${double_size}")
      endif()
      korvel_svg_image(buttons "${source}" "${KORVEL_BUTTON_OUTPUT}/${file}" "${size}"
        "${KORVEL_BUTTON_SYMBOLIC}=${colour}")
      string(APPEND qrc_entries "    <file>${file}</file>\n")
    endforeach()
  endforeach()
endforeach()

korvel_svg_render(buttons button_pngs)

korvel_embed_resources(buttonimages "${KORVEL_BUTTON_OUTPUT}/buttonimages.qrc"
  "<RCC>\n  <qresource prefix=\"/images/buttons\">\n${qrc_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${button_pngs})
