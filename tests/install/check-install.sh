#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that everything a desktop needs is
# in place: the program with its manual beside it, the desktop entry, the icons in the hicolor
# theme, the AppStream metadata, the calibration file's MIME type, the manual page, the package's
# documentation and the samples; and that the installed program finds its PDF reader module in the
# private library folder and opens a PDF with it, on a virtual X display.
#   check-install.sh BUILD_DIR
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/lib/virtual-display.sh
source "$here/../../scripts/lib/virtual-display.sh"
# shellcheck source=SCRIPTDIR/pdf-opens.sh
source "$here/pdf-opens.sh"
prefix="$(mktemp -d)"
work="$(mktemp -d)"
trap 'stop_program; stop_virtual_display; rm -rf "$prefix" "$work"' EXIT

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
expect share/kurvex/kurvex_help_de.html
expect share/kurvex/kurvex_help_fr.html
expect share/kurvex/kurvex_help_extract.png
expect share/kurvex/kurvex_help_dashes_markers.png
expect share/kurvex/kurvex_help_curves.png
expect share/applications/kurvex.desktop
expect share/icons/hicolor/48x48/apps/kurvex.png
expect share/kurvex/samples/sample-plot.jpg
expect share/kurvex/samples/sample-plot.cal
expect share/kurvex/samples/sample-plot.md
expect share/metainfo/org.kurvex.kurvex.metainfo.xml
expect share/mime/packages/kurvex.xml
expect share/man/man1/kurvex.1.gz
expect share/doc/kurvex/copyright
expect share/doc/kurvex/changelog.gz
for kind in apps/kurvex mimetypes/application-x-kurvex-calibration; do
    expect "share/icons/hicolor/scalable/$kind.svg"
done
[ -x "$prefix/bin/kurvex" ] || { echo "bin/kurvex is not executable"; failed=1; }
# The library folder's name depends on the system (lib, lib64, lib/<multiarch>).
pdf_module="$(find "$prefix" -path "$prefix/lib*/kurvex/kurvex_pdf.so" | head -n1)"
[ -n "$pdf_module" ] || {
    echo "missing after installing: the PDF reader module lib*/kurvex/kurvex_pdf.so"
    failed=1
}
find "$prefix" -path "$prefix/lib*/kurvex/kurvex_ocr.so" | grep -q . || {
    echo "missing after installing: the OCR module lib*/kurvex/kurvex_ocr.so"
    failed=1
}
if [ -x "$prefix/bin/kurvex" ] && [ -n "$pdf_module" ]; then
    if start_virtual_display "$work"; then
        check_pdf_opens "$prefix/bin/kurvex" "$work" || failed=1
        stop_virtual_display
    else
        echo "no virtual display to open a PDF on"
        failed=1
    fi
fi

desktop="$prefix/share/applications/kurvex.desktop"
mime_types='MimeType=image/bmp;image/jpeg;image/png;image/tiff;image/gif;image/webp;'
mime_types+='application/pdf;application/x-kurvex-calibration;'
if [ -f "$desktop" ]; then
    for line in 'Type=Application' 'Name=Kurvex' 'Exec=kurvex %f' 'Icon=kurvex' 'Terminal=false' \
        'Categories=Science;Education;Graphics;' \
        "$mime_types"; do
        grep -qxF "$line" "$desktop" || { echo "desktop entry lacks: $line"; failed=1; }
    done
    grep -q '^Comment=.' "$desktop" || { echo "desktop entry lacks a Comment"; failed=1; }
fi

# Each icon is a PNG file of the size its folder names.
check_icon() {
    local icon="$prefix/share/icons/hicolor/$2x$2/$1.png" size
    if [ ! -s "$icon" ]; then
        echo "missing after installing: ${icon#"$prefix/"}"
        failed=1
    elif [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        echo "${icon#"$prefix/"} is not a PNG file"
        failed=1
    else
        size="$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')"
        [ "$size" = "0 0 $(($2 / 256)) $(($2 % 256)) 0 0 $(($2 / 256)) $(($2 % 256))" ] || {
            echo "${icon#"$prefix/"} is not $2 x $2 pixels"
            failed=1
        }
    fi
}
for size in 16 32 48 64 128 256; do
    check_icon apps/kurvex "$size"
    check_icon mimetypes/application-x-kurvex-calibration "$size"
done

# The MIME type names the icon installed for it and the file names the program opens.
mime="$prefix/share/mime/packages/kurvex.xml"
if [ -f "$mime" ]; then
    for part in 'type="application/x-kurvex-calibration"' \
        '<icon name="application-x-kurvex-calibration"/>' '<glob pattern="*.cal"/>'; do
        grep -qF "$part" "$mime" || { echo "the MIME type lacks: $part"; failed=1; }
    done
fi

# The manual page and the changelog are whole gzip files; the page describes the command line.
for doc in share/man/man1/kurvex.1.gz share/doc/kurvex/changelog.gz; do
    [ ! -f "$prefix/$doc" ] || gzip -t "$prefix/$doc" || {
        echo "$doc is not a gzip file"
        failed=1
    }
done
if [ -f "$prefix/share/man/man1/kurvex.1.gz" ]; then
    gzip -dc "$prefix/share/man/man1/kurvex.1.gz" | grep -q '^\.TH KURVEX 1 ' ||
        { echo "the manual page has no title line for kurvex(1)"; failed=1; }
fi

[ "$failed" -eq 0 ] && echo "installed layout is complete"
exit "$failed"
