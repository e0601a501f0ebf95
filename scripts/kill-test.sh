#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, a save included, KILLS times in
# all, and after each kill checks that the save and the preferences are the old or
# the new ones: the next start reads them without calling them damaged or
# unreadable, keeps nothing aside, and removes the temporary file a killed write
# left. Plays run in CHAINS data directories side by side. Exits 1 on the first
# failed check, with the output of that start.
# Usage: scripts/kill-test.sh [KILLS [CHAINS]]   (default 1000 kills, 4 chains)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${1:-1000}"
chains="${2:-4}"
if ! [[ "$kills" =~ ^[0-9]+$ && "$kills" -gt 0 && "$chains" =~ ^[0-9]+$ && "$chains" -gt 0 ]]; then
  echo "usage: scripts/kill-test.sh [KILLS [CHAINS]]" >&2
  exit 2
fi
"$root/scripts/build.sh" cubesiege >/dev/null
export GAME="$root/build/src/app/cubesiege"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SCRATCH="$scratch"

# One chain: KILLS_PER_CHAIN kills in one data directory. Prints one line of counts.
chain() {
  local id="$1" count="$2" data="$SCRATCH/chain-$1" mid_write=0 changed=0 finished=0
  mkdir -p "$data"
  "$GAME" --headless --frames 240 --data-dir "$data" >/dev/null 2>&1
  for ((k = 0; k < count; k++)); do
    cp "$data/AAAA" "$SCRATCH/old-$id"
    # The start-up with the start screen lasts about 240 frames (tens of ms), and
    # the save is written as it quits: kills fall all over it, the end included.
    local frames=$((60 + RANDOM % 240))
    local delay
    delay=$(printf '0.%03d' $((RANDOM % 80)))
    "$GAME" --headless --frames "$frames" --data-dir "$data" >/dev/null 2>&1 &
    local pid=$!
    sleep "$delay"
    if kill -KILL "$pid" 2>/dev/null; then :; else finished=$((finished + 1)); fi
    wait "$pid" 2>/dev/null || true
    [[ -e "$data/AAAA.tmp" || -e "$data/prefs.json.tmp" ]] && mid_write=$((mid_write + 1))
    cmp -s "$data/AAAA" "$SCRATCH/old-$id" || changed=$((changed + 1))
    # The next start: the save and preferences load as they are.
    if ! "$GAME" --headless --frames 1 --data-dir "$data" >"$SCRATCH/check-$id" 2>&1 ||
      grep -qE 'cannot be read|is damaged|error archive' "$data/cubesiege.log" ||
      compgen -G "$data/*.damaged*" >/dev/null || compgen -G "$data/*.unreadable*" >/dev/null ||
      [[ -e "$data/AAAA.tmp" || -e "$data/prefs.json.tmp" ]]; then
      echo "FAILED chain $id kill $k (delay $delay s):"
      grep -E 'error|warning' "$data/cubesiege.log" | head -5
      ls "$data"
      return 1
    fi
  done
  echo "$count $mid_write $changed $finished"
}
export -f chain

per=$(((kills + chains - 1) / chains))
for ((c = 0; c < chains; c++)); do
  n=$per
  ((c == chains - 1)) && n=$((kills - per * (chains - 1)))
  chain "$c" "$n" >"$scratch/result-$c" &
done
status=0
wait || status=1
total=0 mid=0 changed=0 finished=0
for ((c = 0; c < chains; c++)); do
  if grep -q FAILED "$scratch/result-$c"; then
    cat "$scratch/result-$c" >&2
    status=1
    continue
  fi
  read -r a b d e <"$scratch/result-$c"
  total=$((total + a)) mid=$((mid + b)) changed=$((changed + d)) finished=$((finished + e))
done
echo "kill-test: kills=$total killed_mid_write=$mid save_replaced=$changed" \
  "finished_before_the_kill=$finished"
[[ $status -eq 0 ]] || { echo "kill-test: a check failed" >&2; exit 1; }
