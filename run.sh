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

service=./build/server/velmora-cloud
work=$(mktemp -d)
service_pid=

stop_service() {
  if [ -n "$service_pid" ]; then
    kill -TERM "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    service_pid=
  fi
  rm -rf "$work"
}
trap 'stop_service' EXIT
trap 'stop_service; exit 130' INT
trap 'stop_service; exit 143' TERM

"$service" init-demo

"$service" serve --port "${KORVEL_CLOUD_PORT:-0}" --port-file "$work/port" \
  >"$work/service.out" 2>&1 &
service_pid=$!

# The service writes the port file once it listens.
tries=100
while [ ! -s "$work/port" ]; do
  if [ "$tries" -eq 0 ] || ! kill -0 "$service_pid" 2>/dev/null; then
    echo "The cloud service did not start:" >&2
    cat "$work/service.out" >&2
    log="${XDG_DATA_HOME:-$HOME/.local/share}/Korvel Software/cloud-service/service.log"
    [ -f "$log" ] && tail -n 20 "$log" >&2
    exit 1
  fi
  tries=$((tries - 1))
  sleep 0.1
done
port=$(cat "$work/port")
echo "Cloud service on 127.0.0.1:$port (process $service_pid)"

"$service" configure-client --port "$port"

status=0
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  ./build/app/velmora "$@" || status=$?
else
  xvfb-run -a ./build/app/velmora "$@" || status=$?
fi
exit "$status"
