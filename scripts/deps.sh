#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and the tests need
# and the machine does not have yet, and any further packages named as arguments (so
# scripts/fuzz.sh adds clang).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  wamerican scowl wordnet-base
  xvfb xauth openbox xdotool poppler-utils desktop-file-utils shared-mime-info
  dbus at-spi2-core python3-pyatspi x11-utils
  ghostscript
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
