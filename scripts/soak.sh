#!/usr/bin/env bash
# Plays levels on autoplay under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (the build-sanitize/ build), many seeds in parallel,
# each play until the level is won or lost, in a data directory of its own. Reports
# the plays, crashes, sanitizer reports and stuck boards (a play still running at the
# one-hour cap), and keeps the output of every failing play in build-sanitize/soak/.
# Exits 1 when any play failed. FIRST is the first play's number (its seed), so a
# long soak can be run in parts with no seed played twice.
# Usage: scripts/soak.sh [PLAYS [JOBS [FIRST]]]   (default 36 plays, one job per
# processor, from play 0)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
plays="${1:-36}"
jobs="${2:-$(nproc)}"
first="${3:-0}"
if ! [[ "$plays" =~ ^[0-9]+$ && "$plays" -gt 0 && "$jobs" =~ ^[0-9]+$ && "$jobs" -gt 0 &&
  "$first" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/soak.sh [PLAYS [JOBS [FIRST]]]" >&2
  exit 2
fi

CS_SANITIZE=1 "$root/scripts/build.sh" cubesiege >/dev/null
game="$root/build-sanitize/src/app/cubesiege"
kept="$root/build-sanitize/soak"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
rm -rf "$kept"
mkdir -p "$kept"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export GAME="$game" SCRATCH="$scratch" KEPT="$kept"

# One play: level 1..30 in turn, the play's number as its seed. Prints one word.
play() {
  local n="$1" level=$(( $1 % 30 + 1 )) dir="$SCRATCH/$1" status=0
  mkdir -p "$dir"
  "$GAME" --headless --level "$level" --seed "$n" --autoplay --until-end --data-dir "$dir/data" \
    >"$dir/out" 2>"$dir/err" || status=$?
  local verdict=ok
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/err"; then
    verdict=report
  elif [[ $status -ne 0 ]]; then
    verdict=crash
  elif grep -q 'result=running' "$dir/out"; then
    verdict=stuck
  fi
  if [[ $verdict != ok ]]; then
    cp "$dir/out" "$KEPT/play-$n-level-$level.out"
    cp "$dir/err" "$KEPT/play-$n-level-$level.err"
  fi
  rm -rf "$dir"
  echo "$verdict"
}
export -f play

seq "$first" $((first + plays - 1)) | xargs -P "$jobs" -I{} bash -c 'play {}' >"$scratch/verdicts"
count() { grep -cx "$1" "$scratch/verdicts" || true; }
runs=$(wc -l <"$scratch/verdicts")
crashes=$(count crash)
reports=$(count report)
stuck=$(count stuck)
echo "soak: runs=$runs crashes=$crashes sanitizer_reports=$reports stuck_boards=$stuck"
if [[ $((crashes + reports + stuck)) -gt 0 ]]; then
  echo "soak: the failing plays' output is in $kept/" >&2
  exit 1
fi
