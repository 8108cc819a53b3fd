#!/bin/sh
# Makes the Debian package velmora_<version>_<architecture>.deb in the
# project folder from a release build: the install of cmake/KorvelInstall.cmake
# under /usr, stripped, with the manual pages and the changelog compressed,
# the copyright file, and dependencies from the shared libraries
# (dpkg-shlibdeps) besides the run-time packages that no library names.
# Nothing is downloaded.
# Usage: scripts/package.sh [build folder]
#        scripts/package.sh --version <build folder>
# The folder defaults to run.sh's build; one not yet configured is
# configured as run.sh configures it. --version prints the version the
# package of that built folder takes, and ends.
set -eu
cd "$(dirname "$0")/.."

# The build's version (cmake/KorvelBuildVersion.cmake): the release's, with
# the commit count as its last part, so each commit's package is newer.
build_version() {
  cat "$1/version.txt"
}
if [ "${1:-}" = "--version" ]; then
  build_version "$2"
  exit 0
fi

folder=${1:-build}
architecture=$(dpkg-architecture -qDEB_HOST_ARCH)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
programs="usr/lib/$multiarch/velmora"

# The program finds its resources by their path from the installed program
# folder, so the build must know the layout.
layout="-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib/$multiarch"
if [ -f "$folder/build.ninja" ]; then
  # shellcheck disable=SC2086
  ./scripts/build.sh "$folder" $layout
else
  # shellcheck disable=SC2086
  ./scripts/build.sh "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DKORVEL_SANITIZE=OFF \
    -DKORVEL_BUILD_TESTS=OFF -DKORVEL_WERROR=ON $layout
fi
version=$(build_version "$folder")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-shlibdeps takes the libraries under debian/<package>/ for the
# package's own.
root="$work/debian/velmora"
DESTDIR="$root" cmake --install "$folder" --strip >/dev/null

doc="$root/usr/share/doc/velmora"
mkdir -p "$doc"
cp resources/desktop/copyright "$doc/copyright"
# The date of the last commit, so that the same tree packs the same.
date=$(git log -1 --format=%cD 2>/dev/null || date -R)
printf 'velmora (%s) unstable; urgency=medium\n\n  * Version %s.\n\n -- Korvel Software <packages@velmora.net>  %s\n' \
  "$version" "$version" "$date" | gzip -9n >"$doc/changelog.gz"
gzip -9n "$root"/usr/share/man/man1/*.1

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/$programs/velmora" "$root/$programs/velmora-cloud" "$root/$programs/velmora-demo"

# dpkg-shlibdeps takes a tree with a DEBIAN folder for a package's, and
# reads the source's control file for nothing but its form.
mkdir -p "$root/DEBIAN"
printf 'Source: velmora\n\nPackage: velmora\nArchitecture: any\n' >"$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O -l"debian/velmora/$programs" \
  -e"debian/velmora/$programs/velmora" -e"debian/velmora/$programs/velmora-cloud" \
  -e"debian/velmora/$programs/libkorvel.so.$(echo "$version" | cut -d. -f1)" |
  sed -n 's/^shlibs:Depends=//p')

# What no library names: the database driver and the embedded engine, the
# toolkit's SVG picture plugin, the sound font, the application fonts and
# the help viewer.
runtime="libqt5sql5-ibase, firebird3.0-server-core, libqt5svg5, fluidr3mono-gm-soundfont, fonts-open-sans, qt5-assistant"
cat >"$root/DEBIAN/control" <<CONTROL
Package: velmora
Version: $version
Architecture: $architecture
Maintainer: Korvel Software <packages@velmora.net>
Installed-Size: $(du -sk "$root" | cut -f1)
Depends: $shlibs, $runtime
Recommends: libasound2-plugins
Section: education
Priority: optional
Homepage: https://www.velmora.net
Description: aural-skills (ear-training) tutor for schools and students
 Velmora trains the ear: students practise intervals, chords, scales,
 cadences, progressions, rhythm, metre, melody, pitch, singing, tapping,
 form and modulation at graded levels, answering on on-screen instruments,
 a MIDI keyboard, the microphone or by tapping. Teachers build courses and
 timed tests, edit syllabi and levels, keep a question library and read
 reports.
 .
 The package holds the program, its loopback cloud service velmora-cloud
 and a menu entry that starts the program with a demo school.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

package="velmora_${version}_${architecture}.deb"
# xz at level 3: 5 s where the default level 6 took 18 s on one core, for a
# package 3 % larger (23.0 MB against 22.4).
dpkg-deb --root-owner-group -Zxz -z3 --build "$root" "$package" >/dev/null
echo "$package"
