#!/usr/bin/env bash
# Set up, build and run the program on a writable copy of the demo base directory.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh >&2
RUN_DIR=${LYR_RUN_DIR:-${TMPDIR:-/tmp}/lyrorder-demo}
# Files the user changed in the copy stay; newer demo files replace older ones.
mkdir -p "$RUN_DIR"
cp -a -u demo/. "$RUN_DIR"/
BIN="${BUILD_DIR:-build}/src/cli/lyrorder-cli"
if (($# == 0)); then
  exec "$BIN" help
fi
cd "$RUN_DIR"
exec "$OLDPWD/$BIN" "$@"
