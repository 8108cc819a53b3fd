# Pictures kept as SVG sources and drawn to PNG files at build time by
# tools/rendersvg: every picture of one bundle is listed in a job file and
# drawn in a single run, which keeps the many small images cheap to build.

korvel_add_host_tool(rendersvg "${PROJECT_SOURCE_DIR}/tools/rendersvg.cpp")
target_link_libraries(rendersvg PRIVATE Qt5::Gui Qt5::Svg)

# korvel_svg_image(<bundle> <source.svg> <output.png> <zoom | WIDTHxHEIGHT> [#from=#to ...])
# Adds one picture to a bundle; the colour pairs draw another state of the
# same source.
function(korvel_svg_image bundle source output size)
  string(JOIN "\t" job "${source}" "${output}" "${size}" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KORVEL_SVG_JOBS_${bundle} "${job}")
  set_property(GLOBAL APPEND PROPERTY KORVEL_SVG_OUTPUTS_${bundle} "${output}")
  set_property(GLOBAL APPEND PROPERTY KORVEL_SVG_SOURCES_${bundle} "${source}")
endfunction()

# korvel_svg_render(<bundle> <outputs variable>)
# Adds the command that draws the bundle's pictures and names its outputs.
function(korvel_svg_render bundle outputs_var)
  get_property(jobs GLOBAL PROPERTY KORVEL_SVG_JOBS_${bundle})
  get_property(outputs GLOBAL PROPERTY KORVEL_SVG_OUTPUTS_${bundle})
  get_property(sources GLOBAL PROPERTY KORVEL_SVG_SOURCES_${bundle})
  list(REMOVE_DUPLICATES sources)

  string(JOIN "\n" content ${jobs})
  set(job_file "${CMAKE_CURRENT_BINARY_DIR}/svgjobs_${bundle}.txt")
  korvel_write_if_changed("${job_file}" "${content}\n")

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:rendersvg> "${job_file}"
    DEPENDS rendersvg "${job_file}" ${sources}
    COMMENT "Drawing the ${bundle} images"
    VERBATIM)
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
