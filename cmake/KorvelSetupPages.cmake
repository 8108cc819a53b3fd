# The agreement and privacy pages the program carries for when the maker's
# support pages cannot be fetched: every resources/setup/<name>.html,
# compiled into the library as :/setup/<name>.html. A new page needs no
# edit here.

file(GLOB setup_pages CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/setup/*.html")
list(SORT setup_pages)
set(setup_page_entries)
foreach(page IN LISTS setup_pages)
  get_filename_component(name "${page}" NAME)
  string(APPEND setup_page_entries "    <file alias=\"${name}\">${page}</file>\n")
endforeach()

korvel_embed_resources(setuppages "${CMAKE_CURRENT_BINARY_DIR}/setuppages/setuppages.qrc"
  "<RCC>\n  <qresource prefix=\"/setup\">\n${setup_page_entries}  </qresource>\n</RCC>\n"
  DEPENDS ${setup_pages})
