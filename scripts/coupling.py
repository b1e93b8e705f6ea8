#!/usr/bin/env python3
"""How many of the game's own headers each source file of src/ pulls in.

Follows quoted includes ("x/Y.h") from every .cpp, transitively, resolving them the way the
build does (against src/, then beside the including file), and counts the distinct project
headers reached. Prints the mean, the worst files, and per folder; --limit checks the budget.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def resolve(name, including, src):
    for base in (src, os.path.dirname(including)):
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return path
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("src", nargs="?", default="src")
    parser.add_argument("--top", type=int, default=10, help="worst files to list")
    parser.add_argument("--mean-limit", type=float, help="fail when the mean is above this")
    parser.add_argument("--file-limit", action="append", default=[], metavar="FOLDER=N",
                        help="fail when a .cpp under FOLDER pulls in more than N headers")
    args = parser.parse_args()
    src = os.path.normpath(args.src)

    direct = {}

    def includes_of(path):
        if path not in direct:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            found = []
            for name in INCLUDE.findall(text):
                target = resolve(name, path, src)
                if target:
                    found.append(target)
            direct[path] = found
        return direct[path]

    counts = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(".cpp"):
                continue
            cpp = os.path.join(root, name)
            seen = set()
            stack = list(includes_of(cpp))
            while stack:
                header = stack.pop()
                if header in seen or header == cpp:
                    continue
                seen.add(header)
                stack.extend(includes_of(header))
            counts[os.path.relpath(cpp, src)] = len(seen)

    if not counts:
        print("no .cpp under", src)
        return 1
    mean = sum(counts.values()) / len(counts)
    print(f"{len(counts)} sources, mean {mean:.2f} project headers per .cpp, "
          f"max {max(counts.values())}")
    folders = {}
    for cpp, n in counts.items():
        folders.setdefault(cpp.split(os.sep)[0], []).append(n)
    for folder, ns in sorted(folders.items()):
        print(f"  {folder:<12} {len(ns):4} sources  mean {sum(ns)/len(ns):6.1f}  max {max(ns)}")
    print("worst:")
    for cpp, n in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))[:args.top]:
        print(f"  {n:4}  {cpp}")

    failed = False
    if args.mean_limit is not None and mean > args.mean_limit:
        print(f"mean {mean:.2f} is above {args.mean_limit}")
        failed = True
    for limit in args.file_limit:
        folder, _, n = limit.partition("=")
        for cpp, count in sorted(counts.items()):
            if cpp.startswith(folder.rstrip("/") + "/") and count > int(n):
                print(f"{cpp} pulls in {count} headers, above {n}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
