#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tarvola need, and only
# those that are missing (so a second run costs nothing). Root runs apt-get directly; anyone
# else goes through sudo.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxcb1-dev                         # the start-up probe, an X client
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev                          # the start-up harness waits for the map event
  # fonts: metric-compatible faces for the window's Arial and MS Sans Serif, a serif for the
  # clock and a monospace for the stopwatch
  fonts-liberation fonts-dejavu-core fontconfig
  # Qt's X11 platform plugin at run time
  libxcb-cursor0 libxkbcommon-x11-0
  # the real-X-server tests: a server, a window manager, an input tool, window queries
  xvfb xauth openbox xdotool x11-utils imagemagick
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    clang libclang-rt-14-dev clang-tidy # the fuzz targets and the bugprone checks
    desktop-file-utils appstream        # validation of the desktop entry and metainfo
    python3 python3-pyatspi at-spi2-core dbus-x11  # accessibility through the AT-SPI bus
    x11-xkb-utils                       # setxkbmap: a Russian layout for typing in the X tests
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
