# Runs moc over a header once directly, with every include folder, and once
# through the project's wrapper, which leaves out the compiler's own: the two
# outputs must be the same.
# Usage: cmake -DMOC=<moc> -DWRAPPER=<moc.sh> -DHEADER=<file> -DOUTPUT=<folder>
#        "-DINCLUDES=<folder;...>" -P checkmocwrapper.cmake

set(arguments)
foreach(folder IN LISTS INCLUDES)
  list(APPEND arguments "-I${folder}")
endforeach()
execute_process(COMMAND "${MOC}" ${arguments} "${HEADER}" -o "${OUTPUT}/direct.cpp"
  RESULT_VARIABLE direct)
execute_process(COMMAND "${WRAPPER}" ${arguments} "${HEADER}" -o "${OUTPUT}/wrapped.cpp"
  RESULT_VARIABLE wrapped)
if(NOT direct EQUAL 0 OR NOT wrapped EQUAL 0)
  message(FATAL_ERROR "moc failed: ${direct} directly, ${wrapped} through the wrapper")
endif()
file(READ "${OUTPUT}/direct.cpp" direct_text)
file(READ "${OUTPUT}/wrapped.cpp" wrapped_text)
if(NOT direct_text STREQUAL wrapped_text)
  message(FATAL_ERROR "The wrapper's moc output differs from moc's")
endif()
# The widget argument is registered, so moc did learn that QWidget is a
# QObject through the wrapper too.
string(FIND "${wrapped_text}" "qRegisterMetaType< QWidget* >" registered)
if(registered EQUAL -1)
  message(FATAL_ERROR "moc did not register the widget argument")
endif()
