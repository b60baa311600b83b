#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that everything a desktop needs is
# in place: the program with its manual beside it, the desktop entry, the icon and the samples.
#   check-install.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect() {
    if [ ! -s "$prefix/$1" ]; then
        echo "missing after installing: $1"
        failed=1
    fi
}
expect bin/kurvex
expect share/kurvex/kurvex_help.html
expect share/kurvex/kurvex_help_extract.png
expect share/kurvex/kurvex_help_dashes_markers.png
expect share/applications/kurvex.desktop
expect share/icons/hicolor/48x48/apps/kurvex.png
expect share/kurvex/samples/sample-plot.jpg
expect share/kurvex/samples/sample-plot.cal
expect share/kurvex/samples/sample-plot.md
[ -x "$prefix/bin/kurvex" ] || { echo "bin/kurvex is not executable"; failed=1; }

desktop="$prefix/share/applications/kurvex.desktop"
if [ -f "$desktop" ]; then
    for line in 'Type=Application' 'Name=Kurvex' 'Exec=kurvex %f' 'Icon=kurvex' 'Terminal=false' \
        'Categories=Science;Education;Graphics;' \
        'MimeType=image/bmp;image/jpeg;image/png;image/tiff;image/gif;image/webp;application/pdf;'; do
        grep -qxF "$line" "$desktop" || { echo "desktop entry lacks: $line"; failed=1; }
    done
    grep -q '^Comment=.' "$desktop" || { echo "desktop entry lacks a Comment"; failed=1; }
fi

icon="$prefix/share/icons/hicolor/48x48/apps/kurvex.png"
if [ -f "$icon" ] && [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "the icon is not a PNG file"
    failed=1
elif [ -f "$icon" ] && [ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')" != "0 0 0 48 0 0 0 48" ]; then
    echo "the icon is not 48 x 48 pixels"
    failed=1
fi

[ "$failed" -eq 0 ] && echo "installed layout is complete"
exit "$failed"
