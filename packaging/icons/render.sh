#!/bin/sh
# Renders the PNG sizes of the application icon from its SVG (package
# librsvg2-bin). Run after changing the SVG and commit the PNGs with it.
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" alarming-host.svg -o "alarming-host-$size.png"
done
