# The progress window's animations (":/images/wait_hourglass.gif",
# "wait_cloud" and "wait_lan", each also "@2x.gif"): every animation is one
# SVG source in resources/images/wait/ whose @...@ fields this file fills
# for each frame. tools/rendersvg draws the frames to PNG files at 80 x 130
# and 160 x 260 pixels, and tools/makegif joins each size's frames into a
# looping GIF that is compiled into the library.

set(KORVEL_WAIT_SOURCES "${PROJECT_SOURCE_DIR}/resources/images/wait")
set(KORVEL_WAIT_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/waitanimations")
set(KORVEL_WAIT_FRAMES 12)
# The colour of the windows the animations show in (the style sheet's
# white), under their soft edges.
set(KORVEL_WAIT_BACKDROP "#ffffff")

korvel_add_host_tool(makegif "${PROJECT_SOURCE_DIR}/tools/makegif.cpp")
target_link_libraries(makegif PRIVATE Qt5::Gui)

# The fields of one frame of an animation, as rendersvg's replacement pairs.
function(korvel_wait_fields animation frame out_var)
  set(fields)
  if(animation STREQUAL "hourglass")
    # Nine frames of falling sand, then the glass turns in three steps; the
    # turned glass with its sand below is the first frame again.
    set(flowing 8)
    if(frame GREATER flowing)
      math(EXPR angle "(${frame} - ${flowing}) * 45")
      set(sand ${flowing})
    else()
      set(angle 0)
      set(sand ${frame})
    endif()
    # The upper bulb's sand ends at y (34 full, 62 empty); its sides run
    # from (19, 27) to the neck at (37, 62).
    math(EXPR top "34 + 28 * ${sand} / ${flowing}")
    math(EXPR inset "18 * (${top} - 27) / 35")
    math(EXPR left "19 + ${inset}")
    math(EXPR right "61 - ${inset}")
    if(sand LESS flowing)
      set(top_sand "M${left} ${top} L${right} ${top} L42 62 L38 62 Z")
    else()
      set(top_sand "M40 62 Z")
    endif()
    # The heap below rises from 106 to 80.
    math(EXPR heap "106 - 26 * ${sand} / ${flowing}")
    math(EXPR heap_inset "18 * (103 - ${heap}) / 35")
    math(EXPR heap_left "19 + ${heap_inset}")
    math(EXPR heap_right "61 - ${heap_inset}")
    math(EXPR shoulder "${heap} + 4")
    if(sand GREATER 0)
      set(bottom_sand "M20 107 L20 103 L${heap_left} ${shoulder} L40 ${heap} L${heap_right} ${shoulder} L60 103 L60 107 Z")
    else()
      set(bottom_sand "M40 107 Z")
    endif()
    if(sand GREATER 0 AND sand LESS flowing)
      math(EXPR stream "${heap} - 63")
    else()
      set(stream 0)
    endif()
    list(APPEND fields "@ANGLE@=${angle}" "@TOPSAND@=${top_sand}" "@STREAM@=${stream}"
      "@BOTTOMSAND@=${bottom_sand}")
  elseif(animation STREQUAL "cloud")
    # Three dots fall from the cloud on the left and three rise to it on
    # the right, a third of the way apart.
    foreach(dot 1 2 3)
      math(EXPR step "(${frame} + 4 * (${dot} - 1)) % ${KORVEL_WAIT_FRAMES}")
      math(EXPR down "70 + 4 * ${step}")
      math(EXPR up "114 - 4 * ${step}")
      list(APPEND fields "@DOWN${dot}@=${down}" "@UP${dot}@=${up}")
    endforeach()
  elseif(animation STREQUAL "lan")
    # Three dots run down the cable between the computers.
    foreach(dot 1 2 3)
      math(EXPR y "50 + (3 * ${frame} + 12 * (${dot} - 1)) % 36")
      list(APPEND fields "@DOT${dot}@=${y}")
    endforeach()
  endif()
  set(${out_var} ${fields} PARENT_SCOPE)
endfunction()

set(wait_gifs)
set(qrc_entries)
math(EXPR last_frame "${KORVEL_WAIT_FRAMES} - 1")
foreach(animation IN ITEMS hourglass cloud lan)
  set(source "${KORVEL_WAIT_SOURCES}/wait_${animation}.svg")
  foreach(scale IN ITEMS 1 2)
    if(scale EQUAL 1)
      set(suffix "")
      set(size "80x130")
    else()
      set(suffix "@2x")
      set(size "160x260")
    endif()
    set(frames)
    foreach(frame RANGE ${last_frame})
      korvel_wait_fields(${animation} ${frame} fields)
      set(png "${KORVEL_WAIT_OUTPUT}/frames/wait_${animation}${suffix}_${frame}.png")
      korvel_svg_image(waitframes "${source}" "${png}" ${size} ${fields})
      list(APPEND frames "${png}")
    endforeach()
    set(gif "${KORVEL_WAIT_OUTPUT}/wait_${animation}${suffix}.gif")
    set(KORVEL_WAIT_GIF_FRAMES_${animation}${suffix} ${frames})
    list(APPEND wait_gifs "${gif}")
    string(APPEND qrc_entries "    <file>wait_${animation}${suffix}.gif</file>\n")
  endforeach()
endforeach()

korvel_svg_render(waitframes wait_frame_pngs)

foreach(animation IN ITEMS hourglass cloud lan)
  foreach(suffix IN ITEMS "" "@2x")
    set(frames ${KORVEL_WAIT_GIF_FRAMES_${animation}${suffix}})
    set(gif "${KORVEL_WAIT_OUTPUT}/wait_${animation}${suffix}.gif")
    add_custom_command(
      OUTPUT "${gif}"
      COMMAND $<TARGET_FILE:makegif> "${gif}" 100 "${KORVEL_WAIT_BACKDROP}" ${frames}
      DEPENDS makegif ${frames}
      COMMENT "Joining the frames of wait_${animation}${suffix}.gif"
      VERBATIM)
  endforeach()
endforeach()

korvel_embed_resources(waitanimations "${KORVEL_WAIT_OUTPUT}/waitanimations.qrc"
  "<RCC>\n  <qresource prefix=\"/images\">\n${qrc_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${wait_gifs})
