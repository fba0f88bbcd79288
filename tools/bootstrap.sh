#!/usr/bin/env bash
# Installs every Debian package Gigsmith needs to build, run and test.
# Packages already present are skipped; run as root or with sudo available.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config git
  # engine and rendering
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # data formats
  libpugixml-dev nlohmann-json3-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the formatting check of the CI (tools/check_format.sh)
  clang-format
  # fuzzing (a clang build of its own, with libFuzzer and the sanitizer runtimes)
  clang libclang-rt-14-dev
  # music and sound generation
  fluidsynth libfluidsynth-dev timgm6mb-soundfont libvorbis-dev libogg-dev sox vorbis-tools
  # fonts and interface glyphs
  fonts-noto-core bootstrap-icons
  # windowed runs without a display, and a window manager for the fullscreen test
  xvfb xauth openbox
  # the launcher's and the metainfo's validators
  desktop-file-utils appstream
  # the package test's fresh Debian root (tests/install/deb_chroot.sh)
  debootstrap
)

# npm fetches the pinned icon set; a machine with Node.js from elsewhere already has it,
# and Debian's npm conflicts with such a Node.js, so only ask for it when it is absent.
if ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(npm)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "bootstrap: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "bootstrap: missing packages (${missing[*]}) and not root; install them or run as root" >&2
    exit 1
  fi
fi

echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -qq; then
  echo "bootstrap: apt-get update failed; check the network or the apt sources" >&2
  exit 1
fi
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "bootstrap: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
echo "bootstrap: done"
