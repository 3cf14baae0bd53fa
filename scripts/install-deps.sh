#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: only missing packages are installed; root runs apt-get directly, others through sudo.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config clang libclang-rt-14-dev
  qt6-base-dev libqt6opengl6-dev
  libopenscenegraph-dev
  libgl-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libopenal-dev libopenal1 libsndfile1-dev
  libsdl2-dev
  libxrandr-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils
  xserver-xorg-core xserver-xorg-video-dummy
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  run() { sudo "$@"; }
fi
export DEBIAN_FRONTEND=noninteractive
run apt-get update -qq
run apt-get install -y -qq --no-install-recommends "${missing[@]}"
