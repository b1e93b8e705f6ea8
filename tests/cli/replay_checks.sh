#!/usr/bin/env bash
# Session records through the real binary: a ten-minute player-bot game recorded and replayed
# headless gives the same status (every key but wall time) and the same final poses; a record
# cut short, damaged or from a newer format is refused with a clear line and a non-zero exit;
# --show prints JSON lines; the default rolling record and `wardly report` give one archive with
# a record, two saves and the log. Usage: replay_checks.sh path/to/wardly
set -uo pipefail
WARDLY="$1"
work="$(mktemp -d /tmp/wardly-replay-check-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config-home" XDG_DATA_HOME="$work/data-home"
failures=0
# No run here may wait on the network: the internet check asks a port that refuses at once.
for d in game roll; do
  mkdir -p "$work/$d/config"
  printf '{"internetCheckUrl": "http://127.0.0.1:9/"}\n' > "$work/$d/config/settings.json"
done
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
ok() { echo "ok   $1"; }
expect() {  # name, expected exit code, text the error output must hold, command...
  local name="$1" code="$2" text="$3"
  shift 3
  local out rc
  out="$("$@" 2>&1)"
  rc=$?
  if [ "$rc" -ne "$code" ]; then
    fail "$name: exit $rc, expected $code"; echo "$out" | tail -5
  elif ! grep -qF -- "$text" <<<"$out"; then
    fail "$name: no \"$text\" in the output"; echo "$out" | tail -5
  else
    ok "$name"
  fi
}
without_wall() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); d.pop("wallSeconds",None); print(json.dumps(d,sort_keys=True,indent=1))' "$1"; }

# Ten minutes of the player bot, recorded, then replayed headless.
"$WARDLY" --headless --quiet --autoplay --seconds 600 --seed 7 --data-dir "$work/game" \
  --record "$work/R" --status-json "$work/S1" || fail "the recorded run"
out="$("$WARDLY" replay "$work/R" --headless --status-json "$work/S2" 2>&1)"
rc=$?
if [ "$rc" -ne 0 ]; then fail "replay of the ten-minute game: exit $rc"; echo "$out" | tail -3
elif ! grep -q "final poses [0-9a-f]* and state [0-9a-f]* match" <<<"$out"; then fail "replay: no pose match line"; echo "$out"
elif ! diff <(without_wall "$work/S1") <(without_wall "$work/S2") >/dev/null; then
  fail "replay: the status differs"; diff <(without_wall "$work/S1") <(without_wall "$work/S2") | head
else ok "ten-minute game replayed: same status, same final poses"; fi
[ -d "$work/game/records" ] && [ -n "$(ls "$work/game/records" 2>/dev/null | grep wrec)" ] && \
  fail "--record also wrote a rolling record"
# The replay leaves the very save the recording left, wall-clock times included (a headless
# game's clock runs ahead of the system's: that lead is read from the record too).
"$WARDLY" replay "$work/R" --headless --data-dir "$work/replayed" >/dev/null 2>&1 || fail "replay into a folder"
if diff <("$WARDLY" save show --data-dir "$work/game" 2>&1) \
        <("$WARDLY" save show --data-dir "$work/replayed" 2>&1) >/dev/null; then
  ok "the replay leaves the same saved game"
else
  fail "the replayed save differs"
  diff <("$WARDLY" save show --data-dir "$work/game" 2>&1) <("$WARDLY" save show --data-dir "$work/replayed" 2>&1) | head -6
fi
# A replay stops early when asked and says so.
expect "replay --until" 0 "stopped at frame 600" "$WARDLY" replay "$work/R" --headless --until 600

# --show: one JSON document per line, a header first and an end last.
"$WARDLY" replay --show "$work/R" > "$work/show.jsonl" || fail "--show"
if python3 - "$work/show.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines[0]["record"] == "header" and lines[-1]["record"] == "end", "header first, end last"
ops = {l.get("op") for l in lines}
assert {"step", "input", "read", "answer", "checkpoint"} <= ops, ops
PY
then ok "--show prints JSON lines"; else fail "--show is not JSON lines"; fi

# Broken records: a clear line, a non-zero exit, before anything is played.
size=$(stat -c %s "$work/R")
head -c $((size / 2)) "$work/R" > "$work/cut"
expect "a record cut short" 1 "is cut short at byte" "$WARDLY" replay "$work/cut" --headless
cp "$work/R" "$work/damaged"
printf '\x5a\x5a\x5a' | dd of="$work/damaged" bs=1 seek=$((size / 3)) conv=notrunc 2>/dev/null
expect "a damaged record" 1 "is damaged at byte" "$WARDLY" replay "$work/damaged" --headless
cp "$work/R" "$work/newer"
printf '\x02' | dd of="$work/newer" bs=1 seek=8 conv=notrunc 2>/dev/null
expect "a record of a newer format" 1 "made by a newer game" "$WARDLY" replay "$work/newer" --headless
expect "a newer format, shown" 1 "made by a newer game" "$WARDLY" replay --show "$work/newer"
printf 'hello' > "$work/text"
expect "no record at all" 1 "not a session record" "$WARDLY" replay "$work/text"
expect "no file" 1 "cannot open" "$WARDLY" replay "$work/none"
expect "replay without a file" 2 "replay needs the record" "$WARDLY" replay --headless
# A record without its end (the game was killed): played to its last frame, then said.
end_size=$(python3 - "$work/R" <<'PY'
import struct, sys
b = open(sys.argv[1], "rb").read()
at = 12
while at < len(b):
    kind, n = b[at:at + 1], struct.unpack_from("<I", b, at + 1)[0]
    if kind == b"E":
        print(at); break
    at += 5 + n + 4
PY
)
head -c "$end_size" "$work/R" > "$work/killed"
expect "a record without its end" 1 "has no end" "$WARDLY" replay "$work/killed" --headless
# A replay never writes into a folder holding a save.
expect "replay into a saved game" 1 "holds a saved game" \
  "$WARDLY" replay "$work/R" --headless --data-dir "$work/game"

# The default: a rolling record in the data folder, named by the crash report's context, and
# the report holding a record, its starting save, two saves and the log.
"$WARDLY" --headless --quiet --no-tutorial --seconds 60 --seed 3 --data-dir "$work/roll" || fail "first rolling run"
"$WARDLY" --headless --quiet --no-tutorial --seconds 60 --seed 3 --data-dir "$work/roll" || fail "second rolling run"
records=$(ls "$work/roll/records" | grep -c '\.wrec$')
[ "$records" -eq 2 ] && ok "two sessions, two rolling records" || fail "rolling records: $records"
newest=$(ls "$work/roll/records"/*.wrec | sort | tail -1)
expect "the newest rolling record replays" 0 "match" "$WARDLY" replay "$newest" --headless
out="$("$WARDLY" report --data-dir "$work/roll" --out "$work/report.tar")" || fail "report"
grep -q "Report written to $work/report.tar" <<<"$out" && ok "report says where it is" || fail "report: $out"
names="$(tar -tf "$work/report.tar")"
for want in '\.wrec$' '\.wrec\.start\.save$' 'data/KEY_MASYER_LOADER\.save$' \
            'data/KEY_MASYER_LOADER\.save\.bak$' 'data/wardly\.log$'; do
  grep -q "$want" <<<"$names" && ok "report holds $want" || fail "report lacks $want"
done

[ "$failures" -eq 0 ] && echo "all replay checks passed" || echo "$failures replay checks failed"
exit $((failures > 0))
