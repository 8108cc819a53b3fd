# Script mode (cmake -P): writes every listing of LISTING_FOLDER as a MIDI
# file of MIDI_FOLDER with the tool MAKEMIDI, stopping at the first failure.
# A listing <name>.txt becomes <name><MIDI_SUFFIX>, .mid unless given. The
# rows whose stored names keep their ".mid" (rhythm styles, jazz
# progressions) take .mid.mid: the seed builder's loaders add ".mid" to the
# stored name.

if(NOT DEFINED MIDI_SUFFIX)
  set(MIDI_SUFFIX ".mid")
endif()
file(GLOB listings "${LISTING_FOLDER}/*.txt")
file(MAKE_DIRECTORY "${MIDI_FOLDER}")
foreach(listing IN LISTS listings)
  get_filename_component(name "${listing}" NAME_WE)
  execute_process(COMMAND "${MAKEMIDI}" "${listing}" "${MIDI_FOLDER}/${name}${MIDI_SUFFIX}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot write the MIDI file ${name}${MIDI_SUFFIX}")
  endif()
endforeach()
