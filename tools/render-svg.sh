#!/bin/sh
# Draws an SVG source into a PNG file, at a zoom factor or at a size, after
# replacing colours ("#from=#to" arguments) to draw another state of the
# same picture (hovered, pressed, disabled ...).
# Usage: render-svg.sh <source.svg> <output.png> <zoom | WIDTHxHEIGHT> [#from=#to ...]
set -eu
source="$1"
out="$2"
size="$3"
shift 3

script=""
for pair in "$@"; do
    script="${script}s/${pair%%=*}/${pair#*=}/gI;"
done

case "$size" in
    *x*) geometry="-w ${size%x*} -h ${size#*x}" ;;
    *) geometry="-z $size" ;;
esac

mkdir -p "$(dirname "$out")"
# shellcheck disable=SC2086
sed "$script" "$source" | rsvg-convert $geometry -o "$out"
