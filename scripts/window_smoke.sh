#!/usr/bin/env bash
# Starts the game in a window under Xvfb, grabs the screen once the hospital is up and checks
# the picture is not blank. Usage: window_smoke.sh [path/to/wardly] [out.png]
set -euo pipefail
BIN="${1:-build/wardly}"
OUT="${2:-build/window_smoke.png}"
DATA="$(mktemp -d)"
. "$(dirname "$0")/local_internet.sh"
start_local_internet
trap 'stop_local_internet; rm -rf "$DATA"' EXIT
use_local_internet "$DATA"
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$1" --data-dir "$2" --no-tutorial --log "$2/log.txt" &
  pid=$!
  # Real seconds here: the window runs on the real clock.
  for i in $(seq 1 40); do
    sleep 0.25
    grep -q "Log states: IngameInit" "$2/log.txt" 2>/dev/null && break
  done
  sleep 1
  import -window root "$3"
  kill -TERM $pid
  wait $pid
' _ "$BIN" "$DATA" "$OUT"
grep -q "Log states: IngameInit" "$DATA/log.txt" || { echo "window smoke: the game did not reach IngameInit"; cat "$DATA/log.txt"; exit 1; }
[ -f "$DATA/KEY_MASYER_LOADER.save" ] || { echo "window smoke: closing the window did not save"; exit 1; }
sd=$(convert "$OUT" -colorspace Gray -format "%[fx:standard_deviation]" info:)
colors=$(convert "$OUT" -format "%k" info:)
echo "window smoke: screenshot $OUT, grey deviation $sd, $colors colours"
awk -v sd="$sd" -v c="$colors" 'BEGIN { exit !(sd > 0.05 && c > 50) }' || { echo "window smoke: the screenshot looks blank"; exit 1; }
