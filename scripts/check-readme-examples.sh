#!/usr/bin/env bash
# Runs every command the README prints after "Example:" with the built programs,
# in a scratch folder with its own data directory, and fails when one fails.
# Usage: scripts/check-readme-examples.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: check-readme-examples.sh BUILD_DIR}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# In a sanitizer build: leaks of system libraries' caches are not the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan-suppressions.txt}"
declare -A programs=(
  [cubesiege]="$build/src/app/cubesiege"
  [cubesiege-headless]="$build/src/app/cubesiege-headless"
  [cubesiege-levels]="$build/tools/cubesiege-levels"
  [cubesiege-import]="$build/tools/cubesiege-import"
)
count=0
while IFS= read -r example; do
  read -r -a words <<<"$example"
  program="${programs[${words[0]}]:-}"
  if [[ -z "$program" ]]; then
    echo "README example names an unknown program: $example" >&2
    exit 1
  fi
  echo "README example: $example"
  if ! (cd "$scratch" && "$program" "${words[@]:1}" >"$scratch/out.txt" 2>&1); then
    echo "README example failed: $example" >&2
    tail -20 "$scratch/out.txt" >&2
    exit 1
  fi
  count=$((count + 1))
done < <(grep -oE 'Example: `[^`]+`' "$root/README.md" | sed -E 's/^Example: `(.*)`$/\1/')
if [[ $count -eq 0 ]]; then
  echo "README prints no example" >&2
  exit 1
fi
echo "$count README examples ran"
