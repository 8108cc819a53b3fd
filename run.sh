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
# The program's own process, which may run under xvfb-run, and the process
# the script waits for.
program_pid=
program_job=

stop_service() {
  if [ -n "$service_pid" ]; then
    kill -TERM "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    service_pid=
  fi
  rm -rf "$work"
}

# A signal to the script ends the program, then the service, and the script
# ends with the signal's code. The program closes as on the user's request,
# still served while it does. Both run in the background, which starts them
# with INT ignored, so they are sent TERM, on which they close the same way.
forward() {
  trap '' INT TERM
  if [ -z "$program_pid" ] && [ -s "$work/program.pid" ]; then
    program_pid=$(cat "$work/program.pid")
  fi
  [ -n "$program_pid" ] && kill -TERM "$program_pid" 2>/dev/null || true
  [ -n "$program_job" ] && wait "$program_job" 2>/dev/null || true
  stop_service
  exit "$1"
}
trap 'stop_service' EXIT
trap 'forward 130' INT
trap 'forward 143' TERM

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

# The program runs in the background so that the traps run at once; it
# writes its process number first, as it may be a child of xvfb-run.
start_program='echo $$ >"$0"; exec "$@"'
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  sh -c "$start_program" "$work/program.pid" ./build/app/velmora "$@" &
else
  xvfb-run -a sh -c "$start_program" "$work/program.pid" ./build/app/velmora "$@" &
fi
program_job=$!
status=0
wait "$program_job" || status=$?
program_job=
exit "$status"
