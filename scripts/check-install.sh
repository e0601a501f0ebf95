#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts the installed program
# headless from there: it must find its resources in the prefix, and the desktop
# entry and the icons must be in place.
# Usage: scripts/check-install.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: check-install.sh BUILD_DIR}"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/cubesiege-install.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/cubesiege share/applications/cubesiege.desktop \
         share/icons/hicolor/scalable/apps/cubesiege.svg \
         share/cubesiege/assets/Data/ExcelData/GameExcelInfo.json \
         share/cubesiege/assets/Data/LevelData/Level30.json \
         share/cubesiege/assets/Textures/UI/AppIcon.svg; do
  [[ -e "$prefix/$f" ]] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/cubesiege.png"
  [[ -s "$png" ]] || fail "missing the ${size}px icon"
  # The PNG header holds the width and height (big-endian) at bytes 16 to 23.
  dims="$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')"
  [[ "$dims" == "$(printf '%08x%08x' "$size" "$size")" ]] || fail "the ${size}px icon is $dims"
done
[[ ! -e "$prefix/share/cubesiege/assets/sheets" ]] || fail "the workbooks were installed"
grep -qx 'Exec=cubesiege' "$prefix/share/applications/cubesiege.desktop" || fail "desktop entry"
grep -qx 'Icon=cubesiege' "$prefix/share/applications/cubesiege.desktop" || fail "desktop entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/cubesiege.desktop"
fi

version="$("$prefix/bin/cubesiege" --version)"
[[ "$version" =~ ^cubesiege\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"

# Started from elsewhere, the installed game plays from its own resource tree.
data="$prefix/data"
summary="$(cd / && SDL_VIDEODRIVER=dummy "$prefix/bin/cubesiege" --headless --level 1 --autoplay \
           --seconds 20 --data-dir "$data")"
[[ "$summary" == *"level=1 result="* ]] || fail "the installed game printed '$summary'"
grep -qF "resources: $prefix/share/cubesiege/assets" "$data/cubesiege.log" ||
  fail "the installed game did not read $prefix/share/cubesiege/assets"
echo "check-install: $version installed into a temporary prefix and ran from there"
