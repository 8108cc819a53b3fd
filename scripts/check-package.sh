#!/bin/sh
# Checks a package that scripts/package.sh made: lintian finds no error,
# the menu entries and the AppStream metadata validate, and the programs run
# from the package unpacked into a temporary root, in a temporary home:
# "velmora --version" and "velmora-cloud --version" name the package's version, and the demo launcher
# of the Demo School entry, in a display of its own under Xvfb, makes the
# demo school ("velmora-cloud init-demo"), serves it ("serve"), points the
# settings at it and starts the program, which finds its resources in the
# unpacked tree and shows its main window; TERM to the launcher then closes
# the program and the service and ends it with 143.
# Given the package of an earlier release too, it unpacks that one into a
# root of its own, whose service makes a school with a user, unpacks this
# package over it, and this package's service, serving that folder,
# upgrades the school and logs the user in with its password.
# Nothing waits a fixed time: each step waits for what it expects, up to a
# deadline that only a hang reaches.
# Usage: scripts/check-package.sh <package.deb> [<earlier package.deb>]
set -eu

package=$(realpath "$1")
previous=${2:+$(realpath "$2")}
deadline=$(($(date +%s) + 300))
work=$(mktemp -d)
run_pid=
serve_pid=
finish() {
  if [ -n "$serve_pid" ]; then
    kill -TERM "$serve_pid" 2>/dev/null || true
    wait "$serve_pid" 2>/dev/null || true
  fi
  if [ -n "$run_pid" ]; then
    [ -s "$work/demo.pid" ] && kill -TERM "$(cat "$work/demo.pid")" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
  fi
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
for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry"
done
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
unset KORVEL_CLOUD_SERVICE KORVEL_PROGRAM KORVEL_CLOUD_PORT
# The service reads its settings before it answers, so in the temporary home.
said=$("$root/usr/bin/velmora-cloud" --version)
[ "$said" = "velmora-cloud $version" ] ||
  fail "velmora-cloud --version said \"$said\", not \"velmora-cloud $version\""

# The launcher the Demo School entry names, as the desktop would run it;
# it writes its display and process number first.
launcher=$(sed -n 's/^Exec=//p' "$root"/usr/share/applications/*.DemoSchool.desktop)
xvfb-run -a -f "$work/xauthority" -e "$work/xvfb.out" \
  sh -c 'echo "$DISPLAY" >"$0.display"; echo $$ >"$0.pid"; exec "$@"' "$work/demo" \
  "$root$launcher" >"$work/demo.out" 2>&1 &
run_pid=$!
demo_said() {
  grep -v '^Alsa\|^ALSA' "$work/demo.out"
}
main_window_up() {
  kill -0 "$run_pid" 2>/dev/null || fail "the demo launcher ended: $(demo_said)"
  [ -s "$work/demo.pid" ] && [ -s "$work/demo.display" ] &&
    XAUTHORITY="$work/xauthority" xwininfo -display "$(cat "$work/demo.display")" -root -tree 2>/dev/null |
    grep -q '"Velmora": ("velmora" "Velmora")'
}
waits "the program's main window did not come up" main_window_up
grep -q "School code: DEMO" "$work/demo.out" || fail "init-demo named no demo school: $(demo_said)"
port=$(sed -n 's/^Cloud service on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$work/demo.out")
[ -n "$port" ] || fail "the service named no port: $(demo_said)"
serves() {
  python3 -c 'import socket, sys; sys.exit(socket.socket().connect_ex(("127.0.0.1", int(sys.argv[1]))))' "$1"
}
serves "$port" || fail "nothing serves on port $port"

kill -TERM "$(cat "$work/demo.pid")"
status=0
wait "$run_pid" || status=$?
run_pid=
[ "$status" -eq 143 ] || fail "the demo launcher ended with $status on TERM, not 143: $(demo_said)"
! serves "$port" || fail "the service still serves on port $port"

if [ -n "$previous" ]; then
  upgraded="$work/upgraded"
  dpkg-deb -x "$previous" "$upgraded"
  HOME="$work/upgrade-home" XDG_CONFIG_HOME="$work/upgrade-home/config"
  XDG_DATA_HOME="$work/upgrade-home/data" XDG_CACHE_HOME="$work/upgrade-home/cache"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  "$upgraded/usr/bin/velmora-cloud" init-school UPGRADE
  printf 'Oboe-4-ever\n' | "$upgraded/usr/bin/velmora-cloud" add-user UPGRADE anna --access 0
  dpkg-deb -x "$package" "$upgraded"
  "$upgraded/usr/bin/velmora-cloud" serve --port 0 --port-file "$work/upgrade.port" \
    >"$work/upgrade.out" 2>&1 &
  serve_pid=$!
  waits "the upgrading service named no port" test -s "$work/upgrade.port"
  python3 - "$(cat "$work/upgrade.port")" <<'LOGIN' ||
import sys
import urllib.request

start = ('<?xml version="1.0" encoding="UTF-8"?>\n<start version="1023" school="UPGRADE" '
         'programid="1" userNum="-2" sessionId="" loginName="anna" password="Oboe-4-ever"/>\n')
request = urllib.request.Request(f"http://127.0.0.1:{sys.argv[1]}/httpibase/", start.encode(),
                                 {"Content-Type": "application/octet-stream"})
answer = urllib.request.urlopen(request, timeout=60).read().decode()
if "<startResponse" not in answer:
    sys.exit(answer)
LOGIN
    fail "the earlier release's school was not served after the upgrade"
  kill -TERM "$serve_pid"
  wait "$serve_pid" || fail "the upgrading service ended with an error: $(cat "$work/upgrade.out")"
  serve_pid=
fi
echo "The package checks out: $package"
