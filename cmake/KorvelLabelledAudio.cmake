# The labelled audio on which the pitch and clap recognition is measured:
# tools/makelabelledaudio writes WAV files and their label files into the
# build folder's labelled-audio/, the same for the same seed. The tests read
# a few of them, the pitch-chain benchmark all of them.

pkg_check_modules(LABELLED_AUDIO_SNDFILE REQUIRED IMPORTED_TARGET sndfile)

set(KORVEL_LABELLED_AUDIO_SEED 4242 CACHE STRING "Seed of the generated labelled audio")
set(KORVEL_LABELLED_AUDIO_DIR "${PROJECT_BINARY_DIR}/labelled-audio")

# It measures the notes it renders as the tests measure rendered sound.
korvel_add_host_tool(makelabelledaudio "${PROJECT_SOURCE_DIR}/tools/makelabelledaudio.cpp"
  "${PROJECT_SOURCE_DIR}/tests/support/renderednotes.cpp")
target_include_directories(makelabelledaudio PRIVATE "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(makelabelledaudio PRIVATE
  Qt5::Core FluidSynth::fluidsynth PkgConfig::LABELLED_AUDIO_SNDFILE)

set(labelled_audio_stamp "${KORVEL_LABELLED_AUDIO_DIR}/made.stamp")
add_custom_command(
  OUTPUT "${labelled_audio_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:makelabelledaudio>
          "${KORVEL_SOUND_FONT}" "${KORVEL_LABELLED_AUDIO_DIR}" "${KORVEL_LABELLED_AUDIO_SEED}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${labelled_audio_stamp}"
  DEPENDS makelabelledaudio "${KORVEL_SOUND_FONT}"
  COMMENT "Making the labelled audio"
  VERBATIM)
add_custom_target(labelled_audio DEPENDS "${labelled_audio_stamp}")
