#!/usr/bin/env python3
"""Checks that Windows programs still load on Windows XP SP3: a subsystem
version of at most 5.1, and imports only of DLLs and functions that XP SP3
exports, as listed in the allow-list beside this script. Anything newer has to
be looked up at run time (GetProcAddress) instead.

Usage: xp_imports.py OBJDUMP ALLOW_LIST PROGRAM...
Exits with 1 and names every offence when a program breaks the rule.
"""
import re
import subprocess
import sys

NEWEST_SUBSYSTEM = (5, 1)


def read_allow_list(path):
    """{dll name in lower case: set of function names}"""
    allowed = {}
    dll = None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            section = re.fullmatch(r"\[(.+)\]", line)
            if section:
                dll = section.group(1).lower()
                allowed.setdefault(dll, set())
            else:
                allowed[dll].add(line)
    return allowed


def read_program(objdump, path):
    """The subsystem version and the imports, as (dll, function) pairs; an
    import by ordinal comes as '#<ordinal>'."""
    text = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    version = tuple(int(re.search(r"^%sSubsystemVersion\s+(\d+)" % part, text, re.M).group(1))
                    for part in ("Major", "Minor"))
    imports = []
    dll = None
    for line in text.splitlines():
        named = re.match(r"\s+DLL Name: (\S+)", line)
        if named:
            dll = named.group(1).lower()
            continue
        if dll is None:
            continue
        fields = line.split()
        if not fields:
            dll = None  # the end of this DLL's table
        elif re.fullmatch(r"[0-9a-f]+", fields[0]) and len(fields) >= 3:
            name = fields[2]
            imports.append((dll, "#" + fields[1] if name == "<none>" else name))
    return version, imports


def offences(version, imports, allowed):
    found = []
    if version > NEWEST_SUBSYSTEM:
        found.append("subsystem version %d.%d is newer than Windows XP's %d.%d" % (version + NEWEST_SUBSYSTEM))
    for dll, function in imports:
        if dll not in allowed:
            found.append("%s: a DLL that Windows XP SP3 lacks (importing %s)" % (dll, function))
        elif function not in allowed[dll]:
            found.append("%s!%s: not a function known to Windows XP SP3" % (dll, function))
    return found


def main(objdump, allow_list, *programs):
    allowed = read_allow_list(allow_list)
    failed = False
    for program in programs:
        version, imports = read_program(objdump, program)
        if not imports:
            print("%s: no imports found; cannot check it" % program)
            failed = True
            continue
        found = offences(version, imports, allowed)
        print("%s: subsystem %d.%d, %d imports from %d DLLs" %
              ((program,) + version + (len(imports), len({dll for dll, _ in imports}))))
        for offence in found:
            print("  " + offence)
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
