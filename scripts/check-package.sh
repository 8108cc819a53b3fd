#!/bin/sh
# Checks a package that scripts/package.sh made: lintian finds no error,
# the menu entry and the AppStream metadata validate, and the programs run
# from the package unpacked into a temporary root, in a temporary home:
# "velmora --version" names the package's version, "velmora-cloud
# init-demo" makes the demo school and "serve" serves it, and the program,
# pointed at it, starts under Xvfb, finding its resources in the unpacked
# tree, until its main window is up, and closes on TERM.
# Nothing waits a fixed time: each step waits for what it expects, up to a
# deadline that only a hang reaches.
# Usage: scripts/check-package.sh <package.deb>
set -eu

package=$(realpath "$1")
deadline=$(($(date +%s) + 300))
work=$(mktemp -d)
service_pid=
program_pid=
finish() {
  for pid in $program_pid $service_pid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# waits <description> <command...>: runs the command until it succeeds.
waits() {
  what="$1"
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "$what"
    sleep 0.2
  done
}

lintian --fail-on error --tag-display-limit 0 "$package"

root="$work/root"
dpkg-deb -x "$package" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

version=$(dpkg-deb -f "$package" Version)
said=$("$root/usr/bin/velmora" --version)
[ "$said" = "velmora $version" ] || fail "velmora --version said \"$said\", not \"velmora $version\""

home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 0700 "$home/runtime"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR

"$root/usr/bin/velmora-cloud" init-demo >"$work/demo.out" ||
  fail "init-demo: $(cat "$work/demo.out")"
grep -q "School code: DEMO" "$work/demo.out" || fail "init-demo named no demo school"
"$root/usr/bin/velmora-cloud" serve --port 0 --port-file "$work/port" >"$work/service.out" 2>&1 &
service_pid=$!
service_listens() {
  kill -0 "$service_pid" 2>/dev/null || fail "the service ended: $(cat "$work/service.out")"
  [ -s "$work/port" ]
}
waits "the service did not listen" service_listens
"$root/usr/bin/velmora-cloud" configure-client --port "$(cat "$work/port")"

# The program in a display of its own; it writes its display and process
# number first, as a child of xvfb-run, which ends with its status.
xvfb-run -a -f "$work/xauthority" -e "$work/xvfb.out" \
  sh -c 'echo "$DISPLAY" >"$0.display"; echo $$ >"$0.pid"; exec "$@"' "$work/program" \
  "$root/usr/bin/velmora" >"$work/program.out" 2>&1 &
program_pid=$!
program_said() {
  grep -v '^Alsa\|^ALSA' "$work/program.out"
}
main_window_up() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(program_said)"
  [ -s "$work/program.pid" ] && [ -s "$work/program.display" ] &&
    XAUTHORITY="$work/xauthority" xwininfo -display "$(cat "$work/program.display")" -root -tree 2>/dev/null |
    grep -q '"Velmora": ("velmora" "Velmora")'
}
waits "the program's main window did not come up" main_window_up
kill -TERM "$(cat "$work/program.pid")"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with $status on TERM: $(program_said)"
echo "The package checks out: $package"
