# The application style sheet (SCSS, compiled at run time) and its artwork:
# SVG sources in resources/images/styles/, drawn to PNG files in the build
# folder and compiled into the library with the sheet as :/styles/ and
# :/images/.

set(KORVEL_STYLE_SOURCES "${PROJECT_SOURCE_DIR}/resources/images/styles")
set(KORVEL_STYLE_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/styleimages")

set(style_qrc_entries)

# korvel_style_image(<image name> <source name> <width> <height> <densities>
#                    [#from=#to ...])
# Densities: "plain" for 1x and @2x, "scaled" for the five densities of the
# style sheet's image suffix (1x, @1.25x, @1.5x, @1.75x, @2x).
function(korvel_style_image name source_name width height densities)
  set(source "${KORVEL_STYLE_SOURCES}/${source_name}.svg")
  if(densities STREQUAL "scaled")
    set(scales 100 125 150 175 200)
  else()
    set(scales 100 200)
  endif()
  foreach(scale IN LISTS scales)
    if(scale EQUAL 100)
      set(suffix "")
    elseif(scale EQUAL 200)
      set(suffix "@2x")
    else()
      math(EXPR whole "${scale} / 100")
      math(EXPR hundredths "${scale} % 100")
      set(suffix "@${whole}.${hundredths}x")
    endif()
    string(REGEX REPLACE "0x$" "x" suffix "${suffix}")
    math(EXPR w "(${width} * ${scale} + 50) / 100")
    math(EXPR h "(${height} * ${scale} + 50) / 100")
    set(file "${name}${suffix}.png")
    set(output "${KORVEL_STYLE_OUTPUT}/${file}")
    korvel_svg_image(styles "${source}" "${output}" "${w}x${h}" ${ARGN})
    string(APPEND style_qrc_entries "    <file>${file}</file>\n")
  endforeach()
  set(style_qrc_entries "${style_qrc_entries}" PARENT_SCOPE)
endfunction()

# Border-image buttons: normal, hovered, disabled and pressed.
set(light_over "#f4f4f4=#ffffff" "#9a9a9a=#333333")
set(light_click "#f4f4f4=#e5e5e5" "#9a9a9a=#01b69b" "#353535=#01b69b")
set(light_disabled "#f4f4f4=#f6f6f6" "#9a9a9a=#e5e5e5" "#353535=#c8c8c8")
foreach(button IN ITEMS btn_replay btn_playanswer btn_attach_lti)
  if(button STREQUAL "btn_attach_lti")
    set(size 90 20)
  else()
    set(size 48 28)
  endif()
  korvel_style_image(${button}_normal ${button} ${size} scaled)
  korvel_style_image(${button}_over ${button} ${size} scaled ${light_over})
  korvel_style_image(${button}_click ${button} ${size} scaled ${light_click})
  korvel_style_image(${button}_disabled ${button} ${size} scaled ${light_disabled})
endforeach()
korvel_style_image(btn_start_normal btn_start 48 28 scaled)
korvel_style_image(btn_start_over btn_start 48 28 scaled "#08b89d=#2fc9b1" "#069680=#08b89d")
korvel_style_image(btn_start_click btn_start 48 28 scaled "#08b89d=#069680" "#069680=#057a68")
korvel_style_image(btn_start_disabled btn_start 48 28 scaled
  "#08b89d=#c9c9c9" "#069680=#b5b5b5" "#ffffff=#f0f0f0")

# Indicators, arrows and the practice page's menu icon.
set(indicator_disabled "#ffffff=#e2e2e2" "#a0a0a0=#c8c8c8")
set(indicator_disabled_on "#08b89d=#e2e2e2" "#069680=#c8c8c8" "#ffffff=#a0a0a0")
foreach(kind IN ITEMS checkbox radiobutton)
  korvel_style_image(${kind}_off ${kind}_off 15 15 plain)
  korvel_style_image(${kind}_on ${kind}_on 15 15 plain)
  korvel_style_image(${kind}_disabled ${kind}_off 15 15 plain ${indicator_disabled})
  korvel_style_image(${kind}_disabled_on ${kind}_on 15 15 plain ${indicator_disabled_on})
endforeach()
korvel_style_image(checkbox_multi checkbox_multi 15 15 plain)
korvel_style_image(dropdown_arrow dropdown_arrow 10 6 plain)
foreach(direction IN ITEMS up down)
  korvel_style_image(spinbox_${direction}_arrow spinbox_${direction}_arrow 8 5 plain)
  korvel_style_image(spinbox_${direction}_arrow_disabled spinbox_${direction}_arrow 8 5 plain
    "#353535=#c8c8c8")
endforeach()
korvel_style_image(dropdownmenuicon dropdownmenuicon 30 30 plain)
korvel_style_image(dropdownmenuicon_touch dropdownmenuicon 30 30 plain "#3b3b3b=#08b89d")

korvel_svg_render(styles style_pngs)

set(style_source "${PROJECT_SOURCE_DIR}/resources/styles/common_main.scss")
korvel_embed_resources(stylesheet "${KORVEL_STYLE_OUTPUT}/stylesheet.qrc" "<RCC>
  <qresource prefix=\"/styles\">
    <file alias=\"common_main.css\">${style_source}</file>
  </qresource>
  <qresource prefix=\"/images\">
${style_qrc_entries}  </qresource>
</RCC>
"
  DEPENDS "${style_source}" ${style_pngs})
