#!/usr/bin/env python3
"""The golden run: a fixed-seed headless game whose end-of-run summary and saved game are kept in
tests/golden/. Any change in what the simulation does shows up as a difference from that document.

  golden_run.py --wardly build/wardly --check tests/golden/headless_seed7.json
  golden_run.py --wardly build/wardly --write tests/golden/headless_seed7.json

--check prints a unified diff and exits 1 on a mismatch; --write stores the document (what
scripts/update-golden does when a change in behaviour is meant)."""
import argparse
import difflib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))

# The run itself. Fixed seed, fixed frame rate and a fresh data folder make it repeatable.
RUN = ["--headless", "--seconds", "1800", "--fps", "60", "--seed", "7", "--no-tutorial",
       "--quiet"]

# Values that follow the machine or the wall clock rather than the game: replaced by a marker so
# the document only changes when the game does.
VARYING = {
    "status": {"wallSeconds"},
    "save": {"lastPlayedTime"},
}
MARKER = "<varies>"


def normalise(value, keys):
    if isinstance(value, dict):
        return {k: (MARKER if k in keys else normalise(v, keys)) for k, v in value.items()}
    if isinstance(value, list):
        return [normalise(v, keys) for v in value]
    return value


def run(wardly, args, env, what):
    proc = subprocess.run([wardly] + args, env=env, capture_output=True, text=True, timeout=600)
    if proc.returncode != 0:
        sys.stderr.write(f"golden run: {what} failed with exit code {proc.returncode}\n")
        sys.stderr.write(proc.stderr[-4000:])
        sys.exit(2)
    return proc


def save_document(text):
    # `save show` prints a short header, then "data:" and the saved game as JSON.
    head, sep, body = text.partition("data:\n")
    if not sep:
        sys.stderr.write("golden run: `save show` printed no data section:\n" + text[:2000])
        sys.exit(2)
    if "checksum: ok" not in head:
        sys.stderr.write("golden run: the saved game's checksum is not ok:\n" + head)
        sys.exit(2)
    return json.loads(body)


def golden(wardly):
    with tempfile.TemporaryDirectory(prefix="wardly-golden-") as tmp:
        data = os.path.join(tmp, "data")
        status_file = os.path.join(tmp, "status.json")
        # Keep the player's own settings and saves out of the run.
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(tmp, "xdg-data"),
                   XDG_CONFIG_HOME=os.path.join(tmp, "xdg-config"), HOME=tmp)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        run(wardly, RUN + ["--data-dir", data, "--assets", ASSETS, "--status-json", status_file],
            env, "the headless run")
        with open(status_file) as f:
            status = json.load(f)
        shown = run(wardly, ["save", "show", "--data-dir", data], env, "`save show`")
        save = save_document(shown.stdout)
    return {
        "run": RUN,
        "status": normalise(status, VARYING["status"]),
        "save": normalise(save, VARYING["save"]),
    }


def dump(doc):
    return json.dumps(doc, indent=2, sort_keys=True) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wardly", required=True, help="the game's executable")
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", metavar="FILE", help="compare the run with FILE")
    mode.add_argument("--write", metavar="FILE", help="store the run in FILE")
    args = parser.parse_args()

    text = dump(golden(os.path.abspath(args.wardly)))
    if args.write:
        os.makedirs(os.path.dirname(os.path.abspath(args.write)), exist_ok=True)
        with open(args.write, "w") as f:
            f.write(text)
        print(f"golden run written to {args.write}")
        return 0

    try:
        with open(args.check) as f:
            stored = f.read()
    except OSError as e:
        print(f"golden run: cannot read {args.check}: {e}; run scripts/update-golden")
        return 1
    if stored == text:
        print(f"golden run matches {args.check}")
        return 0
    diff = difflib.unified_diff(stored.splitlines(keepends=True), text.splitlines(keepends=True),
                                fromfile=f"{args.check} (stored)", tofile="this run")
    sys.stdout.write("".join(diff))
    print("\nThe golden run differs from the stored document (diff above: - stored, + now).\n"
          "If the change in behaviour is meant, regenerate it with scripts/update-golden.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
