#!/bin/sh
# Installs every Debian package that building, running and testing need,
# and the data files fetched from the npm registry. Safe to run again:
# it only calls apt-get when a package is missing.
set -eu

PACKAGES="
  build-essential cmake ninja-build ccache pkg-config git
  clang libclang-rt-14-dev
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qt5-assistant
  libqt5svg5-dev qtscript5-dev libqt5sql5-ibase libqt5sql5-sqlite
  qttranslations5-l10n
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  firebird3.0-server
  libsass-dev libargon2-dev argon2
  libfluidsynth-dev fluid-soundfont-gm libasound2-dev libpulse-dev
  pulseaudio pulseaudio-utils libasound2-plugins
  cups-daemon cups-client
  libquazip5-dev zlib1g-dev libssl-dev openssl
  libogg-dev libvorbis-dev libopus-dev libopusfile-dev libspeexdsp-dev
  libsndfile1-dev opus-tools
  libavformat-dev libavcodec-dev libswresample-dev ffmpeg
  libbenchmark-dev
  libcpp-httplib-dev
  fonts-dejavu-core fonts-liberation2 fonts-open-sans tzdata
  python3 python3-mido sox
  fluidr3mono-gm-soundfont
  aubio-tools
  xvfb xauth xdotool poppler-utils stress-ng
  dpkg-dev lintian desktop-file-utils appstream x11-utils
  musescore3 lilypond
"

missing=""
# npm comes with the machine's Node.js where one is installed already.
if ! command -v npm >/dev/null 2>&1; then PACKAGES="$PACKAGES nodejs npm"; fi
# One query for all packages keeps a run with nothing to do quick.
# shellcheck disable=SC2086
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' $PACKAGES 2>/dev/null |
  awk '$4 == "installed" { printf "%s ", $1 }')"
for p in $PACKAGES; do
  case "$installed" in
    *" $p "*) ;;
    *) missing="$missing $p" ;;
  esac
done

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# The music font and its glyph metadata, from the npm registry (npm checks
# the package's integrity against the registry's record).
FONT_DIR="$(cd "$(dirname "$0")/.." && pwd)/.deps/bravura"
FONT_PACKAGE="@vexflow-fonts/bravura@1.0.2"
if [ ! -f "$FONT_DIR/bravura.otf" ] || [ ! -f "$FONT_DIR/metadata.json" ]; then
  echo "Fetching $FONT_PACKAGE"
  work="$(mktemp -d)"
  (cd "$work" && npm pack --silent "$FONT_PACKAGE" >/dev/null)
  mkdir -p "$FONT_DIR"
  tar -xzf "$work"/*.tgz -C "$work"
  cp "$work/package/bravura.otf" "$work/package/metadata.json" "$work/package/LICENSE.txt" "$FONT_DIR/"
  rm -rf "$work"
fi
