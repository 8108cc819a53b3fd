#!/bin/sh
# Installs what is missing, builds the application and the loopback cloud
# service, makes the demo school, starts the service and then the program,
# logged in to the service. The service stops when the program ends or the
# script is interrupted.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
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
