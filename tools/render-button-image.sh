#!/bin/sh
# Draws one button image from its SVG source into PNG files, 1x and @2x.
# Sources in the dark symbolic colour (#2e3436) also get their state
# variants, the same drawing in the colour of that state; sources in any
# other colour get the plain image only.
# Usage: render-button-image.sh <source.svg> <output folder> <image name> <size>
set -eu
source="$1"
out="$2"
name="$3"
size="$4"
symbolic="#2e3436"
render_svg="$(dirname "$0")/render-svg.sh"

render() { # <colour> <file suffix>
    "$render_svg" "$source" "$out/btn_${name}$2.png" "${size}x${size}" "$symbolic=$1"
    "$render_svg" "$source" "$out/btn_${name}$2@2x.png" "$((size * 2))x$((size * 2))" "$symbolic=$1"
}

render "$symbolic" ""
if grep -qi "$symbolic" "$source"; then
    render "#b4bbc0" "_disabled"
    render "#1c5fb8" "_click"
    render "#ffffff" "_white"
    render "#3584e4" "_over"
fi
