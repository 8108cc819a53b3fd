# The main page tool bar's button icons: one SVG source per page id in
# resources/images/pageicons/, drawn in four states for each product to PNG
# files (1x and @2x) in the build folder and compiled into the library as
# the resource folders :/images/pageicons/<product>/<id>_<state>.png.

set(KORVEL_PAGE_ICON_SOURCES "${PROJECT_SOURCE_DIR}/resources/images/pageicons")
set(KORVEL_PAGE_ICON_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/pageicons")
# The colour the sources are drawn in, replaced by each state's colour.
set(KORVEL_PAGE_ICON_SYMBOLIC "#808080")
set(KORVEL_PAGE_ICON_STATES normal selected over disabled)
# Per product, the colours of the states, in the order above; the same as
# the activity tool bar's.
set(KORVEL_PAGE_ICON_PRODUCTS velmora dravenix)
set(KORVEL_PAGE_ICON_COLOURS_velmora "#bdbdbd" "#66cc00" "#a1cc39" "#5e5e5e")
set(KORVEL_PAGE_ICON_COLOURS_dravenix "#b8c4d0" "#3399ff" "#60aeef" "#56606a")
set(KORVEL_PAGE_ICON_IDS
  student practise people message syllabus tests courses reports library notation settings help)

set(qrc_entries)
foreach(product IN LISTS KORVEL_PAGE_ICON_PRODUCTS)
  set(colours ${KORVEL_PAGE_ICON_COLOURS_${product}})
  foreach(id IN LISTS KORVEL_PAGE_ICON_IDS)
    set(source "${KORVEL_PAGE_ICON_SOURCES}/${id}.svg")
    foreach(state_index RANGE 0 3)
      list(GET KORVEL_PAGE_ICON_STATES ${state_index} state)
      list(GET colours ${state_index} colour)
      foreach(zoom IN ITEMS 1 2)
        if(zoom EQUAL 1)
          set(file "${product}/${id}_${state}.png")
        else()
          set(file "${product}/${id}_${state}@2x.png")
        endif()
        korvel_svg_image(pageicons "${source}" "${KORVEL_PAGE_ICON_OUTPUT}/${file}" ${zoom}
          "${KORVEL_PAGE_ICON_SYMBOLIC}=${colour}")
        string(APPEND qrc_entries "    <file>${file}</file>\n")
      endforeach()
    endforeach()
  endforeach()
endforeach()

korvel_svg_render(pageicons page_icon_pngs)

korvel_embed_resources(pageicons "${KORVEL_PAGE_ICON_OUTPUT}/pageicons.qrc"
  "<RCC>\n  <qresource prefix=\"/images/pageicons\">\n${qrc_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${page_icon_pngs})
