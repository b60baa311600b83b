#!/usr/bin/env bash
# Checks the Debian package as a user gets it: its metadata are valid and lintian finds no error;
# it installs with apt-get, registers the calibration file type, and the installed program opens the
# installed sample calibration on a virtual X display and closes cleanly; then it is removed again,
# with whatever it pulled in, so the machine is left as it was. Needs root (or sudo) for apt-get.
#   check-package.sh PACKAGE.deb
set -euo pipefail
deb="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/lib/virtual-display.sh
source "$here/../../scripts/lib/virtual-display.sh"
# shellcheck source=SCRIPTDIR/../install/pdf-opens.sh
source "$here/../install/pdf-opens.sh"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
work="$(mktemp -d)"
installed_by_us=0
pulled_in=()

step() { echo "[$(date +%T)] $*"; }

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

installed_packages() {
    dpkg-query -W -f='${Status} ${Package}\n' | awk '$3 == "installed" { print $4 }' | sort
}

remove_package() {
    step "removing the package"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kurvex
    if [ ${#pulled_in[@]} -gt 0 ]; then
        echo "removing what it pulled in: ${pulled_in[*]}"
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${pulled_in[@]}"
    fi
    installed_by_us=0
}

cleanup() {
    stop_program
    stop_virtual_display
    [ "$installed_by_us" -eq 0 ] || remove_package || true
    rm -rf "$work"
}
trap cleanup EXIT
# A check stopped from outside still removes the package.
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAILED: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "Visible windows:" >&2
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null || true)'" >&2
        done
    fi
    if [ -s "$work/program.log" ]; then
        echo "Program output:" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

step "checking the package's metadata"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
dpkg-deb --extract "$deb" "$work/tree"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/org.kurvex.kurvex.metainfo.xml" ||
    fail "the AppStream metadata are not valid"
desktop-file-validate "$work/tree/usr/share/applications/kurvex.desktop" ||
    fail "the desktop entry is not valid"
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
# The PDF renderer is needed by the PDF reader module only, which the program loads on demand.
for library in libqt6widgets6 libqt6core6 libc6 libpoppler-qt6 libtesseract; do
    grep -q "$library" <<<"$depends" || fail "dpkg-shlibdeps did not find $library"
done
find "$work/tree/usr/lib" -path '*/kurvex/kurvex_pdf.so' | grep -q . ||
    fail "the package lacks the PDF reader module kurvex/kurvex_pdf.so"
find "$work/tree/usr/lib" -path '*/kurvex/kurvex_ocr.so' | grep -q . ||
    fail "the package lacks the OCR module kurvex/kurvex_ocr.so"

step "lintian"
# Errors fail; warnings and notes are shown for the record.
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

if is_installed kurvex; then
    fail "a kurvex package is installed already; this check installs and removes its own, so" \
        "remove that one first (apt-get remove kurvex)"
fi

step "installing $deb"
installed_packages >"$work/before"
installed_by_us=1
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" ||
    fail "apt-get install failed"
installed_packages >"$work/after"
mapfile -t pulled_in < <(comm -13 "$work/before" "$work/after" | grep -vx kurvex || true)
[ ${#pulled_in[@]} -eq 0 ] || echo "it pulled in: ${pulled_in[*]}"
[ -x /usr/bin/kurvex ] || fail "/usr/bin/kurvex is not installed"
grep -q '^application/x-kurvex-calibration:\*\.cal$' /usr/share/mime/globs ||
    fail "the calibration file type is not in the MIME database after installing"
# Slim container images tell dpkg to leave manual pages out.
if grep -qs '^path-exclude[= ]*/usr/share/man/' /etc/dpkg/dpkg.cfg.d/*; then
    echo "dpkg leaves manual pages out on this machine: not looking for kurvex(1)"
else
    man -w kurvex >/dev/null || fail "man does not find the kurvex manual page"
fi

step "starting the installed program with the installed sample"
sample=/usr/share/kurvex/samples/sample-plot.cal
start_virtual_display "$work" 1280x1024 || fail "no virtual display"
start_program /usr/bin/kurvex "$work/home" "$work/program.log" "$sample"
program_running() {
    [ -r "/proc/$PROGRAM_PID/stat" ] &&
        ! grep -q '^[0-9]* (.*) Z' "/proc/$PROGRAM_PID/stat" 2>/dev/null
}
main_window() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Kurvex$' 2>/dev/null
}
wait_until 60 main_window >/dev/null || fail "no Kurvex window within 60 s"
main="$(main_window | head -n1)"
echo "main window $main"
# The sample opens in the main window and the zoom window; a message box would mean it did not.
sleep 3
program_running || fail "the program ended after its window appeared"
while read -r id; do
    title="$(xdotool getwindowname "$id" 2>/dev/null)" || continue
    echo "window $id '$title'"
    case "$title" in
    Kurvex | Zoom*) ;;
    *) fail "an unexpected window '$title' appeared while opening the sample" ;;
    esac
done < <(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null)

step "closing the window"
timeout 30 xdotool windowactivate --sync "$main" >/dev/null 2>&1 ||
    fail "cannot activate the window"
xdotool key --clearmodifiers alt+F4
program_ended() { ! program_running; }
wait_until 30 program_ended || fail "the program still runs 30 s after its window was closed"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -qF "$sample" "$work/home/.config/Kurvex/Kurvex.conf" ||
    fail "the sample is not among the recent files: it did not open"

step "opening a PDF with the installed program"
check_pdf_opens /usr/bin/kurvex "$work" || fail "the installed program does not open a PDF"
stop_virtual_display

remove_package
is_installed kurvex && fail "kurvex is still installed after apt-get remove"
[ ! -e /usr/bin/kurvex ] || fail "/usr/bin/kurvex is left after removing the package"
! grep -q 'application/x-kurvex-calibration' /usr/share/mime/globs ||
    fail "the calibration file type is left in the MIME database after removing the package"
installed_packages >"$work/end"
cmp -s "$work/before" "$work/end" || {
    diff "$work/before" "$work/end" || true
    fail "the installed packages differ from those before the check"
}
echo "PASSED: the package installs, runs the sample and removes cleanly"
