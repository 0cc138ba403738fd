#!/usr/bin/env python3
"""Runs two or more engine_bench builds in turn and compares them, for a machine that is noisy.

On a shared machine one build's figures drift by a fifth from minute to minute, far more than
most changes gain. So every round runs the builds forwards and then backwards (A B B A), each
for a short spell on the same core, and a build is judged by its median over the rounds and by
its time divided by the first build's time in the same round (the paired ratio), which cancels
the drift that both saw.

Usage: alternate.py [--rounds N] [--filter REGEX] [--min-time S] [--core K]
                    [--yardstick NAME=BASE ...] BENCH [BENCH ...]
The first BENCH is the one the others are compared with. A build that lacks a benchmark is
left out of that benchmark's lines. --yardstick CompleteGames=CompleteGamesScripted also prints,
for each build, CompleteGames divided by CompleteGamesScripted from the same spell (what the
real clock adds to a game), the median over the rounds.
"""
import argparse
import collections
import csv
import io
import statistics
import subprocess


def run(bench, args):
    command = [bench, f"--benchmark_filter={args.filter}",
               f"--benchmark_min_time={args.min_time}", "--benchmark_format=csv"]
    if args.core is not None:
        command = ["taskset", "-c", str(args.core)] + command
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    # Google Benchmark's CSV: name, iterations, real_time, cpu_time, time_unit, ...
    rows = csv.reader(io.StringIO(out[out.index("name,"):]))
    next(rows)
    to_ns = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    return {row[0]: float(row[3]) * to_ns[row[4]] for row in rows}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--filter", default="CompleteGames|GetRand$")
    parser.add_argument("--min-time", type=float, default=0.1)
    parser.add_argument("--core", type=int, default=3)
    parser.add_argument("--yardstick", action="append", default=[], metavar="NAME=BASE")
    parser.add_argument("benches", nargs="+")
    args = parser.parse_args()

    # times[name][bench] holds one figure per round: the mean of its two runs in that round.
    times = collections.defaultdict(lambda: collections.defaultdict(list))
    # yards[(name, base)][bench]: NAME over BASE, one figure per round.
    pairs = [tuple(y.split("=", 1)) for y in args.yardstick]
    yards = collections.defaultdict(lambda: collections.defaultdict(list))
    for _ in range(args.rounds):
        spells = collections.defaultdict(lambda: collections.defaultdict(list))
        for bench in args.benches + args.benches[::-1]:
            for name, ns in run(bench, args).items():
                spells[name][bench].append(ns)
        for name, per_bench in spells.items():
            for bench, values in per_bench.items():
                times[name][bench].append(statistics.mean(values))
        for name, base in pairs:
            for bench in args.benches:
                own = spells.get(name, {}).get(bench)
                yard = spells.get(base, {}).get(bench)
                if own and yard:
                    yards[(name, base)][bench].append(statistics.mean(own) / statistics.mean(yard))

    first = args.benches[0]
    for name in sorted(times):
        for bench in args.benches:
            values = times[name].get(bench)
            if not values:
                continue
            median = statistics.median(values)
            line = (f"{name:26} {bench:50} median {median:9.1f} ns ({1e9 / median:11,.0f}/s)"
                    f"  range {min(values):.1f}..{max(values):.1f}")
            base = times[name].get(first)
            if bench != first and base:
                ratio = statistics.median(v / b for v, b in zip(values, base))
                line += f"  paired ratio {ratio:.3f}"
            print(line)
    for (name, base), per_bench in yards.items():
        for bench in args.benches:
            values = per_bench.get(bench)
            if values:
                print(f"{name} / {base} {bench:50} median {statistics.median(values):.3f}"
                      f"  range {min(values):.3f}..{max(values):.3f}")


if __name__ == "__main__":
    main()
