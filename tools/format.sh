#!/usr/bin/env bash
# Formats the project's C++ sources with .clang-format, or only checks them.
#
#   tools/format.sh [--check] [PATH...]    PATH: files or folders (default: src tests bench fuzz tools)
#
# With --check nothing is written; every file that would change is named and the exit
# code is 1. Only files git tracks or would track are touched, never build output.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
(($#)) || set -- src tests bench fuzz tools

# Releases of clang-format lay the same options out differently; the style was tuned with 14.
CLANG_FORMAT=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [[ -z $CLANG_FORMAT ]]; then
  echo "clang-format is missing; ./setup.sh installs it" >&2
  exit 2
fi

files=()
while IFS= read -r -d '' f; do
  # A file deleted but not yet committed is left out.
  if [[ -f $f ]]; then files+=("$f"); fi
done < <(git ls-files -z --cached --others --exclude-standard -- "$@" | grep -zE '\.(cpp|h)$' || true)
((${#files[@]})) || exit 0
if ((check)); then
  report=$("$CLANG_FORMAT" --dry-run --Werror "${files[@]}" 2>&1) && exit 0
  # One line per file instead of every differing line; anything else (a broken style file) as it came.
  names=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error:' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' || true)
  echo "${names:-$report}" >&2
  echo "tools/format.sh formats them." >&2
  exit 1
fi
"$CLANG_FORMAT" -i "${files[@]}"
