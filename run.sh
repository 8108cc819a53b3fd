#!/bin/sh
# Installs what is missing, builds the application and the loopback cloud
# service, makes the demo school, starts the service and then the program,
# logged in to the service. The service stops when the program ends or the
# script is interrupted.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
# What follows, said before the build's own lines: a first build is long.
jobs="${KORVEL_JOBS:-$(nproc)}"
if [ -f build/build.ninja ]; then
  echo "run.sh: bringing the build in build/ up to date ($jobs jobs), then the demo school, its service and the program."
else
  echo "run.sh: a first build of the program and its cloud service in build/ ($jobs jobs): it compiles over a thousand files and may take 20 minutes on 4 cores, twice that on 2 (later runs build only what changed); then the demo school, its service and the program."
fi
# The release build of test.sh with the same options: every compile command
# is the same, so the compiler cache serves a build after a test run. Line
# tables are the debug information a crash report needs.
./scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DKORVEL_SANITIZE=OFF \
  -DKORVEL_BUILD_TESTS=OFF -DKORVEL_WERROR=ON

# The demo school's service and the program, as the installed menu entry
# starts them.
KORVEL_CLOUD_SERVICE=./build/server/velmora-cloud KORVEL_PROGRAM=./build/app/velmora \
  exec ./resources/desktop/velmora-demo "$@"
