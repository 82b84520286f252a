#!/usr/bin/python3
"""Fails when clang-format (with the checkout's .clang-format) would change a
line of the project's C++ sources, and names the files it would change.

    check_format.py [ROOT]     check the tree at ROOT (default: the checkout)
    check_format.py --fix      format them in place instead
"""

import pathlib
import shutil
import subprocess
import sys

FOLDERS = ("autorun", "bench", "common", "fuzz", "platform", "setup", "tests", "tools", "velmor", "vesk")
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def sources(root):
    return sorted(str(f) for top in FOLDERS for f in (root / top).rglob("*") if f.is_file() and f.suffix in SOURCES)


def main(args):
    fix = "--fix" in args
    rest = [a for a in args if a != "--fix"]
    root = pathlib.Path(rest[0] if rest else pathlib.Path(__file__).resolve().parent.parent)
    tool = shutil.which("clang-format")
    if tool is None:
        print("clang-format is not installed (scripts/deps installs it)")
        return 1
    files = sources(root)
    if fix:
        subprocess.run([tool, "-i", "--style=file", *files], check=True)
        return 0
    result = subprocess.run([tool, "--dry-run", "--style=file", *files], capture_output=True, text=True)
    changed = sorted({line.split(":", 1)[0] for line in result.stderr.splitlines() if ": warning:" in line})
    for file in changed:
        print(f"{pathlib.Path(file).relative_to(root)}: clang-format would change it")
    if changed or result.returncode != 0:
        print(f"{len(changed)} file(s) not in the code's own format: run scripts/check_format.py --fix")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
