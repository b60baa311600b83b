# shellcheck shell=bash
# A check shared by the install and package checks: the installed program opens a PDF, which
# needs its PDF reader module in the private library folder. Source this file after
# scripts/lib/virtual-display.sh, with a virtual display started.

# Writes a one-page PDF with a blue box to `path`, with a correct cross-reference table.
write_one_page_pdf() {
    local path="$1" body="" offsets=() object
    local objects=(
        '<< /Type /Catalog /Pages 2 0 R >>'
        '<< /Type /Pages /Kids [3 0 R] /Count 1 >>'
        '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>'
        $'<< /Length 26 >>\nstream\n0 0 1 rg 20 20 160 60 re f\nendstream'
    )
    body=$'%PDF-1.4\n'
    for object in "${!objects[@]}"; do
        offsets+=("${#body}")
        body+="$((object + 1)) 0 obj"$'\n'"${objects[$object]}"$'\nendobj\n'
    done
    local xref="${#body}"
    body+="xref"$'\n'"0 5"$'\n'"0000000000 65535 f "$'\n'
    for object in "${offsets[@]}"; do
        body+="$(printf '%010d 00000 n ' "$object")"$'\n'
    done
    body+="trailer"$'\n'"<< /Size 5 /Root 1 0 R >>"$'\n'"startxref"$'\n'"$xref"$'\n'"%%EOF"$'\n'
    printf '%s' "$body" >"$path"
}

# The page chooser of the program started last, once it is shown.
pdf_page_chooser() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Open PDF Page' 2>/dev/null
}

# Starts `program` with a one-page PDF and waits for its page chooser; a message box instead (the
# PDF reader module not found) or no window fails. Ends the program. Returns 1 on failure, with
# the reason on the standard error output.
check_pdf_opens() {
    local program="$1" workdir="$2" pdf="$2/one-page.pdf" id title found=""
    write_one_page_pdf "$pdf"
    start_program "$program" "$workdir/pdf-home" "$workdir/pdf-program.log" "$pdf"
    if wait_until 60 pdf_page_chooser >/dev/null; then
        found=1
    fi
    while read -r id; do
        title="$(xdotool getwindowname "$id" 2>/dev/null)" || continue
        case "$title" in
        Kurvex | Zoom* | "Open PDF Page - one-page.pdf") ;;
        *)
            echo "an unexpected window '$title' appeared while opening a PDF" >&2
            found=""
            ;;
        esac
    done < <(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null)
    stop_program
    if [ -z "$found" ]; then
        echo "the installed program did not offer the PDF's page; its output:" >&2
        cat "$workdir/pdf-program.log" >&2
        return 1
    fi
    echo "the installed program opens a PDF"
}
