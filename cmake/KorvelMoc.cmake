# AUTOMOC runs moc through cmake/moc.sh.in, which leaves out the compiler's
# implicit include folders. korvel_use_moc_wrapper() at the end of the top
# CMakeLists.txt points every target with AUTOMOC at it.

get_target_property(KORVEL_MOC_EXECUTABLE Qt5::moc IMPORTED_LOCATION)
set(KORVEL_MOC_DROPPED_INCLUDES)
foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  list(APPEND KORVEL_MOC_DROPPED_INCLUDES "\"-I${folder}\"")
endforeach()
list(JOIN KORVEL_MOC_DROPPED_INCLUDES "|" KORVEL_MOC_DROPPED_INCLUDES)
if(NOT KORVEL_MOC_DROPPED_INCLUDES)
  # No implicit folders known: a pattern that matches no argument.
  set(KORVEL_MOC_DROPPED_INCLUDES "\"\"")
endif()
set(KORVEL_MOC_WRAPPER "${CMAKE_BINARY_DIR}/moc.sh")
configure_file("${CMAKE_CURRENT_LIST_DIR}/moc.sh.in" "${KORVEL_MOC_WRAPPER}"
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

# korvel_use_moc_wrapper(<folder>): every AUTOMOC target of folder and the
# folders below it runs moc through the wrapper.
function(korvel_use_moc_wrapper folder)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE "${KORVEL_MOC_WRAPPER}")
    endif()
  endforeach()
  get_property(folders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    korvel_use_moc_wrapper("${subfolder}")
  endforeach()
endfunction()
