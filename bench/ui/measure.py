#!/usr/bin/env python3
"""Measures Tarvel's start-up, memory and idle CPU against a bare Qt program, under Xvfb.

Both programs run in turn (reference, tarvel, reference, tarvel, ...) on an Xvfb display of
this script's own, inside one D-Bus session. For each run it prints the time from process start
until the welcome dialog's window is mapped, the time from pressing Enter on that dialog until
the table window is mapped, the resident memory 2 s after the table shows, and the CPU the
program uses while it sits idle at the table. A small X client (tarvel_map_watch) timestamps
the window maps and sends the keys, so the times are exact to well under a millisecond.

Usage: measure.py --build BUILD_DIR --pictures DIR [--rounds N] [--idle SECONDS]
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
    """Time on the CPU of all the process's threads, from the scheduler's own nanosecond count."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except FileNotFoundError:
            pass  # the thread ended meanwhile
    return total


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
        return {"welcome": welcome_ms, "table": table_ms, "rss": rss / 1024,
                "ticks": ticks, "cpu": ns / 1e9 / idle * 100}
    finally:
        stop(process)


def add_bus_flag(parser):
    parser.add_argument(x_session.IN_PRIVATE_BUS, dest="in_private_bus", action="store_true",
                        help=argparse.SUPPRESS)


def enter_session_bus(args):
    """Runs the calling script again under one session bus for every run, so that no run pays
    for starting one and nothing a Qt program starts on the bus outlives the measurement."""
    status = x_session.enter_private_bus(
        args.in_private_bus, lambda: [t for t in ("Xvfb",) if shutil.which(t) is None])
    if status is not None:
        sys.exit(status)


def x_environment(session, runtime):
    """What the measured programs run with: the session's X display, through X11 only."""
    return dict(session.env, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build directory")
    parser.add_argument("--pictures", required=True,
                        help="a directory holding Tarvel's picture files; both programs run there")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--idle", type=float, default=10, help="seconds of idle CPU measured")
    add_bus_flag(parser)
    args = parser.parse_args()

    enter_session_bus(args)

    build = os.path.abspath(args.build)
    programs = {
        "reference": find_binary(build, "bench/ui/tarvel_reference"),
        "tarvel": find_binary(build, "ui/tarvel", "tarvel"),
    }
    watch_binary = find_binary(build, "bench/ui/tarvel_map_watch")
    pictures = os.path.abspath(args.pictures)
    if not os.path.isfile(os.path.join(pictures, "C 0.dat")):
        sys.exit(f"measure: no picture files in {pictures}")

    runtime = tempfile.mkdtemp(prefix="tarvel-measure-")
    results = {name: [] for name in programs}
    logs = {name: os.path.join(runtime, name + ".log") for name in programs}
    with x_session.Session(runtime, 1280, 1024, window_manager=False) as session:
        env = x_environment(session, runtime)
        display = env["DISPLAY"]
        watch = MapWatch(watch_binary, env)
        print(f"Xvfb {display}; {args.rounds} rounds; idle CPU over {args.idle:g} s; "
              f"pictures from {pictures}")
        print(f"{'round':>5} {'program':<10} {'start→welcome':>14} {'OK→table':>9} "
              f"{'RSS':>8} {'idle CPU':>9} {'ticks':>5}")
        for round_number in range(args.rounds + 1):  # round 0 warms the caches and is dropped
            for name, program in programs.items():
                with open(logs[name], "a") as log:
                    figures = run_once(program, watch, env, pictures, args.idle, log)
                label = "warm" if round_number == 0 else str(round_number)
                print(f"{label:>5} {name:<10} {figures['welcome']:11.1f} ms {figures['table']:6.1f}"
                      f" ms {figures['rss']:5.1f} MB {figures['cpu']:7.3f} % {figures['ticks']:5d}",
                      flush=True)
                if round_number:
                    results[name].append(figures)
        watch.close()

    def median(name, key):
        return statistics.median(run[key] for run in results[name])

    def least(name, key):
        return min(run[key] for run in results[name])

    # The median decides; the least value shows what each program costs when nothing else on
    # the machine gets in its way.
    print("\nMedians (least values in brackets), and tarvel against the reference:")
    targets = [("welcome", "start→welcome", 1.05, "ms"), ("table", "OK→table", 1.05, "ms"),
               ("rss", "RSS", 1.15, "MB")]
    for key, title, limit, unit in targets:
        ref, own = median("reference", key), median("tarvel", key)
        verdict = "meets" if own <= ref * limit else "MISSES"
        print(f"  {title:<14} reference {ref:6.1f} {unit} ({least('reference', key):6.1f})  "
              f"tarvel {own:6.1f} {unit} ({least('tarvel', key):6.1f})  "
              f"ratio {own / ref:5.3f}  {verdict} the target of {limit:.2f}")
    worst = max(run["cpu"] for run in results["tarvel"])
    verdict = "meets" if worst < 0.1 else "MISSES"
    print(f"  {'idle CPU':<14} reference {median('reference', 'cpu'):7.3f} %   tarvel "
          f"{median('tarvel', 'cpu'):7.3f} %   worst {worst:.3f} %  {verdict} the target of 0.1 %")
    for name, path in logs.items():
        if os.path.exists(path) and os.path.getsize(path):
            print(f"  {name} wrote to its output; see {path}")
    if not any(os.path.getsize(p) for p in logs.values() if os.path.exists(p)):
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
