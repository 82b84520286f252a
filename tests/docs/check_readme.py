#!/usr/bin/python3
"""Checks that every path the README names exists: source paths in the
checkout, paths under a build folder in this build (every build folder has
the same layout), and that the build folders it names are the ones the
scripts and presets make. A name in capitals (NAME, N) stands for any.
Usage: check_readme.py SOURCE_DIR BUILD_DIR"""
import glob
import json
import os
import re
import sys

TOP = ("common", "platform", "velmor", "setup", "autorun", "vesk", "tools", "course", "tests", "bench", "fuzz",
       "scripts", "docs", "cmake", ".ci")
PATH = re.compile(r"(?<![\w/.$~-])(?:\./)?((?:build|" + "|".join(re.escape(t) for t in TOP) + r")/[\w./*-]*)")


def build_folders(src):
    """The build folders the scripts and presets make, by name."""
    names = set()
    presets = json.load(open(os.path.join(src, "CMakePresets.json")))
    for preset in presets.get("configurePresets", []):
        if "binaryDir" in preset:
            names.add(preset["binaryDir"].rsplit("/", 1)[-1])
    for script in glob.glob(os.path.join(src, "scripts", "*")):
        names.update(re.findall(r"build/([\w-]+)", open(script, errors="replace").read()))
    return names


def made_by_scripts(src, relative):
    """A folder a script makes in its build folder ($BUILD/drive_c)."""
    return any("$BUILD/" + relative in open(s, errors="replace").read()
               for s in glob.glob(os.path.join(src, "scripts", "*")))


def exists(pattern):
    return bool(glob.glob(re.sub(r"\b[A-Z]+\b", "*", pattern)))


def written_by_tests(build, parts):
    """An output the tests write while they run (screenshots, pairs): its
    test folder is in the build, the output itself only once they ran."""
    return len(parts) > 3 and parts[2] == "tests" and os.path.isdir(os.path.join(build, *parts[2:-1]))


def main():
    src, build = sys.argv[1], sys.argv[2]
    text = open(os.path.join(src, "README.md"), encoding="utf-8").read()
    known = build_folders(src)
    faults = []
    for path in sorted(set(PATH.findall(text))):
        path = path.rstrip(".")
        parts = path.split("/")
        if parts[0] == "build":
            if len(parts) < 2 or parts[1] not in known:
                faults.append(f"{path}: no script or preset builds into build/{parts[1] if len(parts) > 1 else ''}")
            elif parts[1] in ("ci", "run") and len(parts) > 2 and parts[2] and not exists(
                    os.path.join(build, *parts[2:])) and not made_by_scripts(src, "/".join(parts[2:])) and not written_by_tests(
                    build, parts):
                faults.append(f"{path}: not in the build")
        elif not exists(os.path.join(src, path)):
            faults.append(f"{path}: not in the checkout")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
