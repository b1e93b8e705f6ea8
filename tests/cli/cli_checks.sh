#!/usr/bin/env bash
# The command line under hostile use: every failure is said plainly and ends with a non-zero
# exit code. Usage: cli_checks.sh path/to/wardly
set -uo pipefail
WARDLY="$1"
work="$(mktemp -d /tmp/wardly-cli-XXXXXX)"
. "$(dirname "$0")/../../scripts/local_internet.sh"
start_local_internet || exit 1
trap 'stop_local_internet; rm -rf "$work"' EXIT
failures=0
expect() {  # name, expected exit code, text the error output must hold, command...
  local name="$1" code="$2" text="$3"
  shift 3
  local out rc
  out="$("$@" 2>&1)"
  rc=$?
  if [ "$rc" -ne "$code" ]; then
    echo "FAIL $name: exit $rc, expected $code"; echo "$out" | tail -5; failures=$((failures + 1))
  elif ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: no \"$text\" in the output"; echo "$out" | tail -5; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# A data folder that is a file: said at start, and the run that could not save fails (a run
# inside the tutorial saves nothing, so these skip it).
touch "$work/a-file"
expect "data folder is a file" 4 "is not a folder" \
  "$WARDLY" --headless --quiet --offline --no-tutorial --seconds 40 --data-dir "$work/a-file"
# A run shorter than the first save is refused all the same: it is refused at start.
expect "data folder is a file, short run" 4 "is not a folder" \
  "$WARDLY" --headless --quiet --offline --no-tutorial --seconds 5 --data-dir "$work/a-file"
# A folder that cannot be written.
mkdir -p "$work/readonly" && use_local_internet "$work/readonly" && chmod 555 "$work/readonly"
if [ "$(id -u)" -ne 0 ]; then
  expect "read-only data folder" 4 "cannot write in" \
    "$WARDLY" --headless --quiet --offline --no-tutorial --seconds 40 --data-dir "$work/readonly"
  expect "read-only data folder, short run" 4 "cannot write in" \
    "$WARDLY" --headless --quiet --offline --no-tutorial --seconds 5 --data-dir "$work/readonly"
fi
# save show on something that is no save.
mkdir -p "$work/junk" && printf 'not a save' > "$work/junk/KEY_MASYER_LOADER.save"
expect "save show of junk" 1 "is not a readable save" "$WARDLY" save show --data-dir "$work/junk"
expect "save show of nothing" 1 "No saved game" "$WARDLY" save show --data-dir "$work/none"
# Files no save can be are refused by what they are and their size, before a byte is read (the
# memory cap makes a build that reads them whole fail at once).
mkdir -p "$work/sparse" && truncate -s 2G "$work/sparse/KEY_MASYER_LOADER.save"
expect "save show of a 2 GB sparse save" 1 "over the limit of 16777216" \
  bash -c 'ulimit -v 2000000; exec "$0" save show --data-dir "$1"' "$WARDLY" "$work/sparse"
use_local_internet "$work/zero"
"$WARDLY" --headless --quiet --offline --no-tutorial --seconds 40 --data-dir "$work/zero" >/dev/null 2>&1
cp "$work/zero/KEY_MASYER_LOADER.save" "$work/zero/KEY_MASYER_LOADER.save.bak"
ln -sf /dev/zero "$work/zero/KEY_MASYER_LOADER.save"
expect "a save linked to /dev/zero plays on from the backup" 0 "Loaded the backup save" \
  bash -c 'ulimit -v 2000000; exec timeout 10 "$0" --headless --offline --seconds 40 --data-dir "$1"' \
  "$WARDLY" "$work/zero"
# Designer data that is not there.
expect "missing assets" 2 "no designer data" \
  "$WARDLY" --headless --quiet --seconds 5 --data-dir "$work/d1" --assets "$work/no-assets"
# A sound run exits 0.
use_local_internet "$work/good" && use_local_internet "$work/bot"
expect "sound run" 0 "[done]" "$WARDLY" --headless --quiet --offline --seconds 40 --data-dir "$work/good"
# The bot plays a new player's game headless, tutorial and all.
if "$WARDLY" --headless --quiet --autoplay --seconds 1200 --data-dir "$work/bot" \
     --status-json "$work/bot.json" >/dev/null 2>&1 &&
   grep -q '"tutorialFinished": *true' "$work/bot.json"; then
  echo "ok   autoplay follows the tutorial to its end"
else
  echo "FAIL autoplay: tutorialFinished is not true"; failures=$((failures + 1))
fi
exit $((failures > 0))
