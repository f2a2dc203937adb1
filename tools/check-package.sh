#!/usr/bin/env bash
# Builds the Debian package from the existing build folder and checks what it installs:
# both programs start from an unpacked copy, the menu entry and the AppStream metadata
# validate, the manual pages render, and lintian finds no error.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
[[ -f "$BUILD_DIR/build.ninja" ]] || { echo "Kein Build in $BUILD_DIR: erst ./test.sh oder ./setup.sh" >&2; exit 1; }

fail() { echo "FEHLER: $*" >&2; exit 1; }
# Up to date after ./test.sh: this only confirms it.
cmake --build "$BUILD_DIR" -j2 >/dev/null
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD_DIR/CPackConfig.cmake")
rm -f "$BUILD_DIR"/package/lyrorder_*.deb
log=$(cd "$BUILD_DIR" && cpack -G DEB 2>&1) || { echo "$log" >&2; fail "cpack"; }
deb="$BUILD_DIR/package/lyrorder_${version}_amd64.deb"
[[ -f $deb ]] || fail "Das Paket $deb fehlt."
echo "Paket: $deb"
dpkg-deb --field "$deb" Depends

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

# The programs link their own libraries statically: the system's are found as installed.
for program in lyrorder lyrorder-cli; do
  shown=$("$root/usr/bin/$program" --version) || fail "$program --version"
  [[ $shown == "$program $version" ]] || fail "$program --version sagt \"$shown\""
  echo "$shown"
done
desktop-file-validate "$root/usr/share/applications/de.lyr.lyrorder.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/de.lyr.lyrorder.metainfo.xml"
for size in scalable/apps/lyrorder.svg 256x256/apps/lyrorder.png; do
  [[ -s "$root/usr/share/icons/hicolor/$size" ]] || fail "Symbol $size fehlt"
done
for program in lyrorder lyrorder-cli; do
  page="$root/usr/share/man/man1/$program.1.gz"
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man -l $page"
  [[ -z $warnings ]] || fail "man -l $page: $warnings"
  # The page says what the program's help says.
  MANWIDTH=200 man -l "$page" 2>/dev/null | grep -q -- "--version" || fail "$page ohne --version"
done
# Warnings are shown, errors fail (the warnings kept are listed in the README).
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
# Root gets a remark of lintian's own about that.
grep -v "running with root privileges" <<<"$report" || true
((status == 0)) || fail "lintian meldet Fehler"
echo "Paket geprüft."
