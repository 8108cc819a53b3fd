# tools/repeatmusicxml repeats a MusicXML score's measures; the MusicXML
# benchmark makes its 108-bar score with it from a musescore3 export.

korvel_add_host_tool(repeatmusicxml "${PROJECT_SOURCE_DIR}/tools/repeatmusicxml.cpp")
target_link_libraries(repeatmusicxml PRIVATE Qt5::Core Qt5::Xml)
