# Helpers for generated files and the resources compiled into the library.

# korvel_write_if_changed(<file> <content> [CHANGED <variable>])
# Writes the file only when its content differs, so that what depends on it
# is not rebuilt for nothing; the variable tells whether it was written.
function(korvel_write_if_changed file content)
  cmake_parse_arguments(arg "" "CHANGED" "" ${ARGN})
  set(previous "")
  if(EXISTS "${file}")
    file(READ "${file}" previous)
  endif()
  set(changed FALSE)
  if(NOT previous STREQUAL content)
    file(WRITE "${file}" "${content}")
    set(changed TRUE)
  endif()
  if(arg_CHANGED)
    set(${arg_CHANGED} ${changed} PARENT_SCOPE)
  endif()
endfunction()

# korvel_embed_resources(<name> <qrc file> <qrc text> [DEPENDS <files>...])
# Writes the resource collection and compiles it into the library; the
# files it lists are named relative to the collection's folder.
function(korvel_embed_resources name qrc_file qrc_text)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  korvel_write_if_changed("${qrc_file}" "${qrc_text}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND Qt5::rcc --name ${name} --output "${source}" "${qrc_file}"
    DEPENDS "${qrc_file}" ${arg_DEPENDS}
    COMMENT "Compiling the ${name} resources"
    VERBATIM)
  # Each collection's initializer is file-local under the same name: none
  # joins a unity batch.
  set_source_files_properties("${source}" PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(korvel PRIVATE "${source}")
endfunction()

# korvel_add_host_tool(<name> <source>...)
# A build-time tool: it runs on every build and its output is the same with
# or without the sanitizers, so it is built without them and optimised even
# in a debug build. A tool that links the library cannot be: the library
# carries the build's sanitizers.
function(korvel_add_host_tool name)
  add_executable(${name} ${ARGN})
  foreach(property IN ITEMS COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options ${name} ${property})
    if(options)
      list(FILTER options EXCLUDE REGEX "sanitize")
      set_target_properties(${name} PROPERTIES ${property} "${options}")
    endif()
  endforeach()
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O2>)
endfunction()
