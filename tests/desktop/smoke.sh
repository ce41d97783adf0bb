#!/usr/bin/env bash
# Starts the real game in a window under Xvfb with SDL's dummy sound driver, plays the road from the
# main menu through level select, ship choice and launch into level 1's first round by scripted
# touches, and checks the rooms passed, that the run ended cleanly and that the screenshot shows the
# canvas. Exits 77 (skipped) when there is no Xvfb.
# Usage: smoke.sh STARLANE SCREENSHOT_CHECK OUTPUT_FOLDER
set -uo pipefail
game=$1 check=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run not found: install xvfb and xauth to run the window smoke test"
  exit 77
fi
rm -rf "$out" && mkdir -p "$out/data"

# Simulated ad loads fail, so no interstitial card stops the road on the level-select screen.
STARLANE_ADS_FAIL=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
  "$game" --seed 7 --frames 240 --script "$here/road_script.txt" --report "$out/report.jsonl" \
  --screenshot "$out/shot.png" --data-dir "$out/data" >"$out/stdout.txt" 2>"$out/stderr.txt"
status=$?
cat "$out/stdout.txt" "$out/stderr.txt"
if [[ $status -ne 0 ]]; then
  echo "the game exited with status $status"
  exit 1
fi
if grep -q '^starlane:' "$out/stderr.txt"; then
  echo "the game reported an error"
  exit 1
fi
road='"rooms":["rmmenu","lvlselect","rmfirst","room247","rmfirstr1"]'
if ! grep -qF "$road" "$out/report.jsonl" || ! grep -qF '"room":"rmfirstr1"' "$out/report.jsonl"; then
  echo "the touches did not take the road from the main menu into level 1's first round:"
  cat "$out/report.jsonl"
  exit 1
fi
"$check" "$out/shot.png" 1024 768
