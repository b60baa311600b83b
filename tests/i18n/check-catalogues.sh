#!/usr/bin/env bash
# Fails when a user-visible text of the sources is missing from a catalogue under translations/ or
# its translation is unfinished or empty. lupdate reads the sources into copies of the catalogues,
# so a text added to the sources since the last update shows up here as unfinished.
# Usage: check-catalogues.sh LUPDATE SOURCE_DIR
set -euo pipefail

lupdate=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

catalogues=("$source_dir"/translations/kurvex_*.ts)
[ -e "${catalogues[0]}" ] || { echo "No catalogues in $source_dir/translations"; exit 1; }
copies=()
for catalogue in "${catalogues[@]}"; do
  cp "$catalogue" "$scratch/"
  copies+=("$scratch/$(basename "$catalogue")")
done
"$lupdate" -silent -locations none -no-obsolete "$source_dir/src" -ts "${copies[@]}"

status=0
for copy in "${copies[@]}"; do
  # lupdate writes each source on one line and opens each translation on the next.
  faults=$(awk '
    /<name>/ { context = $0; gsub(/ *<\/?name>/, "", context) }
    /<source>/ {
      source = $0
      gsub(/^ *<source>|<\/source>$/, "", source)
      gsub(/&lt;/, "<", source); gsub(/&gt;/, ">", source); gsub(/&quot;/, "\"", source)
      gsub(/&apos;/, "'"'"'", source); gsub(/&amp;/, "\\&", source)
    }
    /<translation type="unfinished"/ || /<translation><\/translation>/ || /<translation\/>/ ||
    /<numerusform><\/numerusform>/ || /<numerusform\/>/ { print "  " context ": " source }
  ' "$copy" | sort -u)
  if [ -n "$faults" ]; then
    echo "$(basename "$copy"): texts missing or unfinished:"
    echo "$faults"
    status=1
  fi
done
[ $status -eq 0 ] && echo "All catalogues are complete: ${catalogues[*]##*/}"
exit $status
