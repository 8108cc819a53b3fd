#!/bin/sh
# Installs what is missing and checks the layer rule; then builds the
# program and its tests twice and runs every test in each build: with the
# address and undefined-behaviour sanitizers, and as users get it
# (RelWithDebInfo, as run.sh builds it). Last, the library compiles as one
# unity batch, where two files' clashing local names cannot hide.
# Compiler warnings are errors. Arguments go to ctest (e.g. -R <pattern>);
# KORVEL_JOBS limits the build jobs.
set -eu
cd "$(dirname "$0")"

stage() {
  printf '\n=== %s\n' "$1"
}

run_tests() {
  folder="$1"
  shift
  (cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@")
}

stage "Dependencies"
./scripts/install-deps.sh

stage "Layer check"
python3 scripts/check-layers.py

stage "Sanitizer build"
./scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON \
  -DKORVEL_BUILD_TESTS=ON -DKORVEL_WERROR=ON
stage "Tests in the sanitizer build"
run_tests build-test "$@"

stage "Release build"
./scripts/build.sh build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_SANITIZE=OFF \
  -DKORVEL_BUILD_TESTS=ON -DKORVEL_WERROR=ON
stage "Tests in the release build"
run_tests build-release "$@"

stage "Library in one unity batch"
./scripts/build.sh build-unity -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=OFF \
  -DKORVEL_BUILD_TESTS=OFF -DKORVEL_WERROR=ON -DKORVEL_UNITY_BATCH_SIZE=0 --target=korvel

stage "Fuzz targets"
./scripts/run-fuzz.sh
