#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
# Arguments name targets to build (all when none).
# CS_SANITIZE=1 builds with ASan+UBSan into build-sanitize/ instead; CS_FUZZ=1
# builds the libFuzzer targets (clang, ASan+UBSan) into build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-deps.sh"

build_dir="$root/build"
extra=()
configure_env=()
if [[ "${CS_FUZZ:-0}" == "1" ]]; then
  build_dir="$root/build-fuzz"
  extra+=(-DCS_FUZZ=ON)
  configure_env=(CC=clang CXX=clang++)
elif [[ "${CS_SANITIZE:-0}" == "1" ]]; then
  build_dir="$root/build-sanitize"
  extra+=(-DCS_SANITIZE=ON)
fi
if [[ "${CI:-}" == "true" ]]; then
  extra+=(-DCS_WERROR=ON)
fi

if [[ ! -f "$build_dir/build.ninja" ]]; then
  env "${configure_env[@]}" cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
elif [[ ${#extra[@]} -gt 0 ]]; then
  cmake "$build_dir" "${extra[@]}" >/dev/null
fi
if [[ $# -gt 0 ]]; then
  cmake --build "$build_dir" -j"$(nproc)" --target "$@"
else
  cmake --build "$build_dir" -j"$(nproc)"
fi
