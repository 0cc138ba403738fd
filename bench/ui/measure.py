#!/usr/bin/env python3
"""Measures Tarvel's start-up, memory and idle CPU against bare Qt programs, under Xvfb.

Three programs run in turn (a bare Qt input dialog, the reference program, tarvel, each round
starting with the next of them)
on an Xvfb display of this script's own with openbox, inside one D-Bus session; with
--desktop-fonts each round runs them once more with a full desktop's fonts added through
FONTCONFIG_FILE. For each run it prints the time from process start
until the welcome dialog's window is mapped and the CPU time the program had used by then (which
a busy machine moves less than the wall time), the time from pressing Enter on that dialog until
the table window is mapped, the resident memory 2 s after the table shows, and the CPU the
program uses while it sits idle at the table. A small X client (tarvel_map_watch) timestamps
the window maps and sends the keys, so the times are exact to well under a millisecond.

Usage: measure.py --build BUILD_DIR --pictures DIR [--rounds N] [--idle SECONDS]
                  [--desktop-fonts FONTS_CONF] [--no-window-manager]
"""
import argparse
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "packaging"))
import x_session  # noqa: E402  (the tests' one Xvfb start and private bus)

CLK_TCK = os.sysconf("SC_CLK_TCK")
NAME = "bench"  # what is typed into the welcome dialog


def find_binary(build, *candidates):
    for relative in candidates:
        path = os.path.join(build, relative)
        if os.access(path, os.X_OK):
            return path
    sys.exit(f"measure: none of {', '.join(candidates)} under {build}; build them first")


def find_tarvel(build):
    """The program in a build tree, or in an installed tree's bin folder given as `build`."""
    return find_binary(build, "ui/app/tarvel", "tarvel")


def _raise_priority():
    """Lets the X helper run ahead of a busy machine, so its timestamps are taken on time."""
    try:
        os.nice(-10)
    except PermissionError:
        pass  # not root: the times only get noisier


class MapWatch:
    """The helper's two pipes: commands in, timestamped lines out."""

    def __init__(self, path, env):
        self.process = subprocess.Popen([path], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1,
                                        preexec_fn=_raise_priority)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.expect(lambda words: words[0] == "ready", 10)

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.split())
        self.lines.put(None)

    def expect(self, wanted, timeout):
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            try:
                words = self.lines.get(timeout=max(left, 0))
            except queue.Empty:
                raise TimeoutError("no answer from the X helper in time") from None
            if words is None:
                raise RuntimeError("the X helper has ended")
            if words and wanted(words):
                return words

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def wait_map(self, pid, timeout=20):
        words = self.expect(lambda w: w[0] == "map" and int(w[2]) == pid, timeout)
        return float(words[1]) / 1e3, words[3]

    def close(self):
        self.process.stdin.close()
        self.process.wait(5)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def cpu_ns(pid):
    """Time on the CPU of the whole process, threads that have ended included, from the kernel's
    nanosecond clock of the process (the clock id clock_getcpuclockid(pid) gives)."""
    return time.clock_gettime_ns(((~pid) << 3) | 2)  # CPUCLOCK_SCHED of the process


def status_kb(pid, field):
    """A memory figure of /proc/PID/status in KiB, such as VmRSS or VmHWM."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(f"{field}:"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field}")


def enter_name(watch, window, name):
    """Types the name into the welcome dialog and presses Enter; returns when Enter was sent."""
    watch.send(f"focus {window}")
    watch.expect(lambda w: w[0] == "ok", 5)
    watch.send(f"type {name}")
    watch.expect(lambda w: w[0] == "ok", 5)
    time.sleep(0.2)
    watch.send("key")
    return float(watch.expect(lambda w: w[0] == "sent", 5)[1]) / 1e3


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_once(program, watch, env, pictures, idle, log):
    start = time.monotonic()
    process = subprocess.Popen([program], cwd=pictures, env=env, stdout=log, stderr=log)
    try:
        mapped, window = watch.wait_map(process.pid)
        welcome_ms = (mapped - start) * 1e3
        welcome_cpu = cpu_ns(process.pid) / 1e6
        time.sleep(0.5)  # a person takes longer than this to start typing
        pressed = enter_name(watch, window, NAME)
        shown, table = watch.wait_map(process.pid)
        if table == window:
            raise RuntimeError("the welcome dialog was mapped again instead of the table")
        table_ms = (shown - pressed) * 1e3
        time.sleep(2)
        rss = status_kb(process.pid, "VmRSS")
        ticks, ns = cpu_ticks(process.pid), cpu_ns(process.pid)
        time.sleep(idle)
        ticks, ns = cpu_ticks(process.pid) - ticks, cpu_ns(process.pid) - ns
        if process.poll() is not None:
            raise RuntimeError(f"{program} ended by itself with status {process.returncode}")
        return {"welcome": welcome_ms, "welcome_cpu": welcome_cpu, "table": table_ms,
                "rss": rss / 1024,
                "ticks": ticks, "cpu": ns / 1e9 / idle * 100}
    finally:
        stop(process)


def add_bus_flag(parser):
    parser.add_argument(x_session.IN_PRIVATE_BUS, dest="in_private_bus", action="store_true",
                        help=argparse.SUPPRESS)


def enter_session_bus(args):
    """Runs the calling script again under one session bus for every run, so that no run pays
    for starting one and nothing a Qt program starts on the bus outlives the measurement."""
    tools = ("Xvfb",) if getattr(args, "no_window_manager", True) else ("Xvfb", "openbox")
    status = x_session.enter_private_bus(
        args.in_private_bus, lambda: [t for t in tools if shutil.which(t) is None])
    if status is not None:
        sys.exit(status)


def x_environment(session, runtime):
    """What the measured programs run with: the session's X display, through X11 only."""
    return dict(session.env, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")


def run_bare(program, watch, env, log):
    """The bare dialog's start: the time until its window maps; then it is ended."""
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=log, stderr=log)
    try:
        mapped, _ = watch.wait_map(process.pid)
        return {"welcome": (mapped - start) * 1e3, "welcome_cpu": cpu_ns(process.pid) / 1e6}
    finally:
        stop(process)


def load_average():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def report(title, results):
    """One configuration's medians (least values in brackets) and the ratios against the goals."""
    def median(name, key):
        return statistics.median(run[key] for run in results[name])

    def least(name, key):
        return min(run[key] for run in results[name])

    print(f"\n{title}: medians (least values in brackets)")
    for name, keys in (("bare", ("welcome", "welcome_cpu")),
                       ("reference", ("welcome", "welcome_cpu", "table", "rss")),
                       ("tarvel", ("welcome", "welcome_cpu", "table", "rss"))):
        units = {"welcome": "ms", "welcome_cpu": "ms", "table": "ms", "rss": "MB"}
        titles = {"welcome": "welcome", "welcome_cpu": "its CPU", "table": "table", "rss": "RSS"}
        cells = "  ".join(f"{titles[key]} {median(name, key):6.1f} {units[key]} "
                          f"({least(name, key):6.1f})"
                          for key in keys)
        print(f"  {name:<10} {cells}")
    return median


def verdicts(results, median, welcome_goal):
    """The ratios of the medians against the goals, and beside each the median of the ratios
    within each round: the programs of one round ran seconds apart, so a machine whose load
    changes over the run moves those ratios less."""
    lines = []
    goals = [("welcome", "tarvel/bare dialog, start→welcome", "bare", welcome_goal),
             ("welcome_cpu", "tarvel/bare dialog, CPU to welcome", "bare", None),
             ("welcome", "tarvel/reference, start→welcome", "reference", None),
             ("table", "tarvel/reference, Enter→table", "reference", 1.0),
             ("rss", "tarvel/reference, RSS", "reference", 1.15)]
    for key, title, against, goal in goals:
        ratio = median("tarvel", key) / median(against, key)
        paired = statistics.median(own[key] / other[key]
                                   for own, other in zip(results["tarvel"], results[against]))
        verdict = "" if goal is None else (
            f"  {'meets' if ratio <= goal else 'MISSES'} the goal of {goal:.2f}")
        lines.append(f"  {title:<36} {ratio:5.3f} (per round {paired:5.3f}){verdict}")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build directory")
    parser.add_argument("--pictures", required=True,
                        help="a directory holding Tarvel's picture files; both programs run there")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--idle", type=float, default=10, help="seconds of idle CPU measured")
    parser.add_argument("--desktop-fonts", metavar="FONTS_CONF",
                        help="a fontconfig file that adds a full desktop's fonts to the system's "
                             "(given to the programs as FONTCONFIG_FILE); every round then also "
                             "runs the three programs with it")
    parser.add_argument("--no-window-manager", action="store_true",
                        help="run on the bare X server, without openbox")
    add_bus_flag(parser)
    args = parser.parse_args()

    enter_session_bus(args)

    build = os.path.abspath(args.build)
    programs = {
        "bare": find_binary(build, "bench/ui/tarvel_bare_dialog"),
        "reference": find_binary(build, "bench/ui/tarvel_reference"),
        "tarvel": find_tarvel(build),
    }
    watch_binary = find_binary(build, "bench/ui/tarvel_map_watch")
    pictures = os.path.abspath(args.pictures)
    if not os.path.isfile(os.path.join(pictures, "C 0.dat")):
        sys.exit(f"measure: no picture files in {pictures}")
    configurations = {"bare machine": {}}
    if args.desktop_fonts:
        if not os.path.isfile(args.desktop_fonts):
            sys.exit(f"measure: no fontconfig file {args.desktop_fonts}")
        configurations["desktop fonts"] = {"FONTCONFIG_FILE": os.path.abspath(args.desktop_fonts)}

    runtime = tempfile.mkdtemp(prefix="tarvel-measure-")
    results = {(setting, name): [] for setting in configurations for name in programs}
    logs = {name: os.path.join(runtime, name + ".log") for name in programs}
    loads = [load_average()]
    window_manager = not args.no_window_manager
    with x_session.Session(runtime, 1280, 1024, window_manager=window_manager) as session:
        base = x_environment(session, runtime)
        watch = MapWatch(watch_binary, base)
        print(f"Xvfb {base['DISPLAY']}{' with openbox' if window_manager else ''}; "
              f"{args.rounds} rounds; idle CPU over {args.idle:g} s; pictures from {pictures}; "
              f"load average {loads[0]}")
        print(f"{'round':>5} {'fonts':<13} {'program':<10} {'start→welcome':>14} {'its CPU':>12} "
              f"{'Enter→table':>11} {'RSS':>8} {'idle CPU':>9} {'ticks':>5}")
        for round_number in range(args.rounds + 1):  # round 0 warms the caches and is dropped
            for setting, extra in configurations.items():
                env = dict(base, **extra)
                # Each program starts a round in turn, so that none always runs first or last,
                # where whatever the machine did between rounds would fall on it alone.
                order = list(programs.items())
                shift = round_number % len(order)
                for name, program in order[shift:] + order[:shift]:
                    with open(logs[name], "a") as log:
                        if name == "bare":
                            figures = run_bare(program, watch, env, log)
                        else:
                            figures = run_once(program, watch, env, pictures, args.idle, log)
                    label = "warm" if round_number == 0 else str(round_number)
                    line = (f"{label:>5} {setting:<13} {name:<10} {figures['welcome']:11.1f} ms "
                            f"{figures['welcome_cpu']:9.1f} ms")
                    if "table" in figures:
                        line += (f" {figures['table']:8.1f} ms {figures['rss']:5.1f} MB "
                                 f"{figures['cpu']:7.3f} % {figures['ticks']:5d}")
                    print(line, flush=True)
                    if round_number:
                        results[(setting, name)].append(figures)
        watch.close()
    loads.append(load_average())

    goals = {"bare machine": 0.75, "desktop fonts": 0.85}
    for setting in configurations:
        runs = {name: results[(setting, name)] for name in programs}
        median = report(setting, runs)
        for line in verdicts(runs, median, goals[setting]):
            print(line)
        worst = max(run["cpu"] for run in results[(setting, "tarvel")])
        print(f"  tarvel idle CPU, worst run {worst:.3f} %  "
              f"{'meets' if worst < 0.1 else 'MISSES'} the goal of 0.1 %")
    print(f"\nload average (1, 5, 15 min) before {loads[0]}, after {loads[1]}")
    for name, path in logs.items():
        if os.path.exists(path) and os.path.getsize(path):
            print(f"  {name} wrote to its output; see {path}")
    if not any(os.path.getsize(p) for p in logs.values() if os.path.exists(p)):
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
