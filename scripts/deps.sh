#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only the missing ones).
set -euo pipefail
PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev nlohmann-json3-dev
          libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          xvfb xauth imagemagick xdotool clang libclang-rt-14-dev python3 nodejs)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
