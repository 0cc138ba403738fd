#!/usr/bin/env python3
"""Measures what the catalogs cost Tarvel's start: start to welcome dialog in German and in C.

Tarvel runs in turn under LANG=de_DE.UTF-8, which loads its German catalog and Qt's, and under
LANG=C.UTF-8, which loads none, on an Xvfb display of this script's own inside one D-Bus session.
Each run is timed from process start until the welcome dialog's window is mapped (measure.py's X
helper timestamps the map), then ended. The first round warms the caches and is dropped; the
medians and their ratio are printed against the target of 1.03.

Usage: language_start.py --build BUILD_DIR --pictures DIR [--rounds N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402  (its X helper, session and process handling)

LANGUAGES = {"de": "de_DE.UTF-8", "C": "C.UTF-8"}
TARGET = 1.03


def start_to_welcome(program, watch, env, pictures, log):
    start = time.monotonic()
    process = subprocess.Popen([program], cwd=pictures, env=env, stdout=log, stderr=log)
    try:
        mapped, _ = watch.wait_map(process.pid)
        return (mapped - start) * 1e3
    finally:
        measure.stop(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build directory")
    parser.add_argument("--pictures", required=True, help="a directory holding the picture files")
    parser.add_argument("--rounds", type=int, default=20)
    measure.add_bus_flag(parser)
    args = parser.parse_args()

    measure.enter_session_bus(args)

    build = os.path.abspath(args.build)
    program = measure.find_tarvel(build)
    watch_binary = measure.find_binary(build, "bench/ui/tarvel_map_watch")
    pictures = os.path.abspath(args.pictures)
    runtime = tempfile.mkdtemp(prefix="tarvel-language-start-")
    log_path = os.path.join(runtime, "tarvel.log")
    results = {name: [] for name in LANGUAGES}
    with measure.x_session.Session(runtime, 1280, 1024, window_manager=False) as session:
        base = measure.x_environment(session, runtime)
        for key in [k for k in base if k.startswith("LC_") or k in ("LANG", "LANGUAGE")]:
            del base[key]
        watch = measure.MapWatch(watch_binary, base)
        print(f"Xvfb {base['DISPLAY']}; {args.rounds} rounds, the languages in turn")
        print(f"{'round':>5} " + " ".join(f"{name + ' (ms)':>10}" for name in LANGUAGES))
        with open(log_path, "a") as log:
            for round_number in range(args.rounds + 1):  # round 0 warms the caches
                times = {name: start_to_welcome(program, watch, dict(base, LANG=lang), pictures,
                                                log)
                         for name, lang in LANGUAGES.items()}
                label = "warm" if round_number == 0 else str(round_number)
                print(f"{label:>5} " + " ".join(f"{times[name]:10.1f}" for name in LANGUAGES),
                      flush=True)
                if round_number:
                    for name, value in times.items():
                        results[name].append(value)
        watch.close()

    german = statistics.median(results["de"])
    plain = statistics.median(results["C"])
    ratio = german / plain
    verdict = "meets" if ratio <= TARGET else "MISSES"
    print(f"\nMedians: LANG=de_DE.UTF-8 {german:.1f} ms (least {min(results['de']):.1f}), "
          f"LANG=C.UTF-8 {plain:.1f} ms (least {min(results['C']):.1f})")
    print(f"Ratio {ratio:.3f}: {verdict} the target of {TARGET:.2f}")
    if os.path.getsize(log_path) == 0:
        shutil.rmtree(runtime, ignore_errors=True)
    else:
        print(f"tarvel wrote to its output; see {log_path}")


if __name__ == "__main__":
    main()
