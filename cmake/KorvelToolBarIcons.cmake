# The activity toolbar's button icons: one SVG source per button in
# resources/images/toolbaricons/, drawn in four states for each product to
# PNG files (1x and @2x) in the build folder and compiled into the library
# as the resource folders :/images/toolbaricons/<product>/.

set(KORVEL_TOOLBAR_ICON_SOURCES "${PROJECT_SOURCE_DIR}/resources/images/toolbaricons")
set(KORVEL_TOOLBAR_ICON_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/toolbaricons")
# The colour the sources are drawn in, replaced by each state's colour.
set(KORVEL_TOOLBAR_ICON_SYMBOLIC "#808080")
# Per product, the colours of the states normal, on, over and disabled.
set(KORVEL_TOOLBAR_ICON_PRODUCTS velmora dravenix)
set(KORVEL_TOOLBAR_ICON_COLOURS_velmora "#bdbdbd" "#66cc00" "#a1cc39" "#5e5e5e")
set(KORVEL_TOOLBAR_ICON_COLOURS_dravenix "#b8c4d0" "#3399ff" "#60aeef" "#56606a")
# Per button, the file suffixes of the states normal, on, over and disabled.
set(KORVEL_TOOLBAR_ICON_BUTTONS
  "levelup:normal:click:over:disabled"
  "leveldown:normal:click:over:disabled"
  "metronome:off:on:over:disabled"
  "piano:off:on:over:disabled"
  "guitar:off:on:over:disabled"
  "solfege:off:on:over:disabled"
  "speaker:normal:click:over:disabled")

set(qrc_entries)
foreach(product IN LISTS KORVEL_TOOLBAR_ICON_PRODUCTS)
  set(colours ${KORVEL_TOOLBAR_ICON_COLOURS_${product}})
  foreach(entry IN LISTS KORVEL_TOOLBAR_ICON_BUTTONS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 button)
    set(source "${KORVEL_TOOLBAR_ICON_SOURCES}/${button}.svg")
    foreach(state RANGE 0 3)
      math(EXPR part_index "${state} + 1")
      list(GET parts ${part_index} suffix)
      list(GET colours ${state} colour)
      foreach(zoom IN ITEMS 1 2)
        if(zoom EQUAL 1)
          set(file "${product}/btn_${button}_${suffix}.png")
        else()
          set(file "${product}/btn_${button}_${suffix}@2x.png")
        endif()
        korvel_svg_image(toolbaricons "${source}" "${KORVEL_TOOLBAR_ICON_OUTPUT}/${file}" ${zoom}
          "${KORVEL_TOOLBAR_ICON_SYMBOLIC}=${colour}")
        string(APPEND qrc_entries "    <file>${file}</file>\n")
      endforeach()
    endforeach()
  endforeach()
endforeach()

korvel_svg_render(toolbaricons toolbar_icon_pngs)

korvel_embed_resources(toolbaricons "${KORVEL_TOOLBAR_ICON_OUTPUT}/toolbaricons.qrc"
  "<RCC>\n  <qresource prefix=\"/images/toolbaricons\">\n${qrc_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${toolbar_icon_pngs})
