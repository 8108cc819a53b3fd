#!/bin/sh
# Configures (once) and builds the project in the given folder with Ninja.
# Usage: scripts/build.sh <build folder> [cmake options...] [--target=<name>...]
# Without a target everything is built. KORVEL_JOBS sets how many jobs run
# at once (default: every core the process may use); KORVEL_UNITY_BATCH_SIZE
# compiles the library in unity batches of that many sources and gives the
# test programs a shared precompiled header (default 0: each source alone,
# none; test.sh sets it where the compiler cache is empty on a small
# machine).
set -eu
cd "$(dirname "$0")/.."

# The compiler cache serves every clone of the project wherever it lies:
# paths below the project root are hashed relative to it, and the working
# folder is left out of the hash.
# Room for the sanitizer, release and fuzz builds together: a smaller cache
# would evict one build's objects while compiling the next.
# A miss takes the included files from the compiler's own dependency list
# instead of running the preprocessor first: about 5 % of every compile
# that an empty cache pays (a cache filled without this still hits).
CCACHE_BASEDIR="$(pwd)"
CCACHE_NOHASHDIR=1
CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
CCACHE_DEPEND=1
export CCACHE_BASEDIR CCACHE_NOHASHDIR CCACHE_MAXSIZE CCACHE_DEPEND
# With unity batches the test programs share a precompiled header
# (tests/CMakeLists.txt), which the cache takes only when told that no
# source depends on the time of its build or redefines the header's macros.
if [ "${KORVEL_UNITY_BATCH_SIZE:-0}" -gt 0 ]; then
  CCACHE_SLOPPINESS=pch_defines,time_macros
  export CCACHE_SLOPPINESS
fi

folder="$1"
shift
targets=""
for argument do
  shift
  case "$argument" in
    --target=*) targets="$targets ${argument#--target=}" ;;
    *) set -- "$@" "$argument" ;;
  esac
done

set -- "$@" -DKORVEL_UNITY_BATCH_SIZE="${KORVEL_UNITY_BATCH_SIZE:-0}"
if [ "${KORVEL_UNITY_BATCH_SIZE:-0}" -gt 0 ]; then
  set -- "$@" -DKORVEL_TEST_PRECOMPILED_HEADER=ON
else
  set -- "$@" -DKORVEL_TEST_PRECOMPILED_HEADER=OFF
fi

if [ ! -f "$folder/build.ninja" ]; then
  cmake -S . -B "$folder" -G Ninja "$@"
else
  cmake "$folder" "$@" >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$folder" --parallel "${KORVEL_JOBS:-$(nproc)}" ${targets:+--target $targets}
