#!/usr/bin/env bash
# Installs the Debian packages Kurvex needs to build, run and test. Packages already present are
# skipped, so running it again is cheap.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-image-formats-plugins libjpeg62-turbo-dev libpoppler-qt6-dev libxlsxwriter-dev
  libzip-dev
  # Translations: lupdate and lrelease for the catalogues, and the toolkit's own catalogues.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # Find Axes reads tick labels with the OCR engine and its English model.
  libtesseract-dev tesseract-ocr-eng
  fonts-dejavu-core python3
  xvfb xauth openbox xdotool x11-utils imagemagick poppler-utils libjpeg-turbo-progs unzip
  # The GUI monkey: its ping of the program's window, and the stacks it saves of a hung program.
  libx11-dev gdb
  # Real clients for the exports: tst_libreofficeexport converts them with LibreOffice headless.
  libreoffice-calc-nogui libreoffice-writer-nogui
  # The Debian package: CPack finds the program with file and its libraries with dpkg-shlibdeps;
  # its metadata are checked with appstreamcli, desktop-file-validate and lintian.
  dpkg-dev file appstream desktop-file-utils shared-mime-info lintian man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
