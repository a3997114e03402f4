#!/usr/bin/env bash
# Installs the Debian packages needed to build and test Brackwell, only those missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqscintilla2-qt6-dev
  libcli11-dev
  # setup codes are compressed with zlib, in the programs for Linux and Windows
  zlib1g-dev libz-mingw-w64-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  xvfb xauth
  # packaging: the Debian package, its icon, manual page and desktop checks,
  # and Debian's own checker of packages
  dpkg-dev file librsvg2-bin groff-base man-db desktop-file-utils appstream lintian
  # the command line for Windows, tested under Wine
  g++-mingw-w64-x86-64-posix wine64
  # the web page: the core built with Emscripten, tested in headless Chromium
  # and Firefox ESR (driven over WebDriver BiDi by puppeteer-core from npm)
  emscripten chromium firefox-esr
)

# The page's tools: Node.js and npm, from Debian when the machine has none (a
# Node.js installed otherwise brings its own npm, which Debian's would clash with).
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
