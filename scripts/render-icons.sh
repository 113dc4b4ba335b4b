#!/usr/bin/env bash
# Renders the application icon resources/tema12.svg into the PNG sizes that desktops look up in
# the hicolor icon theme, as packaging/icons/tema12-<size>.png. The PNGs are kept in the
# repository so that every build installs the same icons without a rendering tool; run this
# after changing the SVG and keep the PNGs with it. The sizes are the ones that
# packaging/CMakeLists.txt installs.
#
# Needs rsvg-convert, from the Debian package librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/.."

SIZES=(16 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null; then
    echo "render-icons.sh: rsvg-convert not found; install the Debian package librsvg2-bin" >&2
    exit 1
fi
for size in "${SIZES[@]}"; do
    rsvg-convert --width="$size" --height="$size" --keep-aspect-ratio \
        --output="packaging/icons/tema12-$size.png" resources/tema12.svg
    echo "packaging/icons/tema12-$size.png"
done
