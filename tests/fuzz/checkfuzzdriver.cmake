# Runs the fuzz driver's fixture (cmake -P) over seed folders: clean inputs
# pass and are counted; an input that aborts, reads past its end, overflows
# an int or hangs
# fails the run and is kept, byte for byte, under the artifact prefix.
file(REMOVE_RECURSE "${OUTPUT}")

# run_driver(<case> <time-out in seconds> <seeds...>). The inputs that end
# on their own get a minute: a sanitizer's report, with its stack
# symbolized, took past a second on a loaded machine, and the time-out
# then kept the input as a hang.
function(run_driver case timeout)
  set(seeds "${OUTPUT}/${case}/seeds")
  set(artifacts "${OUTPUT}/${case}/artifacts/")
  file(MAKE_DIRECTORY "${seeds}" "${artifacts}")
  set(count 0)
  foreach(seed IN LISTS ARGN)
    math(EXPR count "${count} + 1")
    file(WRITE "${seeds}/seed-${count}" "${seed}")
  endforeach()
  execute_process(
    COMMAND "${FIXTURE}" "-timeout=${timeout}" "-artifact_prefix=${artifacts}" -print_final_stats=1 "${seeds}"
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
  set(result "${result}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(artifacts "${artifacts}" PARENT_SCOPE)
endfunction()

function(expect_kept case name content)
  if(result EQUAL 0)
    message(FATAL_ERROR "${case}: the run passed\n${output}")
  endif()
  if(NOT EXISTS "${artifacts}${name}")
    file(GLOB kept "${artifacts}*")
    message(FATAL_ERROR "${case}: no ${name} kept (kept: ${kept})\n${output}")
  endif()
  file(READ "${artifacts}${name}" kept)
  if(NOT kept STREQUAL content)
    message(FATAL_ERROR "${case}: kept \"${kept}\", not \"${content}\"")
  endif()
endfunction()

# As scripts/run-fuzz.sh runs the targets.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")

run_driver(clean 60 "a" "bb" "ccc")
if(NOT result EQUAL 0 OR NOT output MATCHES "stat::number_of_executed_units: 3\n")
  message(FATAL_ERROR "clean: result ${result}\n${output}")
endif()

run_driver(abort 60 "a" "abort here")
expect_kept(abort crash-2 "abort here")

run_driver(overflow 60 "overflow")
expect_kept(overflow crash-1 "overflow")
if(NOT output MATCHES "AddressSanitizer")
  message(FATAL_ERROR "overflow: no AddressSanitizer report\n${output}")
endif()

run_driver(signed 60 "signed")
expect_kept(signed crash-1 "signed")
if(NOT output MATCHES "signed integer overflow")
  message(FATAL_ERROR "signed: no UndefinedBehaviorSanitizer report\n${output}")
endif()

run_driver(hang 1 "a" "b" "hang on")
expect_kept(hang timeout-3 "hang on")
