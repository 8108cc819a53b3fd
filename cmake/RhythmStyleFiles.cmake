# Script mode (cmake -P): writes every listing of LISTING_FOLDER as a MIDI
# file of MIDI_FOLDER with the tool MAKEMIDI, stopping at the first failure.
# A listing <name>.txt is the recording whose MIDIFILE_NAME is <name>.mid;
# the seed builder's loader adds ".mid" to that name, so the file is
# <name>.mid.mid.

file(GLOB listings "${LISTING_FOLDER}/*.txt")
file(MAKE_DIRECTORY "${MIDI_FOLDER}")
foreach(listing IN LISTS listings)
  get_filename_component(name "${listing}" NAME_WE)
  execute_process(COMMAND "${MAKEMIDI}" "${listing}" "${MIDI_FOLDER}/${name}.mid.mid"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot write the MIDI file ${name}.mid.mid")
  endif()
endforeach()
