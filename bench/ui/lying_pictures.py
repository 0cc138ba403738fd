#!/usr/bin/env python3
"""Measures how long Tarvel takes, and how much memory, to reach the table from a theme folder
whose 38 picture files are PNGs with a text chunk that claims 2147483647 bytes.

Each run starts the real program under Xvfb in a theme folder, types a name into the welcome
dialog, presses Enter and waits for the table window to be mapped (the pictures of the first
deal, six or seven files, are loaded before it is shown). It prints the time from start to the
table (which includes the script's own half second of pauses at the welcome dialog), the time
from Enter to the table, the peak resident memory by then (VmHWM, what `time -v` reports as
the maximum resident set size) and how many picture files the program refused. An honest
theme, the real pictures unchanged, runs in turn with the lying one as a reference.

Usage: lying_pictures.py --build BUILD_DIR [--rounds N]
"""
import argparse
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402  (the X helper and Xvfb start, shared with the start-up measurement)

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
from package_checks import PICTURES  # noqa: E402  (measure puts the tests' helpers on the path)
CLAIM = 0x7FFFFFFF


def lying(png):
    """The picture with a tEXt chunk right after IHDR whose length field says 2 GB."""
    ihdr_end = 8 + 12 + struct.unpack(">I", png[8:12])[0]
    data = b"Comment\0x"
    text = struct.pack(">I", CLAIM) + b"tEXt" + data + struct.pack(">I", zlib.crc32(b"tEXt" + data))
    return png[:ihdr_end] + text + png[ihdr_end:]


def make_theme(root, kind):
    folder = os.path.join(root, kind)
    os.mkdir(folder)
    for name in PICTURES:
        with open(os.path.join(ASSETS, name), "rb") as source:
            png = source.read()
        with open(os.path.join(folder, name), "wb") as target:
            target.write(lying(png) if kind == "lying" else png)
    return folder


def run_once(program, watch, env, theme, log_path):
    with open(log_path, "w") as log:
        start = time.monotonic()
        process = subprocess.Popen([program], cwd=theme, env=env, stdout=log, stderr=log)
    try:
        _, window = watch.wait_map(process.pid)
        time.sleep(0.3)
        pressed = measure.enter_name(watch, window, measure.NAME)
        # Before the check each lying file cost about 2 s: allow for all of them.
        shown, table = watch.wait_map(process.pid, timeout=38 * 5)
        if table == window:
            raise RuntimeError("the welcome dialog was mapped again instead of the table")
        time.sleep(0.5)
        peak = measure.status_kb(process.pid, "VmHWM")
        if process.poll() is not None:
            raise RuntimeError(f"{program} ended by itself with status {process.returncode}")
    finally:
        measure.stop(process)
    with open(log_path, errors="replace") as log:
        refused = sum("ignoring picture file" in line for line in log)
    return {"start": (shown - start) * 1e3, "enter": (shown - pressed) * 1e3,
            "peak": peak / 1024, "refused": refused}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build directory")
    parser.add_argument("--rounds", type=int, default=3)
    measure.add_bus_flag(parser)
    args = parser.parse_args()

    measure.enter_session_bus(args)

    build = os.path.abspath(args.build)
    program = measure.find_tarvel(build)
    watch_binary = measure.find_binary(build, "bench/ui/tarvel_map_watch")
    work = tempfile.mkdtemp(prefix="tarvel-lying-")
    themes = {kind: make_theme(work, kind) for kind in ("honest", "lying")}
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    results = {kind: [] for kind in themes}
    try:
        with measure.x_session.Session(work, 1280, 1024, window_manager=False) as session:
            env = measure.x_environment(session, runtime)
            display = env["DISPLAY"]
            watch = measure.MapWatch(watch_binary, env)
            print(f"Xvfb {display}; {program}; {args.rounds} rounds; "
                  f"{len(PICTURES)} pictures per theme")
            print(f"{'round':>5} {'theme':<7} {'start→table':>12} {'Enter→table':>12} "
                  f"{'peak RSS':>10} {'refused':>8}")
            # Round 0 warms the caches and is dropped.
            for round_number in range(args.rounds + 1):
                for kind, theme in themes.items():
                    figures = run_once(program, watch, env, theme,
                                       os.path.join(work, kind + ".log"))
                    label = "warm" if round_number == 0 else str(round_number)
                    print(f"{label:>5} {kind:<7} {figures['start']:9.0f} ms "
                          f"{figures['enter']:9.0f} ms {figures['peak']:7.1f} MB "
                          f"{figures['refused']:8d}", flush=True)
                    if round_number:
                        results[kind].append(figures)
            watch.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print("\nMedians:")
    for kind, runs in results.items():
        print(f"  {kind:<7} start→table {statistics.median(r['start'] for r in runs):7.0f} ms  "
              f"Enter→table {statistics.median(r['enter'] for r in runs):7.0f} ms  "
              f"peak RSS {statistics.median(r['peak'] for r in runs):7.1f} MB  "
              f"files refused {max(r['refused'] for r in runs)}")


if __name__ == "__main__":
    main()
