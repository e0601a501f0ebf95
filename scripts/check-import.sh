#!/usr/bin/env bash
# Runs cubesiege-import as a designer would: the committed workbooks must rebuild the
# committed configuration asset byte for byte, and a folder without the workbooks must
# fail with status 1 and a message naming the workbook and the sheet.
# Usage: scripts/check-import.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tool="${1:?usage: check-import.sh BUILD_DIR}/tools/cubesiege-import"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

"$tool" "$root/assets/sheets" "$scratch/GameExcelInfo.json"
if ! cmp "$scratch/GameExcelInfo.json" "$root/assets/Data/ExcelData/GameExcelInfo.json"; then
  echo "the committed workbooks no longer give the committed asset:" >&2
  diff "$root/assets/Data/ExcelData/GameExcelInfo.json" "$scratch/GameExcelInfo.json" | head -20 >&2
  exit 1
fi

mkdir "$scratch/empty"
status=0
"$tool" "$scratch/empty" "$scratch/none.json" 2>"$scratch/err.txt" || status=$?
expected="$scratch/empty/Item.xlsx: sheet \"Item\": file not found"
if [[ $status -ne 1 ]] || ! grep -qF "$expected" "$scratch/err.txt" || [[ -e "$scratch/none.json" ]]; then
  echo "a missing workbook should fail with status 1 and '$expected'; got status $status:" >&2
  cat "$scratch/err.txt" >&2
  exit 1
fi
echo "cubesiege-import rebuilds the committed asset; a missing workbook fails as it should"
