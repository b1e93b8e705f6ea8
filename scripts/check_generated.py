#!/usr/bin/env python3
"""Re-runs every scene and data generator into a temporary folder and compares what they write
with the files checked in under assets/. A difference means someone edited a generated file by
hand or changed a generator without regenerating: run the generator named in the message.

  check_generated.py            compare (exit 1 on any difference)
  check_generated.py --node N   the Node.js executable to use (default: node)"""
import argparse
import difflib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))

# Folders that hold nothing but generated files: a file there that no generator wrote is stale.
OWNED = ["data/departments"]

MAX_DIFF_LINES = 40


def generators(node):
    return [
        ("scripts/gen_department_data.js", [node, os.path.join(HERE, "gen_department_data.js")]),
        ("scripts/gen_gameplay_scene.py", [sys.executable, os.path.join(HERE, "gen_gameplay_scene.py")]),
        ("scripts/gen_scenery.py", [sys.executable, os.path.join(HERE, "gen_scenery.py")]),
    ]


def files_under(root):
    out = []
    for folder, _, names in os.walk(root):
        for name in names:
            out.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(out)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--node", default="node")
    args = parser.parse_args()

    problems = 0
    checked = 0
    with tempfile.TemporaryDirectory(prefix="wardly-generated-") as tmp:
        written_by = {}
        for name, command in generators(args.node):
            out = os.path.join(tmp, name.replace("/", "_"))
            os.makedirs(out)
            try:
                proc = subprocess.run(command + ["--out", out], capture_output=True, text=True,
                                      timeout=300)
            except FileNotFoundError as e:
                print(f"{name}: cannot run it: {e}")
                problems += 1
                continue
            if proc.returncode != 0:
                print(f"{name}: failed with exit code {proc.returncode}\n{proc.stderr[-2000:]}")
                problems += 1
                continue
            written = files_under(out)
            if not written:
                print(f"{name}: wrote nothing into {out}")
                problems += 1
            for rel in written:
                checked += 1
                if rel in written_by:
                    print(f"assets/{rel}: written by both {written_by[rel]} and {name}")
                    problems += 1
                    continue
                written_by[rel] = name
                fresh = read(os.path.join(out, rel))
                stored_path = os.path.join(ASSETS, rel)
                if not os.path.exists(stored_path):
                    print(f"assets/{rel}: written by {name} but not checked in")
                    problems += 1
                    continue
                stored = read(stored_path)
                if stored == fresh:
                    continue
                problems += 1
                print(f"assets/{rel}: differs from what {name} writes (- checked in, + generated)")
                diff = list(difflib.unified_diff(stored.splitlines(), fresh.splitlines(),
                                                 f"assets/{rel}", f"{name} output", lineterm=""))
                for line in diff[:MAX_DIFF_LINES]:
                    print("    " + line)
                if len(diff) > MAX_DIFF_LINES:
                    print(f"    ... {len(diff) - MAX_DIFF_LINES} more diff lines")
        for folder in OWNED:
            if not any(w.startswith(folder + "/") for w in written_by):
                continue  # its generator failed, already reported
            for rel in files_under(os.path.join(ASSETS, folder)):
                rel = os.path.join(folder, rel)
                if rel not in written_by:
                    print(f"assets/{rel}: no generator writes it any more (stale?)")
                    problems += 1

    if problems:
        print(f"\n{problems} problem(s) among the generated assets. Edit the generator, not its "
              "output, and re-run it (e.g. `python3 scripts/gen_gameplay_scene.py`).")
        return 1
    print(f"{checked} generated files match what is checked in under assets/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
