#!/usr/bin/env bash
# cubesiege-headless plays exactly as cubesiege --headless (the same dump for the
# same seed), loads none of the window libraries, and hands a screenshot run over
# to the cubesiege beside it.
# Usage: scripts/check-headless-binary.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?usage: check-headless-binary.sh BUILD_DIR}" && pwd)"
full="$build/src/app/cubesiege"
small="$build/src/app/cubesiege-headless"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run() {
  "$1" --headless --level 2 --seed 7 --autoplay --until-end --data-dir "$scratch/data-$2" \
    --dump "$scratch/$2.json" >"$scratch/$2.out"
}
run "$full" full
run "$small" small
if ! cmp -s "$scratch/full.json" "$scratch/small.json" ||
  ! cmp -s "$scratch/full.out" "$scratch/small.out"; then
  echo "cubesiege-headless plays differently from cubesiege --headless" >&2
  diff "$scratch/full.out" "$scratch/small.out" >&2 || true
  exit 1
fi
if ldd "$small" | grep -qiE 'libSDL2|librsvg|libcairo|libfontconfig'; then
  echo "cubesiege-headless links window libraries:" >&2
  ldd "$small" | grep -iE 'libSDL2|librsvg|libcairo|libfontconfig' >&2
  exit 1
fi
"$small" --screenshot "$scratch/shot.png" --level 1 --frames 5 --data-dir "$scratch/data-shot" \
  >"$scratch/shot.out"
if [[ ! -s "$scratch/shot.png" ]]; then
  echo "cubesiege-headless did not hand the screenshot over to cubesiege" >&2
  cat "$scratch/shot.out" >&2
  exit 1
fi
echo "cubesiege-headless: same play, no window libraries, screenshots handed over"
