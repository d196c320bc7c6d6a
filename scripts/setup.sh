#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# libsdl2-dev gives the gallery its real window; xvfb, xdotool and x11-apps (xwd) run the
# window test on a virtual screen.
packages=(g++ cmake make pkg-config libfreetype-dev fonts-dejavu-core libpng-dev libgtest-dev
          libgmock-dev libbenchmark-dev libsdl2-dev xvfb xdotool x11-apps doxygen)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
