# The images that widgets and their style sheets name: SVG sources in
# resources/images/ (":/images/<name>.png") and resources/images/mac/
# (":/images/mac/<name>.png"), drawn to PNG files, 1x and @2x, at the size
# the SVG gives, and compiled into the library. The photographic pictures
# named in KORVEL_JPEG_IMAGES are drawn as JPEG files, 1x and @2x, with one
# PNG file at 1x beside them.

set(KORVEL_IMAGE_SOURCES "${PROJECT_SOURCE_DIR}/resources/images")
set(KORVEL_IMAGE_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/images")

set(KORVEL_JPEG_IMAGES guitar)

set(qrc_entries)
foreach(folder IN ITEMS "" "mac")
  file(GLOB sources CONFIGURE_DEPENDS "${KORVEL_IMAGE_SOURCES}/${folder}/*.svg")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    if(folder STREQUAL "")
      set(relative "${name}")
    else()
      set(relative "${folder}/${name}")
    endif()
    if(relative IN_LIST KORVEL_JPEG_IMAGES)
      korvel_svg_image(images "${source}" "${KORVEL_IMAGE_OUTPUT}/${relative}.jpg" 1)
      korvel_svg_image(images "${source}" "${KORVEL_IMAGE_OUTPUT}/${relative}@2x.jpg" 2)
      korvel_svg_image(images "${source}" "${KORVEL_IMAGE_OUTPUT}/${relative}.png" 1)
      string(APPEND qrc_entries "    <file>${relative}.jpg</file>\n    <file>${relative}@2x.jpg</file>\n"
        "    <file>${relative}.png</file>\n")
      continue()
    endif()
    korvel_svg_image(images "${source}" "${KORVEL_IMAGE_OUTPUT}/${relative}.png" 1)
    korvel_svg_image(images "${source}" "${KORVEL_IMAGE_OUTPUT}/${relative}@2x.png" 2)
    string(APPEND qrc_entries "    <file>${relative}.png</file>\n    <file>${relative}@2x.png</file>\n")
  endforeach()
endforeach()

korvel_svg_render(images image_pngs)

korvel_embed_resources(images "${KORVEL_IMAGE_OUTPUT}/images.qrc"
  "<RCC>\n  <qresource prefix=\"/images\">\n${qrc_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${image_pngs})
