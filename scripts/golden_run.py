#!/usr/bin/env python3
"""The golden run: a fixed-seed headless game whose end-of-run summary and saved game are kept in
tests/golden/. Any change in what the simulation does shows up as a difference from that document.

  golden_run.py --wardly build/wardly --check tests/golden/headless_seed7.json
  golden_run.py --wardly build/wardly --write tests/golden/headless_seed7.json

--check prints a unified diff and exits 1 on a mismatch; --write runs the game twice and stores
the document only when both runs agree (what scripts/update-golden does when a change in
behaviour is meant).

The run never reaches the network: should the game check its connection (a player who is not
signed in), it asks a small server on this machine that always answers, so the run is the same
with and without a connection."""
import argparse
import contextlib
import difflib
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))

# The run itself. Fixed seed, fixed frame rate and a fresh data folder make it repeatable.
RUN = ["--headless", "--seconds", "1800", "--fps", "60", "--seed", "7", "--no-tutorial",
       "--quiet"]

# Values that follow the machine or the wall clock rather than the game: replaced by a marker so
# the document only changes when the game does.
VARYING = {
    "status": {"wallSeconds"},
    "save": {"lastPlayedTime", "playedUntilTime"},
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
    # `save show` prints the saved game as one JSON document: its envelope and "data".
    try:
        shown = json.loads(text)
    except ValueError as e:
        sys.stderr.write(f"golden run: `save show` printed no JSON document ({e}):\n{text[:2000]}")
        sys.exit(2)
    if not isinstance(shown, dict) or "data" not in shown:
        sys.stderr.write("golden run: `save show` printed no saved game:\n" + text[:2000])
        sys.exit(2)
    if shown.get("checksumOk") is not True:
        sys.stderr.write("golden run: the saved game's checksum is not ok:\n" + text[:2000])
        sys.exit(2)
    return shown["data"]


class _Answer(http.server.BaseHTTPRequestHandler):
    def do_GET(self):  # noqa: N802 (the handler's name is fixed)
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def local_internet():
    """A server on 127.0.0.1 that answers every request; yields its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Answer)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


def golden(wardly):
    with tempfile.TemporaryDirectory(prefix="wardly-golden-") as tmp:
        data = os.path.join(tmp, "data")
        status_file = os.path.join(tmp, "status.json")
        # Keep the player's own settings and saves out of the run.
        config = os.path.join(tmp, "xdg-config")
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(tmp, "xdg-data"),
                   XDG_CONFIG_HOME=config, HOME=tmp)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "WARDLY_ASSETS", "WARDLY_FRAME_STATS"):
            env.pop(name, None)
        with local_internet() as url:
            os.makedirs(os.path.join(config, "wardly"))
            with open(os.path.join(config, "wardly", "settings.json"), "w") as f:
                json.dump({"internetCheckUrl": url, "supportUrl": url}, f)
            run(wardly, RUN + ["--data-dir", data, "--assets", ASSETS, "--status-json",
                               status_file], env, "the headless run")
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

    wardly = os.path.abspath(args.wardly)
    text = dump(golden(wardly))
    if args.write:
        # A document that changes from one run to the next would fail every later check.
        again = dump(golden(wardly))
        if again != text:
            diff = difflib.unified_diff(text.splitlines(keepends=True),
                                        again.splitlines(keepends=True),
                                        fromfile="first run", tofile="second run")
            sys.stdout.write("".join(diff))
            print("\ngolden run: two runs of the same build differ (diff above), so nothing was "
                  "written. Something in the run follows the machine or the wall clock: mask it "
                  "in VARYING of scripts/golden_run.py or make the game repeatable.")
            return 1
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
