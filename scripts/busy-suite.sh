#!/bin/sh
# Runs a build's test suite on a machine made busy: CTest at four times as
# many tests as cores, twice, beside a disk and memory load of the script's
# own (stress-ng), as a school's build server or a loaded laptop runs it.
# A test that waits for a time window instead of its event, or holds a
# loaded machine to a quiet one's figures, fails here now and then; the
# script lists every test that failed in either run, and fails if any did.
# Usage: scripts/busy-suite.sh <build folder> [ctest options...]
# KORVEL_BUSY_RUNS sets the runs (default 2).
set -eu
cd "$(dirname "$0")/.."

folder="$1"
shift
runs="${KORVEL_BUSY_RUNS:-2}"
# Four tests a core, or as many as the memory free now holds at some
# 500 MB a test (a sanitized test program with the service or Xvfb it
# starts; the largest take 700): a test the kernel kills for memory tells
# nothing of its waits.
jobs=$(($(nproc) * 4))
memory_jobs=$(awk '$1 == "MemAvailable:" { printf "%d\n", $2 / (500 * 1024) }' /proc/meminfo)
if [ "$memory_jobs" -lt "$jobs" ]; then
  jobs=$memory_jobs
fi
if [ "$jobs" -lt 2 ]; then
  jobs=2
fi

# The load: writers of files of their own below the build folder, and
# workers that take and touch memory, 128 MB each, which the count of
# tests below leaves room for.
load_folder="$folder/busy-load"
rm -rf "$load_folder"
mkdir -p "$load_folder"
load_workers=$((($(nproc) + 3) / 4))
stress-ng --hdd "$load_workers" --hdd-bytes 256M --vm "$load_workers" --vm-bytes 128M \
  --temp-path "$load_folder" --timeout 3h --quiet >"$load_folder/stress.out" 2>&1 &
load_pid=$!
stop_load() {
  kill "$load_pid" 2>/dev/null || true
  wait "$load_pid" 2>/dev/null || true
  rm -rf "$load_folder"
}
trap stop_load EXIT

failed_list="$folder/busy-failed.txt"
: >"$failed_list"
run=1
while [ "$run" -le "$runs" ]; do
  printf '\n--- Run %d of %d: %d tests at once beside stress-ng (%d disk and %d memory workers)\n' \
    "$run" "$runs" "$jobs" "$load_workers" "$load_workers"
  rm -f "$folder/Testing/Temporary/LastTestsFailed.log"
  status=0
  (cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@") || status=$?
  if [ -f "$folder/Testing/Temporary/LastTestsFailed.log" ]; then
    # Its lines are "<number>:<name>".
    sed "s/^[0-9]*:/run $run: /" "$folder/Testing/Temporary/LastTestsFailed.log" >>"$failed_list"
  elif [ "$status" -ne 0 ]; then
    echo "run $run: ctest ended with $status" >>"$failed_list"
  fi
  run=$((run + 1))
done

printf '\n--- Tests that failed on the busy machine\n'
if [ -s "$failed_list" ]; then
  cat "$failed_list"
  exit 1
fi
echo "none in $runs runs"
