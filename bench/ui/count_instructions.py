#!/usr/bin/env python3
"""Counts the instructions Tarvel, the reference program and a bare Qt input dialog run until
their windows map, under callgrind, which a busy machine does not move.

Each program starts under valgrind --tool=callgrind on an Xvfb display with openbox, as
measure.py runs them. When the first window maps the counters are dumped (instructions from
the start to the welcome dialog); for Tarvel and the reference the name is typed, the counters
are zeroed once it has been handled, Enter is pressed, and they are dumped again when the table maps
(instructions from Enter to the table). Each program runs --rounds times, bare and, with
--desktop-fonts, with a full desktop's fonts; the medians and the ratios are printed last.

Usage: count_instructions.py --build BUILD_DIR --pictures DIR [--rounds N]
                             [--desktop-fonts FONTS_CONF]
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402  (the X helper, the session and the programs' environment)

CONTROL_S = 60  # callgrind answers a control request at its next scheduling point
TYPING_S = 2  # for the typed name to be handled under callgrind, which runs far slower


def control(option, pid):
    subprocess.run(["callgrind_control", option, str(pid)], check=True, timeout=CONTROL_S,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def dumped(prefix, part):
    """The instruction count of dump `part` (1, 2, ...) of the run writing to prefix."""
    for path in glob.glob(f"{prefix}.*"):
        if path.endswith(f".{part}"):
            with open(path) as dump:
                for line in dump:
                    if line.startswith(("summary:", "totals:")):
                        return int(line.split()[1])
    raise RuntimeError(f"no dump {part} for {prefix}")


def count(program, watch, env, pictures, out, full):
    prefix = os.path.join(out, "callgrind")
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={prefix}.%p", "--dump-instr=no"]
        + [program], cwd=pictures, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        _, window = watch.wait_map(process.pid, timeout=120)
        control("--dump=welcome", process.pid)
        figures = {}
        if full:
            watch.send(f"focus {window}")
            watch.expect(lambda w: w[0] == "ok", 10)
            watch.send(f"type {measure.NAME}")
            watch.expect(lambda w: w[0] == "ok", 10)
            # Qt loads the keyboard's compose table (17 million instructions) at a key press:
            # in some runs only at Enter, in either program, so a count from Enter holds it or
            # not. The medians of a few rounds say which way most runs went.
            time.sleep(TYPING_S)
            control("--zero", process.pid)
            watch.send("key")
            watch.expect(lambda w: w[0] == "sent", 10)
            watch.wait_map(process.pid, timeout=120)
            control("--dump=table", process.pid)
            figures["table"] = dumped(f"{prefix}.{process.pid}", 2)
        figures["welcome"] = dumped(f"{prefix}.{process.pid}", 1)
        return figures
    finally:
        measure.stop(process)
        for path in glob.glob(f"{prefix}.*"):
            os.remove(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build directory")
    parser.add_argument("--pictures", required=True, help="a directory of Tarvel's pictures")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--desktop-fonts", metavar="FONTS_CONF",
                        help="a fontconfig file adding a full desktop's fonts (FONTCONFIG_FILE)")
    measure.add_bus_flag(parser)
    args = parser.parse_args()
    args.no_window_manager = False
    for tool in ("valgrind", "callgrind_control"):
        if shutil.which(tool) is None:
            sys.exit(f"count_instructions: {tool} is missing (apt-get install valgrind)")
    measure.enter_session_bus(args)

    build = os.path.abspath(args.build)
    programs = {
        "bare": measure.find_binary(build, "bench/ui/tarvel_bare_dialog"),
        "reference": measure.find_binary(build, "bench/ui/tarvel_reference"),
        "tarvel": measure.find_tarvel(build),
    }
    watch_binary = measure.find_binary(build, "bench/ui/tarvel_map_watch")
    pictures = os.path.abspath(args.pictures)
    settings = {"bare machine": {}}
    if args.desktop_fonts:
        settings["desktop fonts"] = {"FONTCONFIG_FILE": os.path.abspath(args.desktop_fonts)}

    runtime = tempfile.mkdtemp(prefix="tarvel-count-")
    results = {(s, n): [] for s in settings for n in programs}
    with measure.x_session.Session(runtime, 1280, 1024, window_manager=True) as session:
        base = measure.x_environment(session, runtime)
        watch = measure.MapWatch(watch_binary, base)
        print(f"callgrind under Xvfb {base['DISPLAY']} with openbox; {args.rounds} rounds")
        for round_number in range(1, args.rounds + 1):
            for setting, extra in settings.items():
                for name, program in programs.items():
                    figures = count(program, watch, dict(base, **extra), pictures, runtime,
                                    name != "bare")
                    results[(setting, name)].append(figures)
                    cells = "  ".join(f"{k} {v / 1e6:7.2f} M" for k, v in figures.items())
                    print(f"{round_number:>3} {setting:<13} {name:<10} {cells}", flush=True)
        watch.close()
    shutil.rmtree(runtime, ignore_errors=True)

    print("\nMedian instructions (millions) and tarvel's ratios:")
    for setting in settings:
        def median(name, key):
            return statistics.median(r[key] for r in results[(setting, name)]) / 1e6
        bare, ref, own = (median(n, "welcome") for n in ("bare", "reference", "tarvel"))
        ref_table, own_table = median("reference", "table"), median("tarvel", "table")
        print(f"  {setting:<13} start→welcome: bare {bare:7.2f}  reference {ref:7.2f}  tarvel "
              f"{own:7.2f}  (tarvel/bare {own / bare:5.3f}, tarvel/reference {own / ref:5.3f})")
        print(f"  {'':<13} Enter→table:   reference {ref_table:7.2f}  tarvel {own_table:7.2f}  "
              f"(tarvel/reference {own_table / ref_table:5.3f})")


if __name__ == "__main__":
    main()
