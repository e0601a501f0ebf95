#!/usr/bin/env bash
# Fails when a file of src/ or tools/ includes a folder that its layer may not use.
# Prints each violation as FILE:LINE: the include, and the rule it breaks.
# Usage: scripts/check-includes.sh [ROOT]   (ROOT defaults to the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

# The one copy of the layer rules: each layer and the folders it may include.
# Layers lower in the list never include higher ones. ads/ sits under ui/ (the
# screens show ads) and guide/ over it (the tutorial's overlay is a screen).
read -r -d '' RULES <<'EOF' || true
engine            engine
platform/headless platform/headless engine
platform/sdl      platform/sdl engine
types             types
util              util engine
config            config types util engine
board             board lane game config types util engine
lane              board lane game config types util engine
game              board lane game config types util engine
ads               ads board lane game config types util engine
ui                ui ads board lane game config types util engine
guide             guide ui ads board lane game config types util engine
scenes            scenes guide ui ads board lane game config types util engine
app               app scenes guide ui ads board lane game config types util engine platform/sdl platform/headless
report            report
tools             tools report app scenes guide ui ads board lane game config types util engine platform/headless platform/sdl
EOF

cd "$root"
# Files in a folder without a layer line are reported too.
grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' src tools |
  awk -v rules="$RULES" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) {
        k = split(lines[i], f, /[[:space:]]+/)
        if (k < 1 || f[1] == "") continue
        allowed[f[1]] = " "
        for (j = 2; j <= k; j++) allowed[f[1]] = allowed[f[1]] f[j] " "
      }
    }
    {
      # FILE:LINE:TEXT
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      split(file, parts, "/")
      if (parts[1] == "tools") layer = "tools"
      else if (parts[2] == "platform") layer = parts[2] "/" parts[3]
      else layer = parts[2]
      if (!(layer in allowed)) {
        if (!(layer in unknown)) {
          print file ": folder has no layer" > "/dev/stderr"
          print "    rule: every folder of src/ needs a line in scripts/check-includes.sh" > "/dev/stderr"
          unknown[layer] = 1; bad++
        }
        next
      }
      path = text
      sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", path)
      sub(/[>"].*$/, "", path)
      if (path ~ /^SDL/ && layer != "platform/sdl") {
        print file ":" line ": " text > "/dev/stderr"
        print "    rule: only platform/sdl includes SDL headers" > "/dev/stderr"
        bad++; next
      }
      if (index(path, "/") == 0) next
      split(path, ip, "/")
      folder = ip[1]
      if (folder == "platform") folder = ip[1] "/" ip[2]
      else if (!(folder in allowed)) next   # a library of the system, not a game folder
      if (index(allowed[layer], " " folder " ") == 0) {
        print file ":" line ": " text > "/dev/stderr"
        print "    rule: " layer " may include only:" allowed[layer] > "/dev/stderr"
        bad++
      }
    }
    END { exit bad > 0 ? 1 : 0 }
  ' && status=0 || status=$?

if [[ $status -ne 0 ]]; then
  echo "check-includes: includes break the layer order" >&2
  echo "the layers and what each may include:" >&2
  sed 's/^/    /' <<<"$RULES" >&2
  exit 1
fi
echo "check-includes: every include follows the layer order"
