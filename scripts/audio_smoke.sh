#!/usr/bin/env bash
# Plays the game in a window under Xvfb with SDL's disk audio driver and checks what reached the
# "device": sound with the switches on, silence with music and sound switched off, and a silent
# game that says so once in its log when there is no audio device at all.
# Usage: audio_smoke.sh [path/to/wardly]
set -euo pipefail
BIN="$(realpath "${1:-build/wardly}")"
WORK="$(mktemp -d)"
. "$(dirname "$0")/local_internet.sh"
start_local_internet
trap 'stop_local_internet; rm -rf "$WORK"' EXIT

# run <name> <driver> [prefs-json]: plays 4 s of the hospital and leaves $WORK/<name>/out.raw.
run() {
  local dir="$WORK/$1"
  mkdir -p "$dir/config"
  use_local_internet "$dir"
  [ -n "${3:-}" ] && echo "$3" > "$dir/config/prefs.json"
  (cd "$dir" && SDL_AUDIODRIVER="$2" SDL_DISKAUDIOFILE="$dir/out.raw" \
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
      "$1" --data-dir "$2" --no-tutorial --log "$2/log.txt" &
      pid=$!
      for i in $(seq 1 80); do
        sleep 0.25
        grep -q "Log states: IngameInit" "$2/log.txt" 2>/dev/null && break
      done
      sleep 4
      kill -TERM $pid
      wait $pid' _ "$BIN" "$dir") >/dev/null 2>&1
  grep -q "Log states: IngameInit" "$dir/log.txt" || { echo "audio smoke: $1 did not start"; cat "$dir/log.txt"; exit 1; }
}

# peak <raw file>: the loudest 16-bit sample, and how many samples were written.
peak() {
  python3 - "$1" <<'PY'
import array, sys
a = array.array("h")
with open(sys.argv[1], "rb") as f:
    a.frombytes(f.read())
print(max((abs(x) for x in a), default=0), len(a))
PY
}

run on disk
read -r loud n <<<"$(peak "$WORK/on/out.raw")"
echo "audio smoke: switches on: peak $loud over $n samples"
[ "$n" -gt 22050 ] && [ "$loud" -gt 1000 ] || { echo "audio smoke: no sound with the switches on"; exit 1; }

run off disk '{"SETTING_MUSIC": 0, "SETTING_SOUND": 0}'
read -r quiet n <<<"$(peak "$WORK/off/out.raw")"
echo "audio smoke: music and sound off: peak $quiet over $n samples"
[ "$n" -gt 22050 ] && [ "$quiet" -eq 0 ] || { echo "audio smoke: sound with both switches off"; exit 1; }

run none no-such-driver
lines=$(grep -c "No audio device" "$WORK/none/log.txt" || true)
echo "audio smoke: no device: $lines log line(s)"
[ "$lines" -eq 1 ] || { echo "audio smoke: expected one 'No audio device' line"; cat "$WORK/none/log.txt"; exit 1; }
echo "audio smoke: passed"
