#!/usr/bin/env bash
# Shared set-up of ./test.sh and ./run.sh: install missing Debian packages,
# configure and build. Quick when everything is present.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev qt6-svg-dev libqt6opengl6-dev
  libzip-dev libssl-dev openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n
  python3 python3-aiosmtpd
  fonts-dejavu-core zip unzip
  poppler-utils
  xvfb xauth xdotool x11-utils
  ccache
  # the Debian package and its checks (tools/check-package.sh)
  dpkg-dev file lintian desktop-file-utils appstream man-db
  # the layout check of the sources (tools/format.sh)
  clang-format-14
)
CONFIGURE_OPTIONS=()
# Several checkouts of the project (and the sanitizer build) share compiled objects.
CONFIGURE_OPTIONS+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# Objects carry debugging information, which would otherwise tie them to one build folder.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# The sanitizer and fuzzing build (LYR_SANITIZE=1 with its own BUILD_DIR, see .ci/run):
# clang with its sanitizer and libFuzzer runtimes, and the symbolizer for readable reports.
if [[ ${LYR_SANITIZE:-} == 1 ]]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev llvm-14)
  CONFIGURE_OPTIONS+=(-DCMAKE_CXX_COMPILER=clang++-14 -DLYR_SANITIZE=ON -DLYR_BUILD_FUZZ=ON -DLYR_BUILD_BENCH=OFF)
fi

install_packages() {
  (($#)) || return 0
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "Installing: $*"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "$@"
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The interchange tests read our files back with an independent EDIFACT parser (npm "edifact");
# a node from elsewhere on PATH will do, otherwise Debian's.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi
install_packages "${missing[@]}"

if [[ ! -d tests/edifact/node_modules ]]; then
  npm ci --prefix tests/edifact --no-audit --no-fund
fi

BUILD_DIR=${BUILD_DIR:-build}
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIGURE_OPTIONS[@]}"
fi
cmake --build "$BUILD_DIR" -j2
