#!/usr/bin/env python3
"""Reads the #include lines of the launcher and the capture tool and fails on
an include loop between files, on a loop between folders, and on a folder that
includes one above it in its program's order of layers.

Usage: layering_test.py SOURCE_ROOT
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# Each program's folders and the folders each may include, besides itself.
# win32/ is the owners both programs share; it includes nothing of theirs.
PROGRAMS = {
    "tools/region-capture": {
        "base": {"win32"},
        "output": {"base", "win32"},
        "edit": {"base", "win32"},
        "pin": {"base", "win32"},
        "joining": {"base", "win32"},
        "scroll": {"base", "output", "pin", "joining", "win32"},
        "capture": {"base", "output", "edit", "pin", "scroll", "win32"},
        "cli": {"base", "output", "pin", "scroll", "win32"},
        # main.cpp and the resource script join the rooms into the program.
        ".": {"base", "output", "edit", "pin", "joining", "scroll", "capture", "cli", "win32"},
    },
    "src": {
        "win32": set(),
        "platform": {"win32"},
        "ui": {"platform", "win32"},
        "capture": {"ui", "platform", "win32", "res"},
        "app": {"capture", "ui", "platform", "win32", "res"},
    },
}
SHARED = {"win32": "src/win32", "res": "res"}
SOURCES = (".h", ".cpp", ".rc")


def files_of(root, program):
    base = os.path.join(root, program)
    for folder, _, names in os.walk(base):
        for name in sorted(names):
            if name.endswith(SOURCES):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, base).replace(os.sep, "/")


def folder_of(relative):
    return relative.split("/")[0] if "/" in relative else "."


def resolve(root, program, include):
    """The included file's path in the repository, or None for a file of the
    build or the system (zelvik_version.h, generated scripts)."""
    if os.path.isfile(os.path.join(root, program, include)):
        return f"{program}/{include}"
    first, _, rest = include.partition("/")
    if first in SHARED and os.path.isfile(os.path.join(root, SHARED[first], rest)):
        return f"{SHARED[first]}/{rest}"
    return None


def find_loop(graph):
    """One loop in a directed graph as a list of nodes, or None."""
    state = {}
    for start in sorted(graph):
        if state.get(start):
            continue
        stack = [(start, iter(sorted(graph.get(start, ()))))]
        path = [start]
        state[start] = 1
        while stack:
            node, children = stack[-1]
            child = next(children, None)
            if child is None:
                stack.pop()
                path.pop()
                state[node] = 2
                continue
            if state.get(child) == 1:
                return path[path.index(child):] + [child]
            if not state.get(child):
                state[child] = 1
                path.append(child)
                stack.append((child, iter(sorted(graph.get(child, ())))))
    return None


def check(root):
    problems = []
    files = {}
    for program, layers in PROGRAMS.items():
        folders = {}
        for relative in files_of(root, program):
            with open(os.path.join(root, program, relative), encoding="utf-8", errors="replace") as f:
                includes = INCLUDE.findall(f.read())
            folder = folder_of(relative)
            if folder not in layers:
                problems.append(f"{program}/{relative}: the folder {folder} has no place in the layers")
                continue
            edges = files.setdefault(f"{program}/{relative}", set())
            for include in includes:
                target = resolve(root, program, include)
                if target is None:
                    continue
                edges.add(target)
                other = include.split("/")[0] if "/" in include else "."
                if other != folder:
                    folders.setdefault(folder, set()).add(other)
                    if other not in layers[folder]:
                        problems.append(f"{program}/{relative} includes {include}: {folder} may not include {other}")
        loop = find_loop(folders)
        if loop:
            problems.append(f"{program}: the folders include each other: {' -> '.join(loop)}")
    loop = find_loop(files)
    if loop:
        problems.append("an include loop: " + " -> ".join(loop))
    return problems


def main():
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
