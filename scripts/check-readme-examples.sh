#!/usr/bin/env bash
# Runs every command the README prints after "Example:" with the built programs,
# in a scratch folder with its own data directory, and fails when one fails. An
# example may start with VAR=value settings for its environment; a path under
# tests/ reads as from the source folder. An example that plays a --script with a
# --dump must leave the dump and one file per dump line of the script.
# Usage: scripts/check-readme-examples.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: check-readme-examples.sh BUILD_DIR}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ln -s "$root/tests" "$scratch/tests"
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
  settings=()
  while [[ ${#words[@]} -gt 0 && "${words[0]}" =~ ^[A-Z_][A-Z0-9_]*= ]]; do
    settings+=("${words[0]}")
    words=("${words[@]:1}")
  done
  program="${programs[${words[0]:-}]:-}"
  if [[ -z "$program" ]]; then
    echo "README example names an unknown program: $example" >&2
    exit 1
  fi
  echo "README example: $example"
  if ! (cd "$scratch" && env "${settings[@]}" "$program" "${words[@]:1}" >"$scratch/out.txt" 2>&1); then
    echo "README example failed: $example" >&2
    tail -20 "$scratch/out.txt" >&2
    exit 1
  fi
  script="" dump=""
  for ((i = 1; i + 1 < ${#words[@]}; i++)); do
    case "${words[i]}" in
      --script) script="${words[i + 1]}" ;;
      --dump) dump="${words[i + 1]}" ;;
    esac
  done
  if [[ -n "$dump" && -n "$script" ]]; then
    expected=("$dump")
    while read -r name; do
      expected+=("${dump%.*}.$name.${dump##*.}")
    done < <(sed -nE 's/^[[:space:]]*at[[:space:]]+[0-9.]+[[:space:]]+dump[[:space:]]+([A-Za-z0-9_-]+).*/\1/p' \
               "$scratch/$script")
    for file in "${expected[@]}"; do
      if [[ ! -s "$scratch/$file" ]]; then
        echo "README example wrote no $file: $example" >&2
        tail -20 "$scratch/out.txt" >&2
        exit 1
      fi
    done
    echo "  wrote ${#expected[@]} dumps"
  fi
  count=$((count + 1))
done < <(grep -oE 'Example: `[^`]+`' "$root/README.md" | sed -E 's/^Example: `(.*)`$/\1/')
if [[ $count -eq 0 ]]; then
  echo "README prints no example" >&2
  exit 1
fi
echo "$count README examples ran"
