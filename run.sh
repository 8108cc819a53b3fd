#!/bin/sh
# Installs what is missing, builds the application and starts it.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_BUILD_TESTS=OFF
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/velmora "$@"
else
  exec xvfb-run -a ./build/app/velmora "$@"
fi
