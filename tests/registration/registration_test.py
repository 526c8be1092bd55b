"""Every test written in the sources is one that CTest runs: a test program
whose sources were added after its tests were registered would otherwise be
compiled and never run. Usage: registration_test.py SOURCE_DIR BUILD_DIR [SHIPPED_BUILD_DIR]
The shipped build's programs' own tests (label "shipped") count where they run
from that build: scripts/test.sh runs them there under emulation where the
build of BUILD_DIR is the 64-bit one."""
import pathlib
import re
import subprocess
import sys

source, build, shipped_builds = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3:]


def registered(build_dir, *selection):
    listed = subprocess.run(["ctest", "--test-dir", build_dir, "-N", *selection],
                            capture_output=True, text=True, check=True).stdout
    return set(re.findall(r"Test +#\d+: (\S+)", listed))


names = registered(build)
for shipped_build in shipped_builds:
    names |= registered(shipped_build, "-L", "shipped")
# Programs that a script test runs whole.
RUN_WHOLE_BY_SCRIPTS = {"tests/package/launch_test.cpp"}
pattern = re.compile(r"^\s*TEST(_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)", re.M)
missing = []
for path in sorted((source / "tests").rglob("*.cpp")):
    for kind, suite, name in pattern.findall(path.read_text(encoding="utf-8", errors="replace")):
        # A disabled test runs under a wrapper that registers it by its plain name.
        wanted = f"{suite}.{name.removeprefix('DISABLED_')}"
        found = wanted in names if kind != "_P" else any(wanted in n for n in names)
        found = found or str(path.relative_to(source)) in RUN_WHOLE_BY_SCRIPTS
        if not found:
            missing.append(f"{path.relative_to(source)}: {wanted}")
for line in missing:
    print("not run by CTest:", line)
print(f"{len(missing)} of the tests in the sources are not registered")
sys.exit(1 if missing else 0)
