#!/usr/bin/env python3
"""Measures what a language costs Tarvel's start: start to welcome dialog in each language.

Tarvel runs in turn under each language's LANG (by default de_DE.UTF-8, which loads its German
catalog and Qt's, against C.UTF-8, which loads none), each round starting with the next
language, on an Xvfb display of this script's own inside one D-Bus session. Each run is timed
from process start until the welcome dialog's window is mapped (measure.py's X helper timestamps
the map), then ended. The first round warms the caches and is dropped; the medians and their
ratios to the language named by --against are printed against the target.

With --instructions each run is counted under callgrind instead, as count_instructions.py
counts Tarvel: the instructions from the start to the welcome dialog, and from Enter on it to
the table. With --desktop-fonts the runs have a full desktop's fonts (desktop_fonts.sh); with
--window-manager they run under openbox, as measure.py and count_instructions.py run them.

The fonts Tarvel asks fontconfig for follow LANG whether or not it has a catalog for the
language: a language without one still shows its start on that path.

Usage: language_start.py --build BUILD_DIR --pictures DIR [--rounds N]
                         [--languages NAME=LOCALE ...] [--against NAME] [--target RATIO]
                         [--desktop-fonts FONTS_CONF] [--window-manager] [--instructions]
e.g. language_start.py --build build --pictures assets --desktop-fonts FONTS_CONF
         --window-manager --languages en=en_US.UTF-8 ja=ja_JP.UTF-8 zh_CN=zh_CN.UTF-8
         zh_TW=zh_TW.UTF-8 ko=ko_KR.UTF-8 --against en --target 1.10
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
import count_instructions  # noqa: E402  (its callgrind run)
import measure  # noqa: E402  (its X helper, session and process handling)


def start_to_welcome(program, watch, env, pictures, log):
    start = time.monotonic()
    process = subprocess.Popen([program], cwd=pictures, env=env, stdout=log, stderr=log)
    try:
        mapped, _ = watch.wait_map(process.pid)
        return {"welcome": (mapped - start) * 1e3}
    finally:
        measure.stop(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build directory")
    parser.add_argument("--pictures", required=True, help="a directory holding the picture files")
    parser.add_argument("--rounds", type=int, default=None,
                        help="rounds after the warm one (20 timed, 3 counted)")
    parser.add_argument("--languages", nargs="+", metavar="NAME=LOCALE",
                        default=["de=de_DE.UTF-8", "C=C.UTF-8"])
    parser.add_argument("--against", default=None,
                        help="the language the others are compared with (the last given)")
    parser.add_argument("--target", type=float, default=1.03)
    parser.add_argument("--desktop-fonts", metavar="FONTS_CONF",
                        help="a fontconfig file adding a full desktop's fonts (FONTCONFIG_FILE)")
    parser.add_argument("--window-manager", action="store_true", help="run under openbox")
    parser.add_argument("--instructions", action="store_true",
                        help="count instructions under callgrind in place of the wall time")
    measure.add_bus_flag(parser)
    args = parser.parse_args()
    args.no_window_manager = not args.window_manager
    languages = dict(item.split("=", 1) for item in args.languages)
    against = args.against or list(languages)[-1]
    if against not in languages:
        sys.exit(f"language_start: --against {against} is not among --languages")
    rounds = args.rounds if args.rounds is not None else (3 if args.instructions else 20)
    if args.instructions:
        for tool in ("valgrind", "callgrind_control"):
            if shutil.which(tool) is None:
                sys.exit(f"language_start: {tool} is missing (apt-get install valgrind)")

    measure.enter_session_bus(args)

    build = os.path.abspath(args.build)
    program = measure.find_tarvel(build)
    watch_binary = measure.find_binary(build, "bench/ui/tarvel_map_watch")
    pictures = os.path.abspath(args.pictures)
    runtime = tempfile.mkdtemp(prefix="tarvel-language-start-")
    log_path = os.path.join(runtime, "tarvel.log")
    keys = ("welcome", "table") if args.instructions else ("welcome",)
    unit, scale = ("M", 1e6) if args.instructions else ("ms", 1)
    results = {name: [] for name in languages}
    with measure.x_session.Session(runtime, 1280, 1024,
                                   window_manager=args.window_manager) as session:
        base = measure.x_environment(session, runtime)
        for key in [k for k in base if k.startswith("LC_") or k in ("LANG", "LANGUAGE")]:
            del base[key]
        if args.desktop_fonts:
            base["FONTCONFIG_FILE"] = os.path.abspath(args.desktop_fonts)
        watch = measure.MapWatch(watch_binary, base)
        print(f"Xvfb {base['DISPLAY']}{' with openbox' if args.window_manager else ''}; "
              f"{rounds} rounds, the languages in turn; "
              f"{'instructions under callgrind' if args.instructions else 'wall time'}; "
              f"{'a full desktop' if args.desktop_fonts else 'the machine'}'s fonts")
        with open(log_path, "a") as log:
            # Round 0 warms the caches; callgrind's runs are slow enough to need none.
            for round_number in range(0 if not args.instructions else 1, rounds + 1):
                order = list(languages.items())
                shift = round_number % len(order)
                figures = {}
                for name, lang in order[shift:] + order[:shift]:
                    env = dict(base, LANG=lang)
                    if args.instructions:
                        figures[name] = count_instructions.count(program, watch, env, pictures,
                                                                 runtime, True)
                    else:
                        figures[name] = start_to_welcome(program, watch, env, pictures, log)
                    label = "warm" if round_number == 0 else str(round_number)
                    cells = "  ".join(f"{k} {figures[name][k] / scale:8.2f} {unit}" for k in keys)
                    print(f"{label:>5} {name:<8} {cells}", flush=True)
                if round_number:
                    for name in languages:
                        results[name].append(figures[name])
        watch.close()

    print(f"\nMedians (least in brackets) and ratios to {against}"
          f" (median of the ratios within each round in brackets):")
    for key in keys:
        reference = statistics.median(r[key] for r in results[against])
        for name in languages:
            values = [r[key] for r in results[name]]
            median = statistics.median(values)
            line = f"  {key:<8} {name:<8} {median / scale:9.2f} {unit} ({min(values) / scale:9.2f})"
            if name != against:
                ratio = median / reference
                paired = statistics.median(own[key] / other[key] for own, other
                                           in zip(results[name], results[against]))
                verdict = "meets" if ratio <= args.target else "MISSES"
                line += f"  ×{ratio:5.3f} (×{paired:5.3f})"
                if key == "welcome":
                    line += f"  {verdict} the target of {args.target:.2f}"
            print(line)
    if os.path.getsize(log_path) == 0:
        shutil.rmtree(runtime, ignore_errors=True)
    else:
        print(f"tarvel wrote to its output; see {log_path}")


if __name__ == "__main__":
    main()
