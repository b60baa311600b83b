#!/usr/bin/env bash
# Draws the icon theme's larger PNG files from the SVG drawings in packaging/icons: the program's
# icon at 128 and 256 pixels (16 to 64 are the program's own files in resources/icons) and the
# calibration file's icon at every size. The results are kept in the repository, so building and
# packaging do not need the drawing tool; run this again after changing a drawing.
set -euo pipefail
icons="$(cd "$(dirname "$0")" && pwd)/icons"
command -v rsvg-convert >/dev/null || {
    echo "needs rsvg-convert: apt-get install librsvg2-bin" >&2
    exit 1
}
for size in 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$icons/kurvex-$size.png" "$icons/kurvex.svg"
done
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$icons/application-x-kurvex-calibration-$size.png" \
        "$icons/application-x-kurvex-calibration.svg"
done
ls -l "$icons"
