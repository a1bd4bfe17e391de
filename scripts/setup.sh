#!/usr/bin/env bash
# Installs what the project needs from Debian's packages (only what is missing) and configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libgl-dev
  libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev qt6-httpserver-dev qt6-websockets-dev
  libxlsxwriter-dev libminizip-dev libbenchmark-dev qt6-webengine-dev
  xvfb xauth unzip postgresql haproxy poppler-utils fonts-dejavu-core qt6-translations-l10n
  # The Windows routines are cross-compiled and run under Wine in the tests; on amd64 the wine
  # command needs the 64-bit loader beside it.
  g++-mingw-w64-x86-64 wine wine64
  openssl ca-certificates
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
