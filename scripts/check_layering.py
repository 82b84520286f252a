#!/usr/bin/python3
"""Checks every #include of the project's folders against the two layering
tables of docs/architecture.md, and reports include cycles between folders.

The folder table ("| folder | may include | holds |") gives each folder, or
file, the project folders and the system header groups it may include; the
header table ("| headers | names |") gives each group its names. A file's row
is its longest key: `velmor/shell/` (a folder, which also includes from
itself), `platform/qt/qt_runtime.*` (the files of a stem) or
`velmor/main.cpp`. An include is a project header when it begins with a top
folder of the table, whatever its quotes; any other name is a system header,
open to all when it is the C++ standard library's (no dot, no slash).

    check_layering.py [ROOT]               check the tree at ROOT (default: the checkout)
    check_layering.py --self-test [ROOT]   plant each kind of break in a copy of ROOT
"""

import fnmatch
import pathlib
import re
import shutil
import sys
import tempfile

TABLES = "docs/architecture.md"
SOURCES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*(<[^>]+>|"[^"]+"|\w+)')
CELL_ITEM = re.compile(r"`([^`]+)`")
STANDARD = re.compile(r"[a-z_]+")


def read_tables(root):
    """(rows, groups): row key -> allowed items; group -> name patterns."""
    rows, groups, table = {}, {}, None
    for line in pathlib.Path(root, TABLES).read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.startswith("|"):
            table = None
        elif cells[:2] in (["folder", "may include"], ["headers", "names"]):
            table = cells[0]
        elif table and not set(cells[0]) <= set("-"):
            keys, items = CELL_ITEM.findall(cells[0]), CELL_ITEM.findall(cells[1])
            for key in keys:
                (rows if table == "folder" else groups)[key] = items
    if not rows or not groups:
        sys.exit(f"{TABLES}: the folder table or the header table is missing")
    for key, items in rows.items():
        for item in items:
            if not (item.endswith("/") or item in groups):
                sys.exit(f"{TABLES}: row {key} names {item}, neither a folder (ending in /) nor a header group")
    return rows, groups


def row_of(path, rows):
    def matches(key):
        if key.endswith("/"):
            return path.startswith(key)
        if key.endswith("*"):
            return path.startswith(key[:-1])
        return path == key

    keys = [key for key in rows if matches(key)]
    return max(keys, key=len) if keys else None


def folder_of(path, rows):
    """The folder an include cycle is counted between: its folder row, else its directory."""
    keys = [key for key in rows if key.endswith("/") and path.startswith(key)]
    return max(keys, key=len) if keys else path.rpartition("/")[0] + "/"


def sources(root, tops):
    """(path, [(line number, name as written)]) of every source file in the folders."""
    for file in sorted(f for top in tops for f in pathlib.Path(root, top).rglob("*")):
        if file.is_file() and file.suffix in SOURCES:
            lines = file.read_text(encoding="utf-8", errors="replace").splitlines()
            found = ((number, INCLUDE.match(line)) for number, line in enumerate(lines, 1))
            yield file.relative_to(root).as_posix(), [(number, match.group(1)) for number, match in found if match]


def violations(root):
    rows, groups = read_tables(root)
    tops = sorted({key.split("/")[0] for key in rows})
    found, edges = [], {}
    for path, written_includes in sources(root, tops):
        key = row_of(path, rows)
        if key is None:
            found.append(f"{path}: no row of the folder table in {TABLES} holds this file")
            continue
        allowed = rows[key]
        own = [key] if key.endswith("/") else []
        for number, written in written_includes:
            name, where = written.strip('<>"'), f"{path}:{number}"
            if name.split("/")[0] in tops:
                if not any(name.startswith(folder) for folder in own + allowed):
                    found.append(f"{where}: includes {written}; row {key} allows {', '.join(allowed) or 'no folder'}")
                edges.setdefault((folder_of(path, rows), folder_of(name, rows)), where)
                continue
            group = next((g for g, names in groups.items() if any(fnmatch.fnmatch(name, n) for n in names)), None)
            if group is None and not STANDARD.fullmatch(name):
                found.append(f"{where}: includes {written}, a header no group of the header table names")
            elif group is not None and group not in allowed:
                found.append(f"{where}: includes {written} of {group}, which row {key} does not allow")
    return found + cycles(edges)


def cycles(edges):
    """One line for each include between two folders that leads back round to the first."""
    after = {}
    for source, target in edges:
        if source != target:
            after.setdefault(source, []).append(target)

    def shortest_way(start, goal):
        ways, seen = [[start]], {start}
        for way in ways:  # breadth first
            if way[-1] == goal:
                return way
            for folder in after.get(way[-1], []):
                if folder not in seen:
                    seen.add(folder)
                    ways.append(way + [folder])
        return None

    found = []
    for (source, target), where in edges.items():
        way = shortest_way(target, source) if source != target else None
        if way:
            found.append(f"{where}: folder cycle: {' -> '.join([source] + way)}")
    return found


def check(root):
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} break(s) of the layering of {TABLES}")
        return 1
    return 0


# Each planted break: the files written into a copy of the tree, rows added
# to its folder table, and what the check must then report (nothing, for an
# include the table allows).
PLANTS = [
    ("the shell in the content library, in angle brackets",
     {"velmor/content/planted.cpp": "#include <velmor/shell/program.h>\n"}, [],
     ["velmor/content/planted.cpp:1: includes <velmor/shell/program.h>;"]),
    ("a Qt header in the content library",
     {"velmor/content/planted.cpp": "#include <string>\n#include <QString>\n"}, [],
     ["velmor/content/planted.cpp:2: includes <QString> of <Qt>"]),
    ("a posix header in common/",
     {"common/planted.h": "#include <sys/stat.h>\n"}, [],
     ["common/planted.h:1: includes <sys/stat.h> of <POSIX>"]),
    ("a zuq header in the courseware",
     {"velmor/index/planted.cpp": '#include "tools/zuq/options.h"\n'}, [],
     ['velmor/index/planted.cpp:1: includes "tools/zuq/options.h";']),
    ("a header of no group",
     {"setup/planted.cpp": "#include <boost/any.hpp>\n"}, [],
     ["setup/planted.cpp:1: includes <boost/any.hpp>, a header no group"]),
    ("a folder without a row",
     {"velmor/planted/planted.cpp": "#include <string>\n"}, [],
     ["velmor/planted/planted.cpp: no row"]),
    ("a cycle between two folders the table lets include each other",
     {"velmor/loop_a/a.cpp": '#include "velmor/loop_b/b.h"\n',
      "velmor/loop_b/b.h": "#pragma once\n",
      "velmor/loop_b/b.cpp": '#include "velmor/loop_c/c.h"\n',
      "velmor/loop_c/c.cpp": '#include "velmor/loop_a/a.h"\n'},
     ["| `velmor/loop_a/` | `velmor/loop_b/` | a |", "| `velmor/loop_b/` | `velmor/loop_c/` | b |",
      "| `velmor/loop_c/` | `velmor/loop_a/` | c |"],
     ["velmor/loop_a/a.cpp:1: folder cycle: velmor/loop_a/ -> velmor/loop_b/ -> velmor/loop_c/ -> velmor/loop_a/",
      "velmor/loop_b/b.cpp:1: folder cycle: velmor/loop_b/ -> velmor/loop_c/ -> velmor/loop_a/ -> velmor/loop_b/",
      "velmor/loop_c/c.cpp:1: folder cycle: velmor/loop_c/ -> velmor/loop_a/ -> velmor/loop_b/ -> velmor/loop_c/"]),
    ("allowed: the content library in the shell, Qt and posix in a program's main.cpp",
     {"velmor/shell/planted.cpp": "#include <velmor/content/page_cipher.h>\n",
      "setup/main.cpp": "#include <QString>\n#include <unistd.h>\n"}, [], []),
]


def planted_copy(root, copy, files, rows):
    rows_table, _ = read_tables(root)
    for top in sorted({key.split("/")[0] for key in rows_table}):
        shutil.copytree(pathlib.Path(root, top), pathlib.Path(copy, top))
    tables = pathlib.Path(copy, TABLES)
    tables.parent.mkdir(parents=True)
    text = pathlib.Path(root, TABLES).read_text(encoding="utf-8")
    header = "| folder | may include | holds |\n|---|---|---|\n"
    tables.write_text(text.replace(header, header + "".join(row + "\n" for row in rows)), encoding="utf-8")
    for name, content in files.items():
        file = pathlib.Path(copy, name)
        file.parent.mkdir(parents=True, exist_ok=True)
        with file.open("a", encoding="utf-8") as out:
            out.write(content)


def self_test(root):
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        planted_copy(root, pathlib.Path(tmp, "unchanged"), {}, [])
        before = set(violations(pathlib.Path(tmp, "unchanged")))
        if before:
            failures += 1
            print(f"self-test: the unchanged copy fails with {len(before)} finding(s); check the tree to list them")
        else:
            print("self-test: the unchanged copy passes")
        for number, (what, files, rows, expected) in enumerate(PLANTS):
            copy = pathlib.Path(tmp, str(number))
            planted_copy(root, copy, files, rows)
            new = [line for line in violations(copy) if line not in before]
            missed = [e for e in expected if not any(line.startswith(e) for line in new)]
            verdict = "caught" if expected else "passed"
            if missed or (new and not expected):
                failures += 1
                verdict = f"FAILED: missed {missed}, reported {new}"
            print(f"self-test: {what}: {verdict}")
    return 1 if failures else 0


def main(argv):
    args = argv[1:]
    test = args[:1] == ["--self-test"]
    args = args[1:] if test else args
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent)
    return self_test(root) if test else check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
