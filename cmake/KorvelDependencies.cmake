# Libraries that Debian ships without a CMake package of their own.

find_path(FBCLIENT_INCLUDE_DIR ibase.h REQUIRED)
find_library(FBCLIENT_LIBRARY fbclient REQUIRED)
add_library(Firebird::fbclient UNKNOWN IMPORTED)
set_target_properties(Firebird::fbclient PROPERTIES
  IMPORTED_LOCATION "${FBCLIENT_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${FBCLIENT_INCLUDE_DIR}")

# libsass compiles the SCSS application style sheet.
pkg_check_modules(LIBSASS REQUIRED IMPORTED_TARGET libsass)
add_library(Sass::sass ALIAS PkgConfig::LIBSASS)

# Argon2 verifies and makes the stored password hashes.
pkg_check_modules(LIBARGON2 REQUIRED IMPORTED_TARGET libargon2)
add_library(Argon2::argon2 ALIAS PkgConfig::LIBARGON2)

# FluidSynth plays the phrases of the program's sounds at build time, and
# libvorbis encodes them; the tests decode them with libvorbisfile.
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
add_library(FluidSynth::fluidsynth ALIAS PkgConfig::FLUIDSYNTH)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
add_library(Vorbis::vorbisenc ALIAS PkgConfig::VORBISENC)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
add_library(Vorbis::vorbisfile ALIAS PkgConfig::VORBISFILE)

# ALSA reaches the sound cards (or the desktop's sound server through its
# "default" device).
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
add_library(Alsa::asound ALIAS PkgConfig::ALSA)
# The built-in synthesizer talks to the desktop's sound server itself
# through libpulse. Its headers are in the system's folder and its only
# flag is one the build sets already: linked by its file alone, it leaves
# the compile commands, and so the compiler cache, as they were.
find_library(PULSE_LIBRARY pulse REQUIRED)

# The sound sources decode Ogg Opus with opusfile and everything else the
# system reads with libsndfile, resample with speexdsp, and encode Ogg Opus
# with libopus and libogg.
pkg_check_modules(SOUNDCODECS REQUIRED IMPORTED_TARGET opusfile opus ogg sndfile speexdsp)
add_library(Korvel::soundcodecs ALIAS PkgConfig::SOUNDCODECS)
# MPEG-4 audio (AAC, Apple Lossless) is decoded with FFmpeg's libraries.
pkg_check_modules(MPEG4AUDIO REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
add_library(Korvel::mpeg4audio ALIAS PkgConfig::MPEG4AUDIO)

# QuaZip opens the compressed MusicXML form of scores.
find_path(QUAZIP_INCLUDE_DIR quazip.h PATH_SUFFIXES quazip5 REQUIRED)
find_library(QUAZIP_LIBRARY quazip5 REQUIRED)
add_library(QuaZip::quazip UNKNOWN IMPORTED)
set_target_properties(QuaZip::quazip PROPERTIES
  IMPORTED_LOCATION "${QUAZIP_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${QUAZIP_INCLUDE_DIR}")

# The item hashes of the content stores use the crypto library's SHA-256;
# the cloud service speaks TLS with its SSL library.
find_package(OpenSSL REQUIRED COMPONENTS Crypto SSL)

# The waveform envelope's cache form is zlib data, unpacked into a buffer of
# bounded size.
find_package(ZLIB REQUIRED)

# cpp-httplib serves the loopback cloud service. Debian's package carries a
# pkg-config file but no CMake package, so the target gets the name that the
# library's own CMake package gives it.
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(httplib::httplib ALIAS PkgConfig::CPPHTTPLIB)
