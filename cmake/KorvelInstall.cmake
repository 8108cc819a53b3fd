# What "cmake --install" lays out: the programs, their library, the help
# viewer's link and the demo school's launcher in KORVEL_INSTALL_PROGRAM_DIR,
# with commands of the programs' names in the binary folder; the resources
# (seed database, instrument samples, lesson packs, help collection,
# translations) in KORVEL_INSTALL_DATA_DIR; the program's menu entry and
# the demo school's, the icons drawn from resources/desktop/velmora.svg, the
# AppStream metadata and the manual pages where the desktop and man look
# for them, and the service's systemd user unit, off until enabled. scripts/package.sh makes the Debian package of it.

set(desktop_source "${PROJECT_SOURCE_DIR}/resources/desktop")
set(desktop_build "${CMAKE_BINARY_DIR}/desktop")
set(KORVEL_DESKTOP_ID net.velmora.Velmora)
# The date of this version, in the metadata's release and the manual pages.
set(KORVEL_RELEASE_DATE 2026-12-28)
# The demo school's entry names its launcher by its full path, under the
# prefix configured.
set(KORVEL_DEMO_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${KORVEL_INSTALL_PROGRAM_DIR}/velmora-demo")

# An installed program finds the resources by their path from its own
# folder, so that the tree works wherever it is unpacked.
file(RELATIVE_PATH resources_from_programs "/${KORVEL_INSTALL_PROGRAM_DIR}" "/${KORVEL_INSTALL_DATA_DIR}")
set_property(SOURCE "${PROJECT_SOURCE_DIR}/data/db/resourcesearchpaths.cpp" APPEND PROPERTY
  COMPILE_DEFINITIONS "KORVEL_INSTALLED_RESOURCES=\"${resources_from_programs}\"")

set_target_properties(velmora velmora-cloud PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS velmora velmora-cloud RUNTIME DESTINATION "${KORVEL_INSTALL_PROGRAM_DIR}")
install(TARGETS korvel LIBRARY DESTINATION "${KORVEL_INSTALL_PROGRAM_DIR}" NAMELINK_SKIP)
install(PROGRAMS "${desktop_source}/velmora-demo" DESTINATION "${KORVEL_INSTALL_PROGRAM_DIR}")
install(DIRECTORY "${CMAKE_BINARY_DIR}/Resources/" DESTINATION "${KORVEL_INSTALL_DATA_DIR}")

# Relative links, made at install time under the prefix given then: the
# commands to the programs, and the help viewer beside the program, where it
# looks for it.
install(CODE "
  set(programs \"\${CMAKE_INSTALL_PREFIX}/${KORVEL_INSTALL_PROGRAM_DIR}\")
  set(commands \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${commands}\")
  foreach(program velmora velmora-cloud)
    file(RELATIVE_PATH target \"\${commands}\" \"\${programs}/\${program}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${commands}/\${program}\" SYMBOLIC)
  endforeach()
  file(RELATIVE_PATH viewer \"\${programs}\" \"${KORVEL_HELP_VIEWER}\")
  file(CREATE_LINK \"\${viewer}\" \"\$ENV{DESTDIR}\${programs}/Assistant\" SYMBOLIC)
")

configure_file("${desktop_source}/velmora.desktop.in" "${desktop_build}/${KORVEL_DESKTOP_ID}.desktop" @ONLY)
# The demo school's entry runs in a terminal, which shows the logins.
configure_file("${desktop_source}/velmora-demo.desktop.in"
  "${desktop_build}/${KORVEL_DESKTOP_ID}.DemoSchool.desktop" @ONLY)
configure_file("${desktop_source}/velmora.metainfo.xml.in"
  "${desktop_build}/${KORVEL_DESKTOP_ID}.metainfo.xml" @ONLY)
configure_file("${desktop_source}/velmora.1" "${desktop_build}/velmora.1" @ONLY)
configure_file("${desktop_source}/velmora-cloud.1" "${desktop_build}/velmora-cloud.1" @ONLY)
install(FILES "${desktop_build}/${KORVEL_DESKTOP_ID}.desktop"
  "${desktop_build}/${KORVEL_DESKTOP_ID}.DemoSchool.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${desktop_build}/${KORVEL_DESKTOP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${desktop_build}/velmora.1" "${desktop_build}/velmora-cloud.1"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# The service as a user's systemd service, which no one has enabled.
configure_file("${desktop_source}/velmora-cloud.service.in" "${desktop_build}/velmora-cloud.service"
  @ONLY)
install(FILES "${desktop_build}/velmora-cloud.service" DESTINATION "lib/systemd/user")

# The icon at the theme's usual sizes, and the drawing itself.
set(KORVEL_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size IN LISTS KORVEL_ICON_SIZES)
  set(icon "${desktop_build}/icons/${size}x${size}/${KORVEL_DESKTOP_ID}.png")
  korvel_svg_image(desktopicons "${desktop_source}/velmora.svg" "${icon}" "${size}x${size}")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
korvel_svg_render(desktopicons desktop_icons)
add_custom_target(korvel_desktop_icons ALL DEPENDS ${desktop_icons})
install(FILES "${desktop_source}/velmora.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${KORVEL_DESKTOP_ID}.svg")
