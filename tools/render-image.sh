#!/bin/sh
# Draws one SVG image into PNG files at its own size and at twice that size.
# Usage: render-image.sh <source.svg> <output folder> <image name>
set -eu
source="$1"
out="$2"
name="$3"
mkdir -p "$out"
rsvg-convert -z 1 -o "$out/$name.png" "$source"
rsvg-convert -z 2 -o "$out/$name@2x.png" "$source"
