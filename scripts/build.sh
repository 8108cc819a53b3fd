#!/bin/sh
# Configures (once) and builds the project in the given folder with Ninja.
# Usage: scripts/build.sh <build folder> [cmake options...]
set -eu
cd "$(dirname "$0")/.."
folder="$1"
shift
if [ ! -f "$folder/build.ninja" ]; then
  cmake -S . -B "$folder" -G Ninja "$@"
else
  cmake "$folder" "$@" >/dev/null
fi
cmake --build "$folder" --parallel "$(nproc)"
