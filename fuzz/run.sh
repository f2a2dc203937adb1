#!/usr/bin/env bash
# Coverage-guided fuzzing of the parsers in the sanitizer build.
#
#   fuzz/run.sh [SECONDS [TARGET...]]    SECONDS per target (30), TARGET e.g. orderfile
#
# Sets up and builds build-asan first. Each target starts from its seeds in
# fuzz/corpus/TARGET/ and from what earlier runs found (build-asan/fuzz/corpus/TARGET/).
# A crash, hang, leak or sanitizer report fails the run once every target has run; the
# input that caused it is kept in build-asan/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
if (($# > 0)); then shift; fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

export LYR_SANITIZE=1 BUILD_DIR=${BUILD_DIR:-build-asan}
./setup.sh
source .ci/sanitizer-options.sh
export QT_QPA_PLATFORM=offscreen

out=$BUILD_DIR/fuzz
mkdir -p "$out/artifacts"
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target"
  log=$out/$target.log
  echo "Fuzzing $target for ${seconds} s"
  # New inputs go to the first folder, so the committed seeds stay as they are.
  if "$out/lyr_fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
      "$out/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^(Done|stat::peak_rss_mb)' "$log" || true
  else
    # The other targets still run, so that one finding does not hide another.
    grep -v -E '^#[0-9]' "$log" | tail -n 60 || true
    echo "Fuzzing $target found a fault; the full log is $log" >&2
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "Faults found by: ${failed[*]}" >&2
  exit 1
fi
