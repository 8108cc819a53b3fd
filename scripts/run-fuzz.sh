#!/bin/bash
# Builds the fuzz targets with clang in their own build folder and runs
# every one of them for a bounded time, as many at once as there are
# processors. Each starts from its seeds and from the corpus that earlier
# runs grew, kept outside the clone so that every run, in any clone, goes on
# where the last one stopped: KORVEL_FUZZ_CORPUS (default
# ~/.cache/korvel/fuzz-corpus) holds a folder a target. A crash, a hang (one input
# running longer than the time-out), a sanitizer report or a broken promise
# of a reader fails the run, and the input that caused it is left in
# <build>/fuzz-artifacts/<target>/ to be run again with
# "<build>/tests/fuzz/<target> <file>".
#
# With --own-driver the targets are built instead in the sanitizer build
# (default build-test) around the project's own driver
# (tests/fuzz/fuzzdriver.cpp): gcc has no libFuzzer, and the sanitizer build
# already holds the library, where a clang build of its own would take longer
# than a small machine has. The driver runs the seeds and the corpus, then
# changes them at random without coverage to guide it, and grows no corpus.
# At 0 seconds either runs the seeds and the corpus only.
#
# Each target's inputs are at most as long as tests/fuzz/max-len.txt says
# (-max_len; 4096 bytes for a target it does not name), or as its longest
# seed. The script prints
# each target's coverage (libFuzzer's "cov:", the edges of the project's
# code reached) over its seeds alone, at the start of the run (seeds and
# kept corpus) and at its end; a run of some seconds fails a target whose
# coverage at the end does not rise above its seeds' while its seeds reach
# no further than an empty input: a target that cannot reach its reader is
# a defect. A target that doc/fuzzing.md names in its list of what targets
# must reach fails too when its seeds cover not every function listed for
# it; its line names the functions it reaches. The own driver measures no
# coverage, and checks none.
#
# With --build-only the script builds the targets and runs none.
#
# Usage: scripts/run-fuzz.sh [--build-only] [--own-driver] [seconds per target, default 10] [build folder]
# KORVEL_FUZZ_JOBS sets how many run at once, KORVEL_FUZZ_TIMEOUT the
# seconds one input may take (default 10), KORVEL_FUZZ_TARGETS the targets
# to run (default: all, e.g. "fuzz_musicstring fuzz_grouping").
set -eu
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
own_driver=0
if [ "${1:-}" = "--own-driver" ]; then
  own_driver=1
  shift
fi
seconds="${1:-10}"
if [ "$own_driver" -eq 1 ]; then
  build="${2:-build-test}"
else
  build="${2:-build-fuzz}"
fi
jobs="${KORVEL_FUZZ_JOBS:-$(nproc)}"
timeout="${KORVEL_FUZZ_TIMEOUT:-10}"
corpora="${KORVEL_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/korvel/fuzz-corpus}"

if [ "$own_driver" -eq 1 ]; then
  KORVEL_JOBS="${KORVEL_JOBS:-$jobs}" ./scripts/build.sh "$build" --target=fuzz_targets
else
  CC=clang CXX=clang++ KORVEL_JOBS="${KORVEL_JOBS:-$jobs}" ./scripts/build.sh "$build" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DKORVEL_BUILD_TESTS=OFF -DKORVEL_BUILD_FUZZ=ON --target=fuzz_targets
fi
if [ "$build_only" -eq 1 ]; then
  exit 0
fi

targets="${KORVEL_FUZZ_TARGETS:-$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')}"

logs="$build/fuzz-logs"
mkdir -p "$logs"
# Leaks are left to the tests' policy: the toolkit keeps caches to the end.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# The target's input length, never shorter than its longest seed, so that
# every seed is read whole.
max_len_of() {
  listed="$(awk -v target="$1" '$1 == target { print $2; found = 1 } END { if (!found) print 4096 }' \
    tests/fuzz/max-len.txt)"
  longest="$(find "$2" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -n 1)"
  if [ -n "$longest" ] && [ "$longest" -gt "$listed" ]; then
    echo "$longest"
  else
    echo "$listed"
  fi
}

# libFuzzer's coverage in a log: "INITED" once it has run the inputs it
# started from, or "DONE" where it stopped; empty when there is none.
coverage_of() {
  sed -n "s/^#[0-9]*[[:space:]]*$1 *cov: \([0-9]*\) .*/\1/p" "$2" | tail -n 1
}

# The functions doc/fuzzing.md lists for the target: what its seeds must
# reach; none for a target it does not list.
reader_functions_of() {
  # shellcheck disable=SC2016
  sed -n "s/^- \`$1\`: //p" doc/fuzzing.md | grep -o '`[^`]*`' | tr -d '`'
}

# The coverage of a single empty input: what a target reaches that stops
# before its reader.
empty_coverage_of() {
  empty="$(mktemp -d)"
  "$build/tests/fuzz/$1" -runs=0 -timeout="$timeout" -artifact_prefix="$artifacts/" "$empty" \
    >"$logs/$1.empty.log" 2>&1 || true
  rmdir "$empty"
  coverage_of INITED "$logs/$1.empty.log"
}

run_target() {
  target="$1"
  reader="${target#fuzz_}"
  corpus="$corpora/$target"
  artifacts="$build/fuzz-artifacts/$target"
  seeds="$build/tests/fuzz/seeds/$reader"
  max_len="$(max_len_of "$target" "$seeds")"
  mkdir -p "$corpus" "$artifacts"
  if [ "$own_driver" -eq 0 ] && [ "$seconds" -gt 0 ]; then
    # The seeds alone, run once each: the coverage the run must rise above,
    # with the functions they cover.
    if ! "$build/tests/fuzz/$target" -runs=0 -print_coverage=1 -max_len="$max_len" -timeout="$timeout" \
        -artifact_prefix="$artifacts/" "$seeds" >"$logs/$target.seeds.log" 2>&1; then
      echo "FAILED $target over its seeds: see $logs/$target.seeds.log; the input is in $artifacts/"
      tail -n 40 "$logs/$target.seeds.log"
      return 1
    fi
  fi
  # libFuzzer takes a total time of 0 for no limit: at 0 seconds it runs its
  # inputs once each, as the own driver does.
  limit="-max_total_time=$seconds"
  if [ "$own_driver" -eq 0 ] && [ "$seconds" -eq 0 ]; then
    limit="-runs=0"
  fi
  # libFuzzer's guides: inputs of every length up to the limit from the
  # start (its length control kept them at a few kilobytes for minutes), and
  # the target's dictionary of its reader's names where it has one.
  guides=()
  if [ "$own_driver" -eq 0 ]; then
    guides+=(-len_control=0)
    if [ -f "tests/fuzz/dictionaries/$reader.dict" ]; then
      guides+=(-dict="$PWD/tests/fuzz/dictionaries/$reader.dict")
    fi
  fi
  if "$build/tests/fuzz/$target" "$limit" "${guides[@]}" -timeout="$timeout" \
      -max_len="$max_len" -artifact_prefix="$artifacts/" -print_final_stats=1 \
      "$corpus" "$seeds" >"$logs/$target.log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log")"
  else
    echo "FAILED $target: see $logs/$target.log; the input is in $artifacts/"
    tail -n 40 "$logs/$target.log"
    return 1
  fi
  if [ "$own_driver" -eq 1 ] || [ "$seconds" -eq 0 ]; then
    echo "passed $target: $runs runs in $seconds s"
    return 0
  fi
  seed_coverage="$(coverage_of INITED "$logs/$target.seeds.log")"
  start_coverage="$(coverage_of INITED "$logs/$target.log")"
  end_coverage="$(coverage_of DONE "$logs/$target.log")"
  coverage="coverage ${seed_coverage:-?} over its seeds, ${start_coverage:-?} at the start, ${end_coverage:-?} at the end"
  if [ -z "$seed_coverage" ] || [ -z "$end_coverage" ]; then
    echo "FAILED $target: $runs runs in $seconds s, no coverage in its log"
    return 1
  fi
  if [ "$end_coverage" -le "$seed_coverage" ]; then
    # A run of a few seconds, a slow target, or seeds that already reach
    # every edge of a small reader may find nothing new, and the figures
    # move by a few edges from run to run: the run fails only when the
    # seeds too reach no further than an empty input, where a target that
    # cannot reach its reader stops.
    empty_coverage="$(empty_coverage_of "$target")"
    if [ -z "$empty_coverage" ] || [ "$seed_coverage" -le "$empty_coverage" ]; then
      echo "FAILED $target: $runs runs in $seconds s, $coverage, ${empty_coverage:-?} for an empty input: it reaches nothing beyond its seeds, and they nothing beyond an empty input"
      return 1
    fi
    coverage="$coverage (nothing new; ${empty_coverage} for an empty input)"
  fi
  functions="$(reader_functions_of "$target")"
  if [ -n "$functions" ]; then
    missed=""
    for function in $functions; do
      grep '^COVERED_FUNC:' "$logs/$target.seeds.log" | grep -qF -- "$function(" \
        || missed="$missed $function"
    done
    if [ -n "$missed" ]; then
      echo "FAILED $target: $runs runs in $seconds s, $coverage; its seeds do not reach$missed, which doc/fuzzing.md lists for it"
      return 1
    fi
    coverage="$coverage; reaches $(echo "$functions" | paste -sd , - | sed 's/,/, /g')"
  fi
  echo "passed $target: $runs runs in $seconds s, $coverage"
}

running=0
for target in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" >"$logs/$target.result" 2>&1 &
  running=$((running + 1))
done
wait || true

failed=0
for target in $targets; do
  cat "$logs/$target.result"
  grep -q '^passed ' "$logs/$target.result" || failed=$((failed + 1))
done
count="$(echo "$targets" | wc -w)"
if [ "$failed" -ne 0 ]; then
  echo "$failed of $count fuzz targets failed"
  exit 1
fi
if [ "$seconds" -eq 0 ]; then
  echo "All $count fuzz targets ran clean over their seeds and corpus"
else
  echo "All $count fuzz targets ran clean for $seconds s each"
fi
