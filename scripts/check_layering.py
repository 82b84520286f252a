#!/usr/bin/python3
"""Checks the project's #include "..." lines against the layering table of
docs/architecture.md: a file may include only from the folders its row
allows. The row of a file is the longest key below that begins its path;
folders without a row (tests, bench, fuzz, course) are not checked.

    check_layering.py [ROOT]     check the tree at ROOT (default: the checkout)
    check_layering.py --self-test
"""

import pathlib
import re
import sys
import tempfile

API = "platform/api/"
COMMON = "common/"

# Key (folder or file stem) -> include prefixes its files may use.
TABLE = {
    "common/": [COMMON, API],
    "platform/api/": [API],
    "platform/posix/": [COMMON, API, "platform/posix/"],
    "platform/fake/": [COMMON, API, "platform/fake/"],
    "platform/qt/": [COMMON, API, "platform/qt/"],
    # the bundle of the posix services under the Qt window layer
    "platform/qt/qt_runtime.": [COMMON, API, "platform/qt/", "platform/posix/"],
    "tools/gallery/": [COMMON, API, "platform/qt/", "tools/gallery/"],
    "velmor/shell/": [COMMON, API, "velmor/"],
    "velmor/index/": [COMMON, API, "velmor/"],
    "velmor/words/": [COMMON, API, "velmor/"],
    "velmor/exercises/": [COMMON, API, "velmor/"],
    "velmor/formats/": [COMMON, API, "velmor/formats/"],
    "velmor/content/": [COMMON, API, "velmor/formats/", "velmor/content/"],
    "velmor/session/": [COMMON, API, "velmor/content/", "velmor/session/"],
    "velmor/arabic/": ["velmor/arabic/"],
    "velmor/main.cpp": [API, "platform/qt/", "velmor/shell/"],
    "setup/": [COMMON, API, "velmor/formats/", "setup/"],
    "setup/main.cpp": [COMMON, API, "setup/", "platform/qt/"],
    "autorun/": [COMMON, API, "autorun/"],
    "autorun/main.cpp": [COMMON, API, "autorun/", "platform/posix/"],
    "vesk/": [COMMON, API, "vesk/"],
    "vesk/main.cpp": [COMMON, API, "vesk/", "platform/qt/"],
    "tools/zuq/": [COMMON, API, "platform/posix/", "platform/fake/", "velmor/", "tools/zuq/"],
}

SOURCES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def row_of(path):
    keys = [k for k in TABLE if path.startswith(k)]
    return max(keys, key=len) if keys else None


def violations(root):
    root = pathlib.Path(root)
    found = []
    tops = sorted({key.split("/")[0] for key in TABLE})
    for file in sorted(f for top in tops for f in (root / top).rglob("*")):
        if not file.is_file() or file.suffix not in SOURCES:
            continue
        path = file.relative_to(root).as_posix()
        key = row_of(path)
        if key is None:
            continue
        allowed = TABLE[key]
        text = file.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if match and not any(match.group(1).startswith(p) for p in allowed):
                found.append(f"{path}:{number}: includes \"{match.group(1)}\"; row {key} allows {', '.join(allowed)}")
    return found


def check(root):
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) break the layering table of docs/architecture.md")
        return 1
    return 0


def self_test():
    # A tiny tree: one include that breaks the table, the others allowed.
    files = {
        "velmor/content/page.cpp": '#include "velmor/content/page.h"\n#include "velmor/shell/program.h"\n',
        "velmor/shell/program.cpp": '#include "velmor/content/page.h"\n#include <string>\n',
        "platform/qt/qt_runtime.cpp": '#include "platform/posix/services.h"\n',
        "platform/qt/qt_window.cpp": '#include "platform/posix/services.h"\n',
        "tests/unit/any_test.cpp": '#include "platform/qt/qt_window.h"\n',
    }
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in files.items():
            file = pathlib.Path(tmp, name)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        found = [line.split(":")[0] for line in violations(tmp)]
    expected = ["platform/qt/qt_window.cpp", "velmor/content/page.cpp"]
    if found != expected:
        print(f"self-test: found {found}, expected {expected}")
        return 1
    print("self-test: the checker finds the includes that break the table")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    return check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
