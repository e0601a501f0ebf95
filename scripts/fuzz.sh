#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) into build-fuzz/ and runs one of
# them for SECONDS, starting from its seed corpus in fuzz/corpus/TARGET. New inputs
# go to build-fuzz/corpus/TARGET, a crashing input to build-fuzz/findings/TARGET.
# Exits 0 when the run found nothing, 1 when it found a fault. An input running
# longer than CS_FUZZ_TIMEOUT seconds (default 10) is a fault (a hang); raise it on a
# machine so loaded that a sound input can stall that long.
# Usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: level config save prefs script xlsx)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=(level config save prefs script xlsx)
usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: ${targets[*]})" >&2
  exit 2
}
[[ $# -eq 2 ]] || usage
target="$1"
seconds="$2"
[[ " ${targets[*]} " == *" $target "* ]] || usage
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || usage

# Warnings clang gives and gcc does not are not made errors here (CI sets CI=true).
CI= CS_FUZZ=1 "$root/scripts/build.sh" "fuzz_$target" >/dev/null
build="$root/build-fuzz"
corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
log="$build/fuzz-$target.log"
echo "fuzzing $target for $seconds s (log: $log)"
set +e
(cd "$build" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="${CS_FUZZ_TIMEOUT:-10}" \
  -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
  "$corpus" "$root/fuzz/corpus/$target") >"$log" 2>&1
status=$?
set -e
grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -2 || true
if [[ $status -ne 0 ]]; then
  echo "fuzz_$target found a fault (exit $status); the input is in $findings/" >&2
  grep -E 'ERROR|runtime error|SUMMARY|deadly signal' "$log" | head -5 >&2 || true
  exit 1
fi
echo "fuzz_$target: no finding in $seconds s"
