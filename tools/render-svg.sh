#!/bin/sh
# Draws one piece of style-sheet artwork from its SVG source into a PNG file
# of the given size, after replacing colours ("#from=#to" arguments) to make
# the drawing of another state (hovered, pressed, disabled ...).
# Usage: render-style-image.sh <source.svg> <output.png> <width> <height> [#from=#to ...]
set -eu
source="$1"
out="$2"
width="$3"
height="$4"
shift 4

script=""
for pair in "$@"; do
    script="${script}s/${pair%%=*}/${pair#*=}/gI;"
done

mkdir -p "$(dirname "$out")"
sed "$script" "$source" | rsvg-convert -w "$width" -h "$height" -o "$out"
