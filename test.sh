#!/bin/sh
# Checks the sources, installs what is missing and runs the tests in stages,
# most important first:
#   1. the layer check, the file-local name check and the check that the
#      screens hold no SQL text (seconds);
#   2. a build with the address and undefined-behaviour sanitizers
#      (build-test/) and every test in it but the benchmarks; then, where
#      they fit, the tests that write through the service once more with
#      their schools on a Firebird server (<test>@server);
#   3. the fuzz targets (build-fuzz/), each for a bounded time, going on
#      from the corpus earlier runs grew; where their clang build would not
#      fit, the same targets around the project's own driver, in the
#      sanitizer build (no coverage guides it there, but every target runs);
#   4. a release build as run.sh makes it (build-release/) and the tests
#      whose behaviour optimisation and timing change, with the benchmarks;
#      up to 8 cores the benchmarks only, the others having run in stage 2.
#      On a small machine (at most 4 cores), or where that build would not
#      fit, the run makes no release build: the benchmarks run in the
#      sanitizer build instead (on a small machine with the tests of stage 2,
#      elsewhere before the fuzz targets), where they report their times
#      without holding them to their limits. Every test of the release
#      suite then runs once, in the one build (the others of that suite run
#      in stage 2 already), and the table says so.
#   5. the Debian package of the release build (scripts/package.sh),
#      checked by scripts/check-package.sh: lintian, the menu entry and the
#      AppStream metadata, and the programs run from the unpacked package.
# Compiler warnings are errors. Arguments go to ctest (e.g. -R <pattern>);
# KORVEL_JOBS limits the build jobs. On a small machine whose compiler cache
# is empty, the library compiles in unity batches (see below);
# KORVEL_UNITY_BATCH_SIZE, where set, chooses for the run (0: none).
#
# The whole run is held to a time budget, KORVEL_TEST_MINUTES (default 80,
# under CI's 90; 0 for none). Stages 1 and 2 always run (but the tests on a
# Firebird server, which are estimated as the later stages). Stages 3 and 4 are
# estimated from how long stage 2 took here, which reflects both the cores
# and what the compiler cache already held: one that would not fit is left
# out, and the table at the end says so and why, and where its tests ran
# instead. The fuzz targets run for less time (5 or 2 seconds each), or
# around the own driver (at the least over their seeds and kept corpus
# only), when the full stage would not fit. Stage 5 takes about the same
# time on any machine and runs where the release build ran and it fits.
set -eu
cd "$(dirname "$0")"

budget=$((${KORVEL_TEST_MINUTES:-80} * 60))
started=$(date +%s)
table=""

# CPU seconds, whole, that the run's finished children have used, into
# run_cpu_now: the second line of the shell's times ("1m2.50s 0m3.25s",
# user and system), which only the shell itself can give (a subshell
# starts from nothing), so through a file.
cpu_file="${TMPDIR:-/tmp}/korvel-test-times.$$"
read_run_cpu() {
  times >"$cpu_file"
  run_cpu_now=$(awk 'NR == 2 { total = 0
    for (i = 1; i <= 2; i++) { split($i, part, "m"); total += part[1] * 60 + part[2] }
    printf "%d\n", total }' "$cpu_file")
}

# CPU seconds, whole, that the whole machine has used since it started, the
# run's own and every other process's: what /proc/stat counts busy.
machine_cpu() {
  awk -v tick="$(getconf CLK_TCK)" '$1 == "cpu" {
    printf "%d\n", ($2 + $3 + $4 + $7 + $8 + $9) / tick }' /proc/stat
}

started_machine_cpu=$(machine_cpu)

stage() {
  printf '\n=== %s\n' "$1"
  stage_name="$1"
  stage_skips=""
  stage_started=$(date +%s)
  read_run_cpu
  stage_run_cpu=$run_cpu_now
  stage_machine_cpu=$(machine_cpu)
}

minutes() {
  printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

# A stage's row: its wall time, the CPU seconds of the run's processes that
# ended in it (a build made beside the tests counts in the stage that waits
# for it) and those of the whole machine. A machine busy with other work
# shows more machine than run seconds; a slow one, long times for both.
table_row() {
  printf '%-46s %8s %9s %9s' "$1" "$2" "$3" "$4"
}

stage_done() {
  read_run_cpu
  table="$table$(table_row "$stage_name" "$(minutes $(($(date +%s) - stage_started)))" \
    $((run_cpu_now - stage_run_cpu)) $(($(machine_cpu) - stage_machine_cpu)))${stage_skips:+  $stage_skips, listed above}
"
}

skipped() {
  table="$table$(table_row "$1" "-" "-" "-")  left out: $2
"
}

elapsed() {
  echo $(($(date +%s) - started))
}

# The budget's time still left, never below nothing.
left() {
  remaining=$((budget - $(elapsed)))
  minutes $((remaining > 0 ? remaining : 0))
}

# fits <estimated seconds>: whether a stage of that length ends within the
# budget.
fits() {
  [ "$budget" -eq 0 ] || [ $(($(elapsed) + $1)) -le "$budget" ]
}

print_table() {
  read_run_cpu
  rm -f "$cpu_file"
  printf '\n=== Stages (%s cores)\n%s\n%s%s\n' "$(nproc)" \
    "$(table_row "" "wall" "run CPU s" "all CPU s")" "$table" \
    "$(table_row "Total" "$(minutes "$(elapsed)")" "$run_cpu_now" \
      $(($(machine_cpu) - started_machine_cpu)))"
}
# A run that ends early still waits for the builds made beside the tests
# (see below), so that none goes on after it.
end_run() {
  wait
  print_table
}
trap end_run EXIT

# await_build <pid> <output>: waits for a build made beside the tests; a
# failed one shows its output and ends the run.
await_build() {
  if ! wait "$1"; then
    cat "$2"
    exit 1
  fi
}

# release_build [command prefix...]: the release build, as run.sh makes it.
release_build() {
  "$@" ./scripts/build.sh build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DKORVEL_SANITIZE=OFF \
    -DKORVEL_BUILD_TESTS=ON -DKORVEL_RELEASE_SUITE_ONLY=ON -DKORVEL_WERROR=ON
}

# CTest starts the longest tests first when it knows their times from an
# earlier run; a fresh clone has none, so the times are kept outside it.
test_costs="${XDG_CACHE_HOME:-$HOME/.cache}/korvel/test-costs"

# Half again as many tests run at once as there are cores: a test waits
# much of its time (on the service, the database's disk, a MIDI file played
# in real time, Xvfb), and the suite's tests spend 0.59 CPU seconds a
# second of their wall time (2,483 of 4,219 in the sanitizer build,
# measured). The benchmarks that hold their times run alone whatever the
# count (RUN_SERIAL).
test_jobs=$(($(nproc) * 3 / 2))

run_tests() {
  folder="$1"
  shift
  costs="$folder/Testing/Temporary/CTestCostData.txt"
  mkdir -p "$folder/Testing/Temporary" "$test_costs"
  if [ ! -f "$costs" ] && [ -f "$test_costs/$folder.txt" ]; then
    cp "$test_costs/$folder.txt" "$costs"
  fi
  status=0
  (cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$test_jobs" "$@") ||
    status=$?
  # A function that skipped counts as passed in CTest's summary: every skip
  # is named with its reason, and the stage's row counts them.
  python3 scripts/test-skips.py "$folder"
  stage_skips=$(python3 scripts/test-skips.py "$folder" --summary)
  if [ -f "$costs" ]; then
    cp "$costs" "$test_costs/$folder.txt"
  fi
  return "$status"
}

# The packages come first: the layer check reads the toolkit's headers to
# tell its signals from the project's.
stage "Dependencies"
./scripts/install-deps.sh
stage_done

stage "Layer check"
python3 scripts/check-layers.py
stage_done

stage "File-local name check"
python3 scripts/check-local-names.py
stage_done

stage "Screen SQL check"
python3 scripts/check-screen-sql.py
python3 scripts/check-upgrade-packages.py
stage_done

stage "Reference check list"
python3 scripts/check-references.py
stage_done

# On a small machine whose compiler cache holds next to nothing, every build
# of the run compiles the library in unity batches (KORVEL_UNITY_BATCH_SIZE):
# with nothing to hit, a batch that parses the toolkit's headers once for
# its sources takes less than half the CPU time of its sources compiled
# alone. Small is at most 4 cores; next to nothing, fewer files in the
# cache than the library has sources. A cache that such a run filled holds
# batches, not sources: the run leaves a note in it, and later runs on it
# batch too. Elsewhere each source compiles alone, which a warm cache
# serves whatever files came or went.
small_machine_cores=4
medium_machine_cores=8
unity_batch_size=16
empty_cache_files=1000
cache_folder=$(ccache -k cache_dir 2>/dev/null || true)
cache_files=$(ccache --print-stats 2>/dev/null | awk '$1 == "files_in_cache" { print $2 }')
if [ -z "${KORVEL_UNITY_BATCH_SIZE:-}" ] && [ "$(nproc)" -le "$small_machine_cores" ] &&
  { [ "${cache_files:-0}" -lt "$empty_cache_files" ] ||
    [ -f "$cache_folder/korvel-unity-batches" ]; }; then
  KORVEL_UNITY_BATCH_SIZE=$unity_batch_size
  export KORVEL_UNITY_BATCH_SIZE
  if [ -n "$cache_folder" ]; then
    mkdir -p "$cache_folder"
    echo "$unity_batch_size" >"$cache_folder/korvel-unity-batches"
  fi
fi

if [ "${KORVEL_UNITY_BATCH_SIZE:-0}" -gt 0 ]; then
  stage "Sanitizer build (unity batches of $KORVEL_UNITY_BATCH_SIZE)"
else
  stage "Sanitizer build"
fi
# Optimised a little, as the sanitizers advise, with line tables only: a
# report still names the file and line of every frame, the tests run about
# twice as fast and the objects are a quarter of the size.
./scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DKORVEL_BUILD_TESTS=ON -DKORVEL_WERROR=ON
stage_done
sanitizer_build=$(($(date +%s) - stage_started))

# On a small machine the run makes one build: the release build would take
# longer than the sanitizer build, and its tests, the release suite, run in
# the sanitizer build anyway (all but the benchmarks, which join them here).
# Every test then runs once, and no build competes with them for the cores.
one_build=0
if [ "$(nproc)" -le "$small_machine_cores" ]; then
  one_build=1
  stage "Tests in the sanitizer build, benchmarks too"
  run_tests build-test -LE "school-server" "$@"
else
  # Elsewhere the fuzz targets' clang build and the release build are made
  # while these tests run, at the lowest priority: they take the cores the
  # tests leave idle (a test waits much of its time, and the last ones run
  # alone), some two minutes of a warm 8-core run. Their stages wait for
  # them; a build a stage left out is waited for all the same.
  # The two share the cores between them.
  mkdir -p build-fuzz build-release
  (
    KORVEL_JOBS="${KORVEL_JOBS:-$(($(nproc) / 2))}"
    export KORVEL_JOBS
    nice -n 19 ./scripts/run-fuzz.sh --build-only
  ) >build-fuzz/beside-the-tests.out 2>&1 &
  fuzz_build_pid=$!
  (
    KORVEL_JOBS="${KORVEL_JOBS:-$(($(nproc) / 2))}"
    export KORVEL_JOBS
    release_build nice -n 19
  ) >build-release/beside-the-tests.out 2>&1 &
  release_build_pid=$!
  stage "Tests in the sanitizer build"
  run_tests build-test -LE "benchmark|school-server" "$@"
fi
stage_done
sanitizer_tests=$(($(date +%s) - stage_started))

# The tests that write through the service, again with their schools on a
# Firebird server of their own (KORVEL_TESTS_ON_SCHOOL_SERVER in
# tests/CMakeLists.txt): about 13 % of the CPU time of the stage before
# (565 of some 4,400 CPU seconds, measured; 15 keeps a margin), and never
# shorter than their longest test, the table rights' (2 to 3 minutes on a
# loaded machine).
school_server_tests=$((sanitizer_tests * 15 / 100))
if [ "$school_server_tests" -lt 120 ]; then
  school_server_tests=120
fi
if fits "$school_server_tests"; then
  stage "Tests on a Firebird server"
  run_tests build-test -L school-server "$@"
  stage_done
else
  skipped "Tests on a Firebird server" "estimated $(minutes "$school_server_tests"), $(left) left"
fi

# Estimates from this run's own figures, for a cache that missed as often as
# the sanitizer build's: clang's fuzz build of the library costs 1.2 times
# the sanitizer build, the fuzz targets alone in the sanitizer build about
# a tenth of it (they need the library it already holds; 3:31 after 38:50
# in unity batches on 2 cores; an eighth keeps a margin), the release build (-O2) 1.4 times, and the release suite
# runs a third of the tests (measured with an empty cache on 8 and 2 cores).
# Each round of fuzz targets takes about two seconds more than they run:
# their start and the seeds, and with libFuzzer the seeds once more alone,
# whose coverage the run must rise above.
release_build=$((sanitizer_build * 14 / 10))
release_tests=$((sanitizer_tests / 3))
# The benchmarks are the only tests of the release suite that the sanitizer
# build has not run: where the release build would not fit even before the
# fuzz targets, they run here, ahead of the fuzz targets, which then get
# the time left.
benchmarks_merged=0
if [ "$one_build" -eq 1 ]; then
  release_why="one build on $(nproc) cores"
  benchmarks_merged=1
elif ! fits $((release_build + release_tests)); then
  release_why="estimated $(minutes $((release_build + release_tests))), $(left) left"
  stage "Benchmarks in the sanitizer build"
  run_tests build-test -L benchmark "$@"
  stage_done
  benchmarks_merged=1
fi

fuzz_build=$((sanitizer_build * 12 / 10))
own_driver_build=$((sanitizer_build / 8))
fuzz_targets=$(ls tests/fuzz/fuzz_*.cpp | wc -l)
fuzz_rounds=$(((fuzz_targets + $(nproc) - 1) / $(nproc)))

# fuzz_seconds <build estimate> <stage limit> <seconds...>: the first of the
# times given that each target may run for the stage to fit the budget and
# to last at most the stage limit (0 for none); nothing when none fits. The
# own driver at 0 seconds runs the seeds and the kept corpus only.
fuzz_seconds() {
  build="$1"
  limit="$2"
  shift 2
  for seconds do
    length=$((fuzz_rounds * (seconds + 2)))
    if { [ "$limit" -eq 0 ] || [ "$length" -le "$limit" ]; } && fits $((build + length)); then
      echo "$seconds"
      return
    fi
  done
}

# With libFuzzer the stage keeps to about two minutes, so that a warm run
# on 8 cores stays within CI's 15 minutes: 10 s a target on 15 cores, 2 s
# on 8 (5 s there took 2:14 to 2:40, and the run 15:13 in all).
libfuzzer_stage_limit=110
libfuzzer_seconds=$(fuzz_seconds "$fuzz_build" "$libfuzzer_stage_limit" 10 5 2)
own_driver_seconds=$(fuzz_seconds "$own_driver_build" 0 10 5 2 0)
if [ "$one_build" -eq 0 ]; then
  if [ -n "$libfuzzer_seconds" ]; then
    stage "Fuzz build, made beside the tests"
    await_build "$fuzz_build_pid" build-fuzz/beside-the-tests.out
    stage_done
  else
    wait "$fuzz_build_pid" || true
  fi
fi
if [ -n "$libfuzzer_seconds" ]; then
  stage "Fuzz targets (${libfuzzer_seconds} s each)"
  ./scripts/run-fuzz.sh "$libfuzzer_seconds"
  stage_done
elif [ -n "$own_driver_seconds" ]; then
  why="estimated $(minutes $((fuzz_build + fuzz_rounds * 4))), $(left) left"
  if [ "$own_driver_seconds" -eq 0 ]; then
    stage "Fuzz targets (seeds and corpus, own driver)"
  else
    stage "Fuzz targets (${own_driver_seconds} s each, own driver)"
  fi
  ./scripts/run-fuzz.sh --own-driver "$own_driver_seconds"
  stage_done
  skipped "Fuzz targets with libFuzzer" "$why"
else
  skipped "Fuzz targets" "estimated $(minutes $((own_driver_build + fuzz_rounds))) with the own driver, $(left) left"
fi

if [ "$one_build" -eq 0 ] && { [ "$benchmarks_merged" -eq 1 ] || ! fits $((release_build + release_tests)); }; then
  wait "$release_build_pid" || true
fi
if [ "$benchmarks_merged" -eq 1 ]; then
  skipped "Release build and tests" "$release_why; its tests ran in the sanitizer build"
  skipped "Package" "it is made from the release build"
elif fits $((release_build + release_tests)); then
  stage "Release build, made beside the tests"
  await_build "$release_build_pid" build-release/beside-the-tests.out
  release_build
  stage_done
  # Up to 8 cores the release build runs the benchmarks only: the rest of
  # the release suite ran in the sanitizer build already, and running it
  # again, optimised, takes a warm 8-core run past CI's 15 minutes (some 3
  # to 4 minutes there). Larger machines run it again, for what
  # optimisation and timing change.
  if [ "$(nproc)" -le "$medium_machine_cores" ]; then
    stage "Benchmarks in the release build"
    run_tests build-release -L benchmark "$@"
    stage_done
    skipped "Release suite again in the release build" "$(nproc) cores; its tests ran in the sanitizer build"
  else
    stage "Tests in the release build"
    run_tests build-release -L "release|benchmark" "$@"
    stage_done
  fi
  # The Debian package of the release build, checked and run unpacked:
  # about 15 s to make (a third of it its compression, on one core) and 20 s to
  # check on the 15-core machine, whatever the cores; the estimate keeps a
  # margin.
  package_estimate=150
  if fits "$package_estimate"; then
    stage "Package"
    # The script names the package on its last line.
    if ! ./scripts/package.sh build-release >build-release/package.out; then
      cat build-release/package.out
      exit 1
    fi
    ./scripts/check-package.sh "$(tail -n 1 build-release/package.out)"
    stage_done
  else
    skipped "Package" "estimated $(minutes "$package_estimate"), $(left) left"
  fi
else
  # The fuzz targets took the time: the benchmarks still run once.
  skipped "Release build and tests" "estimated $(minutes $((release_build + release_tests))), $(left) left; its tests ran in the sanitizer build"
  skipped "Package" "it is made from the release build"
  stage "Benchmarks in the sanitizer build"
  run_tests build-test -L benchmark "$@"
  stage_done
fi

# Last, on a machine with cores to spare, the sanitizer build's suite once
# more, twice, at four times as many tests as cores beside a disk and
# memory load of its own (scripts/busy-suite.sh): a test that holds a busy
# machine to a quiet one's times fails there. Each run took about as long
# as the stage of these tests (measured on 15 cores); up to 8 cores it is
# left out, to keep a warm run within CI's 15 minutes there. A test it finds
# failing is listed, in its output and in the table, and fails the run.
busy_suite=$((sanitizer_tests * 2 * 3 / 2))
if [ "$(nproc)" -le "$medium_machine_cores" ]; then
  skipped "Tests on a busy machine" "$(nproc) cores"
elif fits "$busy_suite"; then
  stage "Tests on a busy machine (2 runs)"
  if ./scripts/busy-suite.sh build-test -LE "benchmark|school-server" "$@"; then
    stage_done
  else
    failed_count=$(grep -c . build-test/busy-failed.txt 2>/dev/null || true)
    stage_name="$stage_name: ${failed_count:-?} failed, listed above"
    stage_done
    exit 1
  fi
else
  skipped "Tests on a busy machine" "estimated $(minutes "$busy_suite"), $(left) left"
fi
