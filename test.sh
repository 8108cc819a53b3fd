#!/bin/sh
# Installs what is missing, builds the program and its tests with the
# address and undefined-behaviour sanitizers, runs every test, then runs
# every fuzz target for a short time.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_TESTS=ON
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"

# Every fuzz target, built with clang in build-fuzz, for a short bounded time.
cd ..
./scripts/run-fuzz.sh
