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
