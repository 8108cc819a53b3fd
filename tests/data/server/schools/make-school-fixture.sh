#!/bin/sh
# Makes the fixture of a school that this commit's service made: school
# DEMO with the users of the rights tests (tests/support/roleschool.cpp:
# anna and bert students, tess a teacher, adam an administrator, with
# their passwords), anna's practice results, a course attempt and a
# library item (school-rows.sql), its built-in media left empty to keep it
# small (trim-builtin-media.sql). With --content-11400 the school is made
# from the build's seed turned back to content 11400 (as
# tests/data/db/tst_contentupgrade.cpp installs it), so that a later
# service upgrades it across every content package since.
# The archive holds schools/DEMO/ as the service's folder holds it, but for
# the database, which is there as its backup school.fbk.
# Usage: make-school-fixture.sh <build folder> <archive.tar.xz> [--content-11400]
set -eu

build=$(realpath "$1")
archive=$(realpath -m "$2")
older=${3:-}
here=$(dirname "$(realpath "$0")")
service="$build/server/velmora-cloud"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 0700 "$home/runtime"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR ASAN_OPTIONS

# The embedded engine takes the user name as given.
isql() {
  isql-fb -q -bail -user SYSDBA -password embedded "$@"
}

seed=
if [ "$older" = "--content-11400" ]; then
  seed="$work/seed.fdb"
  cp "$build/database/korvel5.fdb" "$seed"
  chmod 0600 "$seed"
  isql "$seed" -i "$here/../../db/content11400/report_objects.sql"
fi
"$service" init-school DEMO ${seed:+--seed "$seed"}
add_user() {
  printf '%s\n' "$3" | "$service" add-user DEMO "$1" --access "$2"
}
add_user anna 0 'Oboe-4-ever'
add_user bert 0 'Oboe-4-ever'
add_user tess 1 'Harp+Strings9'
add_user adam 2 'Tuba#Admin77'

school=$(find "$home" -type d -path '*/cloud-service/schools/DEMO')
isql "$school/school.fdb" -i "$here/school-rows.sql"
isql "$school/school.fdb" -i "$here/trim-builtin-media.sql"
# Kept in the engine's backup format, which leaves out the free pages and
# the indexes' pages; the test restores it into school.fdb.
gbak -b -user SYSDBA -password embedded "$school/school.fdb" "$school/school.fbk"
rm "$school/school.fdb"
chmod 0600 "$school/school.fbk"
tar -C "$school/../.." --owner=0 --group=0 --numeric-owner -cJf "$archive" schools/DEMO
echo "Wrote $archive"
