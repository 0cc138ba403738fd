#!/usr/bin/env python3
"""Starts every program of the build in a folder holding a stand-in libz.so.1 and fails if the
stand-in's constructor ran or if the dynamic loader looked for any library in that folder.

Every program is loaded with LD_TRACE_LOADED_OBJECTS, which resolves all its libraries as a
start does and runs none of its code (a test program would otherwise run its tests); the
programs given with --started are also started for real with --version, which covers what
they load while running. LD_DEBUG=libs shows each place the loader tries.

Usage: not_from_the_working_folder.py --programs LIST_FILE --stand-in LIBZ --started PROGRAM...
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

# "  trying file=PATH" for each place tried; "search path=A:B:C  (RUNPATH from file P)".
TRYING = re.compile(r"^\s*\d+:\s+trying file=(.*)$")
SEARCH = re.compile(r"^\s*\d+:\s+search path=(.*?)\s+\((.*)\)$")


def faults_in(debug_output, folder):
    """The loader's look-ups in `folder`: a path inside it, or relative (which is inside it,
    as the program runs there), and search paths with an empty or relative entry."""
    faults = []
    for line in debug_output.splitlines():
        trying = TRYING.match(line)
        if trying:
            path = trying.group(1)
            if not os.path.isabs(path) or os.path.realpath(path).startswith(folder + os.sep):
                faults.append(f"looked up {path!r}")
            continue
        search = SEARCH.match(line)
        if search:
            entries = search.group(1).split(":")
            bad = [e for e in entries if not os.path.isabs(e)]
            if bad:
                faults.append(f"search path with entries {sorted(set(bad))!r} ({search.group(2)})")
    return sorted(set(faults))


def run(program, stand_in, real, extra_env=None):
    """Runs `program` in a fresh folder holding the stand-in; returns (faults, mark left)."""
    with tempfile.TemporaryDirectory(prefix="tarvel-library-path-") as folder:
        folder = os.path.realpath(folder)
        shutil.copy(stand_in, os.path.join(folder, "libz.so.1"))
        mark = os.path.join(folder, "stand-in-ran")
        env = dict(os.environ, LD_DEBUG="libs", TARVEL_STAND_IN_MARK=mark,
                   QT_QPA_PLATFORM="offscreen")
        env.pop("LD_LIBRARY_PATH", None)
        env.update(extra_env or {})
        if not real:
            env["LD_TRACE_LOADED_OBJECTS"] = "1"
        result = subprocess.run([program, "--version"] if real else [program], cwd=folder,
                                env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, errors="replace", timeout=60)
        return faults_in(result.stderr, folder), os.path.exists(mark)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True)
    parser.add_argument("--stand-in", required=True)
    parser.add_argument("--started", nargs="+", required=True)
    args = parser.parse_args()
    with open(args.programs) as listing:
        programs = sorted({line.strip() for line in listing if line.strip()})

    # The checks can fail: a preloaded stand-in leaves its mark, and a relative library path
    # shows as look-ups in the folder.
    started = args.started[0]
    _, marked = run(started, args.stand_in, True,
                    {"LD_PRELOAD": os.path.abspath(args.stand_in)})
    faults, _ = run(started, args.stand_in, False, {"LD_LIBRARY_PATH": "."})
    if not marked or not faults:
        sys.exit("the stand-in's mark or the loader's look-ups are not seen; the test proves "
                 "nothing here")

    failed = []
    for program in programs:
        for real in ([False, True] if program in args.started else [False]):
            faults, marked = run(program, args.stand_in, real)
            how = "started with --version" if real else "loaded"
            if marked:
                failed.append(f"{program} ({how}): the stand-in libz.so.1 in the folder ran")
            if faults:
                failed.append(f"{program} ({how}): {len(faults)} look-ups in the folder, such "
                              f"as {'; '.join(faults[-3:])}")
    print(f"{len(programs)} programs loaded, {len(args.started)} started, in a folder with a "
          f"stand-in libz.so.1")
    if failed:
        print("\n".join(failed))
        sys.exit(f"{len(failed)} look-ups or runs from the working folder")


if __name__ == "__main__":
    main()
