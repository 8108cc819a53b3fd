#!/bin/sh
# Installs what is missing, builds the program and its tests with the
# address and undefined-behaviour sanitizers, and runs every test. The layer
# check runs first.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
python3 scripts/check-layers.py
./scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_TESTS=ON
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
