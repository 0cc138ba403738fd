#!/usr/bin/env python3
"""Plays one game from a theme folder under strace and fails unless each picture file cost only
the operations its safe read needs (a status call by name, the open, a status call on the open
file, one read, the close), a missing file one status call, and nothing else touched the folder
but one status call of the folder itself. On a network or FUSE mount each operation costs the
mount's delay.

Usage: theme_folder_operations.py --program TARVEL --driver PLUGIN_DIR --pictures ASSETS
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

# "PID name(args) = result": the call's name, its quoted paths and its file descriptors shown
# with their paths (strace -y), the working directory as AT_FDCWD</path>.
CALL = re.compile(r"^\d+\s+(\w+)\((.*)\)\s+=")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
RESUMED = re.compile(r"^\d+\s+<\.\.\. \w+ resumed>\s?")
FD_PATH = re.compile(r"(AT_FDCWD|\d+)<([^>]*)>")
SAFE_READ = ["newfstatat", "openat", "newfstatat", "read", "close"]
# Calls whose quoted arguments are data or names of no file, not paths.
NOT_PATHS = ("read", "write", "pread", "pwrite", "recv", "send", "memfd_create", "ioctl")


def whole_calls(trace):
    """The trace's lines, a call another thread interrupted joined up again: strace writes
    "PID name(args <unfinished ...>" and later "PID <... name resumed>rest"."""
    unfinished = {}
    for line in trace:
        pid = line.split(" ", 1)[0]
        if line.rstrip().endswith("<unfinished ...>"):
            unfinished[pid] = line.rstrip()[:-len("<unfinished ...>")]
        elif RESUMED.match(line) and pid in unfinished:
            yield unfinished.pop(pid) + RESUMED.sub("", line, count=1)
        else:
            yield line


def touches(line, folder):
    """The names in `folder` (or "." for the folder itself) that a traced call works on."""
    call = CALL.match(line)
    if not call:
        return None, []
    name, args = call.groups()
    names = []
    for kind, path in FD_PATH.findall(args):
        if kind != "AT_FDCWD" and os.path.dirname(path) == folder:
            names.append(os.path.basename(path))
        elif kind != "AT_FDCWD" and path == folder:
            names.append(".")
    quoted = [] if name.startswith(NOT_PATHS) else QUOTED.findall(args)
    # A program started (the picture decoder) is named by its first argument; the rest are its
    # arguments.
    if name.startswith("execve"):
        quoted = quoted[:1]
    for path in quoted:
        if not path:
            continue
        full = os.path.normpath(os.path.join(folder, path))
        if full == folder:
            names.append(".")
        elif os.path.dirname(full) == folder:
            names.append(os.path.basename(full))
    return name, names


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--driver", required=True, help="the folder of the game driver plugin")
    parser.add_argument("--pictures", required=True, help="the source tree's assets folder")
    args = parser.parse_args()
    if not shutil.which("strace"):
        print("theme_folder_operations: strace is not installed")
        return 77
    with tempfile.TemporaryDirectory(prefix="tarvel-folder-ops-") as work:
        folder = os.path.join(work, "theme")
        os.mkdir(folder)
        # The plain pictures but "C 7.dat", which is missing, and a file no game reads.
        pictures = sorted(n for n in os.listdir(args.pictures)
                          if n.endswith(".dat") and "@2x" not in n and n != "C 7.dat")
        for name in pictures:
            shutil.copy(os.path.join(args.pictures, name), folder)
        with open(os.path.join(folder, "notes.txt"), "w") as notes:
            notes.write("not a picture\n")
        log = os.path.join(work, "trace")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_PLUGIN_PATH=os.path.abspath(args.driver),
                   QT_QPA_GENERIC_PLUGINS="tarvelgames:60")
        env.pop("QT_SCALE_FACTOR", None)
        # LeakSanitizer cannot run under ptrace; the sanitizer build's other tests check leaks.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        # The pictures are read on a worker while the games go on: sixty games, a few seconds
        # under strace, give it the time to read them all.
        # Files, not pipes: a helper the program starts (a bus, say) may hold a pipe open.
        with open(os.path.join(work, "out"), "w+") as out, \
                open(os.path.join(work, "err"), "w+") as err:
            status = subprocess.run(["strace", "-f", "-qq", "-y", "-e", "trace=%file,%desc", "-o",
                                     log, os.path.abspath(args.program)], cwd=folder, env=env,
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                    timeout=120).returncode
            out.seek(0)
            err.seek(0)
            if status != 0 or "game" not in out.read():
                sys.exit(f"the game did not end well ({status}):\n{err.read()[-2000:]}")
        calls = collections.defaultdict(list)
        with open(log, errors="replace") as trace:
            for line in whole_calls(trace):
                name, names = touches(line, os.path.realpath(folder))
                for touched in set(names):
                    calls[touched].append(name)

    faults = []
    read = [name for name in pictures if name in calls]
    for name, made in sorted(calls.items()):
        if name in pictures and made != SAFE_READ:
            faults.append(f"{name}: {made}")
        elif name == "C 7.dat" and made != ["newfstatat"]:
            faults.append(f"the missing {name}: {made}")
        elif name == "." and len(made) > 1:
            faults.append(f"the folder itself: {made}")
        elif name not in pictures and name not in ("C 7.dat", "."):
            faults.append(f"{name}, not a picture: {made}")
    print(f"{len(read)} picture files read, {sum(map(len, calls.values()))} operations in the "
          f"folder")
    if len(read) < 30 or "C 7.dat" not in calls:
        faults.append(f"too few pictures read to judge ({len(read)}), or the missing one not "
                      f"looked for")
    if faults:
        sys.exit("operations beyond the safe read:\n" + "\n".join(faults))
    return 0


if __name__ == "__main__":
    sys.exit(main())
