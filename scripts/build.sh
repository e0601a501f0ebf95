#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
# Arguments name targets to build (all when none).
# CS_SANITIZE=1 builds with ASan+UBSan into build-sanitize/ instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-deps.sh"

build_dir="$root/build"
extra=()
if [[ "${CS_SANITIZE:-0}" == "1" ]]; then
  build_dir="$root/build-sanitize"
  extra+=(-DCS_SANITIZE=ON)
fi
if [[ "${CI:-}" == "true" ]]; then
  extra+=(-DCS_WERROR=ON)
fi

if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
elif [[ ${#extra[@]} -gt 0 ]]; then
  cmake "$build_dir" "${extra[@]}" >/dev/null
fi
if [[ $# -gt 0 ]]; then
  cmake --build "$build_dir" -j"$(nproc)" --target "$@"
else
  cmake --build "$build_dir" -j"$(nproc)"
fi
