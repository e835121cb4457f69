#!/usr/bin/env bash
# Renders the program's icon, drawn as data/icons/hicolor/scalable/apps/<id>.svg, to the PNG
# sizes of the hicolor theme beside it. Run after a change to the drawing and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh librsvg2-bin >/dev/null
icons=data/icons/hicolor
for svg in "$icons"/scalable/apps/*.svg; do
    name=$(basename "$svg" .svg)
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "$icons/${size}x${size}/apps"
        rsvg-convert --width="$size" --height="$size" "$svg" --output="$icons/${size}x${size}/apps/$name.png"
    done
done
